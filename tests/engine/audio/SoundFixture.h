/*
 * Gives a sound test its own temporary folder, with the sounds and their index in "sfx" below it,
 * and an engine that moves only when Frames steps it. SetUp creates the folder and starts
 * collecting log lines of warning level and above, so a derived SetUp must call it before using
 * the Write helpers. TearDown undoes both.
 */
#pragma once
// An engine on a manual clock, a folder of tiny WAVE files with an index, and the log lines
// written meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {

class SoundFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("fz_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sfx");
    listener = Log::AddListener([this](LogLevel level, std::string_view text) {
      // The text is copied into a string, since the view need not outlive the call.
      if (level >= LogLevel::Warning) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    // The listener holds this fixture's pointer, so it must not outlast the fixture.
    Log::RemoveListener(listener);
    std::filesystem::remove_all(dir);
  }
  // A mono 16-bit file of `seconds` of a quiet tone.
  void WriteWav(const std::string& file, double seconds) {
    int frames = static_cast<int>(seconds * 44100);
    std::string b = "RIFF";
    // Numbers are written lowest byte first, as the format wants, whatever the byte order of the
    // machine.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<char>(v)); b.push_back(static_cast<char>(v >> 8)); };
    // This size counts what follows it: 36 bytes of header and two per sample. For 0.5 s that is
    // 22050 samples and 36 + 44100 = 44136.
    u32(36 + frames * 2);
    b += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
    b += "data";
    u32(static_cast<uint32_t>(frames * 2));
    // A ramp from 0 to 99 * 50 = 4950 that repeats every 100 samples, well below the 16-bit peak
    // of 32767.
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i % 100 * 50));
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // helper returns.
    std::ofstream(dir / "sfx" / file, std::ios::binary) << b;
  }
  void WriteIndex(const std::string& json) { std::ofstream(dir / "sfx" / "index.json") << json; }
  // The usual set: two effects (0.5 s and 0.1 s) and two music loops.
  void WriteStandardSet() {
    WriteWav("pop.wav", 0.5);
    WriteWav("tick.wav", 0.1);
    WriteWav("tune.wav", 2.0);
    WriteWav("fight.wav", 2.0);
    WriteIndex(R"({"items": {"pop": {"file": "pop.wav", "music": false}, "tick": {"file": "tick.wav"},
                   "tune": {"file": "tune.wav", "music": true}, "fight": {"file": "fight.wav", "music": true}}})");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  int CountWarnings(const std::string& part) const {
    int n = 0;
    // Counts the warnings that contain the text, each once however often it occurs in them.
    for (const std::string& w : warnings) n += w.find(part) != std::string::npos;
    return n;
  }

  std::filesystem::path dir;
  // Must stay declared before the engine, which is constructed with it.
  ManualTimeSource clock;
  Engine engine{clock};
  int listener = 0;
  std::vector<std::string> warnings;
};

}  // namespace fz
