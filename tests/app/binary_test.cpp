#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

using RunResult = test::ShellResult;

// Runs the real game binary from dir, so whatever a run writes by a relative name (a
// script's screenshots) lands there; the arguments and environment are ours, never outside
// input.
RunResult RunGame(const test::TempDir& dir, const std::string& args, const std::string& env = "") {
  return test::RunShell("cd '" + dir.path() + "' && " + env + " " + std::string(FUZZLET_BINARY) + " " + args);
}

TEST(GameBinaryTest, HeadlessFramesHelpAndBadOptions) {
  test::TempDir dir;
  RunResult ok = RunGame(dir, "--headless --frames 120 --data-dir " + dir.path());
  EXPECT_EQ(ok.code, 0) << ok.out;
  EXPECT_NE(ok.out.find("quit after 120 frames"), std::string::npos) << ok.out;

  RunResult help = RunGame(dir, "--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);

  RunResult bad = RunGame(dir, "--bogus");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.out.find("unknown option '--bogus'"), std::string::npos);
  EXPECT_NE(bad.out.find("Usage: fuzzlet"), std::string::npos);

  RunResult scene = RunGame(dir, "--headless --frames 1 --scene Nowhere --data-dir " + dir.path());
  EXPECT_EQ(scene.code, 2);
  EXPECT_NE(scene.out.find("no scene 'Nowhere'"), std::string::npos);
}

// SDL's in-memory video drivers open windows nobody sees; a windowed start there is refused
// before the first frame instead of running unseen at full speed.
TEST(GameBinaryTest, AWindowedStartWithoutADisplaySaysSoAndFails) {
  test::TempDir dir;
  for (const char* driver : {"offscreen", "dummy"}) {
    RunResult r = RunGame(dir, "--frames 5 --data-dir " + dir.path(), std::string("SDL_VIDEODRIVER=") + driver);
    EXPECT_EQ(r.code, 1) << driver << "\n" << r.out;
    EXPECT_NE(r.out.find("there is no display"), std::string::npos) << driver << "\n" << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << driver << "\n" << r.out;
    EXPECT_EQ(r.out.find("quit after"), std::string::npos) << driver << ": frames ran\n" << r.out;
  }
  RunResult headless = RunGame(dir, "--headless --frames 5 --data-dir " + dir.path(), "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(headless.code, 0) << headless.out;
}

TEST(GameBinaryTest, SplashRoutesByTheSavedTutorialStage) {
  test::TempDir dir;
  dir.Write("first.fzs",
            "until scene == \"StoryScreen\" 10\n"
            "set data.tutorialStage -1\n");  // saved by the quit handlers
  dir.Write("second.fzs",
            "until scene == \"MenuScreen\" 10\n"
            "expect data.tutorialStage == -1\n");
  std::string common = "--headless --data-dir " + dir.File("data") + " --script ";
  RunResult first = RunGame(dir, common + dir.File("first.fzs"));
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find("splash: tutorial stage 0 goes to StoryScreen"), std::string::npos) << first.out;
  RunResult second = RunGame(dir, common + dir.File("second.fzs"));
  EXPECT_EQ(second.code, 0) << second.out;
  EXPECT_NE(second.out.find("splash: tutorial stage -1 goes to MenuScreen"), std::string::npos) << second.out;
}

TEST(GameBinaryTest, TheStarterFedToItsMaximumLevelIsInTheSaveFile) {
  test::TempDir dir;
  std::string data = " --headless --seed 1 --data-dir " + dir.File("data");
  RunResult play = RunGame(dir, "--script " FUZZLET_SOURCE_DIR "/tests/e2e/first_minutes_catch_and_feed.fzs" + data);
  ASSERT_EQ(play.code, 0) << play.out;
  EXPECT_TRUE(dir.Has("catch_popup.png")) << "the script's screenshots stay in the run's directory";
  // A new run reads only the save file.
  dir.Write("check.fzs", "frames 1\nexpect data.fuzzletDatas[1].fuzzletId == 1\nexpect data.fuzzletDatas[1].level == 5\n");
  RunResult check = RunGame(dir, "--script " + dir.File("check.fzs") + data);
  EXPECT_EQ(check.code, 0) << check.out;
}

}  // namespace
}  // namespace fz
