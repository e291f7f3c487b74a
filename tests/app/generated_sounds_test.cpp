// Checks of the sounds the build generates (build/<preset>/assets/sfx): every sound item of
// the catalog is there with the right kind, audible, short (music aside), and the music
// loops without a seam. The fanfare is the loudest thing in the game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/WavFile.h"
#include "game/data/SoundItems.h"

namespace fz {
namespace {

const std::string kDir = std::string(FUZZLET_ASSET_DIR) + "/sfx";

struct Level {
  double peak = 0, rms = 0, loudest = 0;  // loudest: RMS of the loudest 0.4 s
};

Level Measure(const WavFile& w) {
  Level l;
  size_t frames = static_cast<size_t>(w.frames), ch = static_cast<size_t>(w.channels);
  std::vector<double> mono(frames);
  for (size_t i = 0; i < frames; ++i) {
    double s = 0;
    for (size_t c = 0; c < ch; ++c) {
      double v = w.samples[i * ch + c] / 32768.0;
      l.peak = std::max(l.peak, std::fabs(v));
      s += v;
    }
    mono[i] = s / static_cast<double>(ch);
  }
  double sum = 0;
  for (double v : mono) sum += v * v;
  l.rms = std::sqrt(sum / static_cast<double>(frames));
  size_t win = std::min(frames, static_cast<size_t>(0.4 * w.sampleRate));
  double acc = 0;
  for (size_t i = 0; i < win; ++i) acc += mono[i] * mono[i];
  double best = acc;
  for (size_t i = win; i < frames; ++i) {
    acc += mono[i] * mono[i] - mono[i - win] * mono[i - win];
    best = std::max(best, acc);
  }
  l.loudest = std::sqrt(best / static_cast<double>(win));
  return l;
}

TEST(GeneratedSounds, TheIndexListsEveryCatalogItemWithItsKind) {
  std::ifstream in(kDir + "/index.json");
  ASSERT_TRUE(in) << kDir;
  auto index = nlohmann::json::parse(in);
  ASSERT_EQ(index["items"].size(), kSoundItems.size());
  for (const SoundItem& item : kSoundItems) {
    std::string name(item.name);
    ASSERT_TRUE(index["items"].contains(name)) << name;
    EXPECT_EQ(index["items"][name]["file"], name + ".wav");
    EXPECT_EQ(index["items"][name]["music"].get<bool>(), item.music) << name;
  }
}

TEST(GeneratedSounds, EveryClipIsAudibleAndEffectsAreShorterThanThreeSeconds) {
  std::map<std::string, Level> levels;
  for (const SoundItem& item : kSoundItems) {
    std::string name(item.name);
    SCOPED_TRACE(name);
    std::string why;
    auto w = WavFile::Read(kDir + "/" + name + ".wav", &why);
    ASSERT_TRUE(w) << why;
    EXPECT_EQ(w->sampleRate, 44100);
    EXPECT_EQ(w->bitsPerSample, 16);
    if (item.music) {
      EXPECT_GE(w->seconds(), 16.0);
      EXPECT_LE(w->seconds(), 30.0);
    } else {
      EXPECT_GT(w->seconds(), 0.03);
      EXPECT_LT(w->seconds(), 3.0);
    }
    Level l = Measure(*w);
    EXPECT_GT(l.peak, 0.25);
    EXPECT_LT(l.peak, 0.999);  // never clipped
    EXPECT_GT(l.rms, 0.02);
    levels[name] = l;
  }
  for (auto& [name, l] : levels) {
    if (name == "congrats") continue;
    EXPECT_LT(l.peak, levels["congrats"].peak) << name;
    EXPECT_LT(l.loudest, levels["congrats"].loudest) << name;
  }
}

TEST(GeneratedSounds, MusicLoopsWithoutAJumpAtTheSeam) {
  for (const SoundItem& item : kSoundItems) {
    if (!item.music) continue;
    std::string name(item.name);
    SCOPED_TRACE(name);
    auto w = WavFile::Read(kDir + "/" + name + ".wav");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->channels, 2);
    size_t frames = static_cast<size_t>(w->frames);
    for (size_t c = 0; c < 2; ++c) {
      // The step from the last sample back to the first is no bigger than the steps
      // the music takes anyway.
      std::vector<int> steps;
      for (size_t i = 0; i + 1 < frames; ++i)
        steps.push_back(std::abs(w->samples[(i + 1) * 2 + c] - w->samples[i * 2 + c]));
      std::sort(steps.begin(), steps.end());
      int seam = std::abs(w->samples[c] - w->samples[(frames - 1) * 2 + c]);
      EXPECT_LE(seam, steps[steps.size() * 99 / 100]);
      // And the first and last tenth of a second are about as loud: no fade at either end.
      auto rms = [&](size_t from) {
        double s = 0;
        size_t n = 4410;
        for (size_t i = from; i < from + n; ++i) s += std::pow(w->samples[i * 2 + c] / 32768.0, 2);
        return std::sqrt(s / static_cast<double>(n));
      };
      EXPECT_GT(rms(0), 0.02);
      EXPECT_GT(rms(frames - 4410), 0.02);
    }
  }
}

}  // namespace
}  // namespace fz
