// Recorded sessions through the real binary: a run recorded headless (the bot, a script)
// replays in fresh processes to the hash it ended at, every time; a recording cut short
// replays up to where it stops and fails naming the frame; one from a newer game is
// refused before anything runs; and the recordings kept in tests/app/recordings (bug
// reports turned tests) replay to one hash twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

test::ShellResult Game(const test::TempDir& dir, const std::string& args) {
  return test::RunShell("cd '" + dir.path() + "' && " + std::string(FUZZLET_BINARY) + " " + args + " --quiet");
}

// The hash a run printed ("final state hash H"), or empty.
std::string HashIn(const std::string& out) {
  std::smatch m;
  return std::regex_search(out, m, std::regex("final state hash ([0-9a-f]{16})")) ? m[1].str() : "";
}

std::string Replayed(const test::TempDir& dir, const std::string& file, int expectedCode = 0) {
  test::ShellResult r = Game(dir, "--replay " + file);
  EXPECT_EQ(r.code, expectedCode) << r.out;
  EXPECT_NE(r.out.find("replayed "), std::string::npos) << r.out;
  return HashIn(r.out);
}

TEST(SessionTest, ABotRunRecordedHeadlessReplaysToItsHashInEveryProcess) {
  test::TempDir dir;
  test::ShellResult rec = Game(dir, "--headless --seed 5 --data-dir data --bot --bot-minutes 1.5 --record bot.fzr");
  ASSERT_EQ(rec.code, 0) << rec.out;
  std::string recorded = HashIn(rec.out);
  ASSERT_FALSE(recorded.empty()) << rec.out;
  EXPECT_EQ(Replayed(dir, "bot.fzr"), recorded);
  EXPECT_EQ(Replayed(dir, "bot.fzr"), recorded);
}

// What a script does besides input (values set, the clock moved on, a catalog value, a
// forced draw, a pause) is part of the recording too, and a saved game it starts from.
TEST(SessionTest, AScriptedRunFromASavedGameReplaysWithItsSetsClockAndPauses) {
  test::TempDir dir;
  // A first run leaves the save of a player past the tutorial, at the menu.
  dir.Write("first.fzs",
            "set data.tutorialStage -1\n"
            "set data.characterData {\"equipedCharacter\": 2, \"unlockedCharacter\": [2], \"viewedCharacter\": [2]}\n"
            "until scene == \"MenuScreen\" 10\n");
  ASSERT_EQ(Game(dir, "--headless --seed 2 --data-dir data --script first.fzs").code, 0);
  dir.Write("play.fzs",
            "until scene == \"MenuScreen\" 10\n"
            "until inactive LoaderCover 5\n"
            "click btnPlay\n"
            "until scene == \"PlayScreen\" 10\n"
            "set data.gold 77\n"
            "catalog fuzzlets.slot2UnlockPrice 3\n"
            "random-next 0.9\n"
            "clock +3600\n"
            "until claw.ready == true 10\n"
            "drag 540 880 300 880 0.5\n"
            "wait 1\n"
            "pause\n"
            "resume\n"
            "click btnGrab\n"
            "wait 6\n");
  test::ShellResult rec = Game(dir, "--headless --seed 2 --data-dir data --script play.fzs --record play.fzr");
  ASSERT_EQ(rec.code, 0) << rec.out;
  std::string recorded = HashIn(rec.out);
  ASSERT_FALSE(recorded.empty()) << rec.out;
  std::string text = dir.Read("play.fzr");
  for (const char* kind : {"\"set\"", "\"catalog\"", "\"randomNext\"", "\"clock\"", "\"pause\"", "\"PlayerInfo.dat\""})
    EXPECT_NE(text.find(kind), std::string::npos) << kind;
  EXPECT_EQ(Replayed(dir, "play.fzr"), recorded);
}

TEST(SessionTest, ARecordingCutShortReplaysUpToWhereItStopsAndFailsNamingTheFrame) {
  test::TempDir dir;
  ASSERT_EQ(Game(dir, "--headless --seed 5 --data-dir data --bot --bot-minutes 0.5 --record whole.fzr").code, 0);
  // A run that stopped while writing: no end line, the last event half there.
  std::vector<std::string> lines;
  std::istringstream in(dir.Read("whole.fzr"));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GT(lines.size(), 3u);
  lines.pop_back();
  std::string half = lines.back().substr(0, 8);
  lines.pop_back();
  std::string frame = std::to_string(nlohmann::json::parse(lines.back())["frame"].get<long long>());
  std::string cut;
  for (const auto& l : lines) cut += l + "\n";
  dir.Write("cut.fzr", cut + half);
  test::ShellResult r = Game(dir, "--replay cut.fzr");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("in the middle of an event after frame " + frame), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("replayed up to there"), std::string::npos) << r.out;
  EXPECT_FALSE(HashIn(r.out).empty()) << r.out;
}

TEST(SessionTest, ARecordingFromANewerGameIsRefusedBeforeItRuns) {
  test::TempDir dir;
  ASSERT_EQ(Game(dir, "--headless --data-dir data --frames 30 --record old.fzr").code, 0);
  std::string text = dir.Read("old.fzr");
  text = std::regex_replace(text, std::regex(R"("version":"[^"]*")"), R"("version":"99.0.0")");
  dir.Write("new.fzr", text);
  test::ShellResult r = Game(dir, "--replay new.fzr");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("cannot replay new.fzr: it was recorded by fuzzlet 99.0.0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("replay it with fuzzlet 99.0.0 or later"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("replayed"), std::string::npos) << r.out;
}

TEST(SessionTest, TheKeptRecordingsReplayToOneHashTwice) {
  test::TempDir dir;
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FUZZLET_SOURCE_DIR "/tests/app/recordings")) {
    if (entry.path().extension() != ".fzr") continue;
    ++kept;
    std::string file = entry.path().string();
    std::string first = Replayed(dir, "'" + file + "'"), second = Replayed(dir, "'" + file + "'");
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, second) << file;
  }
  EXPECT_GT(kept, 0);
}

}  // namespace
}  // namespace fz
