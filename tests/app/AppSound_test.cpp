// A headless run of the game loads every sound item of the catalog and names each one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "game/data/SoundItems.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(AppSound, AHeadlessRunListsEverySoundItemAsLoaded) {
  test::TempDir dir;
  // The 1 overwrites a value already in the environment.
  setenv("FUZZLET_ASSETS", FUZZLET_ASSET_DIR, 1);
  std::vector<std::string> lines;
  int id = Log::AddListener([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  std::string error;
  auto options = CommandLine::Parse({"--headless", "--frames", "3", "--data-dir", dir.path()}, &error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(App::Run(*options), 0);
  // Keeps later log lines out of the local vector, which the listener holds by reference.
  Log::RemoveListener(id);
  Log::Reset();

  // Compares whole lines, so a music item logged without its " (music)" ending does not count as
  // found.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("sound items loaded: " + std::to_string(kSoundItems.size())));
  for (const SoundItem& item : kSoundItems)
    EXPECT_TRUE(has("sound item: " + std::string(item.name) + (item.music ? " (music)" : ""))) << item.name;
  // Each line is checked by itself, so a failure prints the very line that complained about the
  // audio device.
  for (const std::string& l : lines) EXPECT_EQ(l.find("no audio device"), std::string::npos) << l;
}

}  // namespace
}  // namespace fz
