#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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

// A scenario copied into dir: a script's screenshots land beside it, so the copy keeps them
// out of the source tree.
std::string CopyScenario(const test::TempDir& dir, const std::string& name) {
  std::filesystem::copy_file(FUZZLET_SOURCE_DIR "/tests/e2e/" + name, dir.File(name));
  return dir.File(name);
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

// Runs the game headless with its standard error on the given descriptor and the default
// reaction to SIGPIPE; the exit code, or -signal when a signal ended it.
int RunWithStderr(int errFd, const std::string& dataDir) {
  pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(errFd, 2);
    execl(FUZZLET_BINARY, FUZZLET_BINARY, "--headless", "--frames", "60", "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1000;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Regression: on a full device the first log line threw and the game aborted (134); a
// closed pipe ended it with SIGPIPE. The console is dropped and the log file says why.
TEST(GameBinaryTest, AStandardErrorThatCannotBeWrittenDoesNotStopTheGame) {
  test::TempDir dir;
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_EQ(RunWithStderr(full, dir.File("full")), 0);
  close(full);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  EXPECT_EQ(RunWithStderr(ends[1], dir.File("pipe")), 0);
  close(ends[1]);
  for (const char* run : {"full", "pipe"}) {
    SCOPED_TRACE(run);
    std::ifstream in(dir.File(run) + "/fuzzlet.log");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("standard error cannot be written"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("quit after 60 frames"), std::string::npos) << log.str();
  }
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
  RunResult play = RunGame(dir, "--script " + CopyScenario(dir, "first_minutes_catch_and_feed.fzs") + data);
  ASSERT_EQ(play.code, 0) << play.out;
  EXPECT_TRUE(dir.Has("catch_popup.png")) << "the script's screenshots stay in the run's directory";
  // A new run reads only the save file.
  dir.Write("check.fzs", "frames 1\nexpect data.fuzzletDatas[1].fuzzletId == 1\nexpect data.fuzzletDatas[1].level == 5\n");
  RunResult check = RunGame(dir, "--script " + dir.File("check.fzs") + data);
  EXPECT_EQ(check.code, 0) << check.out;
}

// The prizes a run's dump saw, as {kind, x, y}.
nlohmann::json PrizesIn(const std::string& file) {
  std::ifstream in(file);
  nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  return state.is_object() && state.contains("prizes") ? state["prizes"] : nlohmann::json::array();
}

// Quitting once forgot the machine: the next start showed prizes where they lay before the
// player's taps. Taps push prizes about, the game quits, and the next start shows each
// prize where it was on screen at the quit.
TEST(GameBinaryTest, TheNextStartShowsTheMachineAsItWasOnScreenAtTheQuit) {
  test::TempDir dir;
  const std::string toPlay =
      "until scene == \"MenuScreen\" 10\nuntil inactive LoaderCover 5\nclick btnPlay\n"
      "until scene == \"PlayScreen\" 10\nuntil inactive LoaderCover 5\n";
  // Screenshots for a person to look at, when asked for.
  const char* keep = std::getenv("FUZZLET_KEEP_SCREENS");
  auto shot = [&](const char* name) { return keep ? "screenshot " + std::string(keep) + "/" + name + "\n" : ""; };
  dir.Write("first.fzs", "set data.tutorialStage -1\nset data.didShowTipEvolve true\n" + toPlay +
                             "until claw.ready == true 10\nuntil prizesAtRest == true 20\n"
                             "dump " + dir.File("settled.json") + "\n"
                             "tap 342 1282\ntap 342 1282\ntap 342 1282\ntap 342 1282\ntap 656 1300\ntap 656 1300\ntap 656 1300\n"
                             "until prizesAtRest == true 20\n"
                             "dump " + dir.File("quit.json") + "\n" + shot("machine_at_quit.png"));
  dir.Write("second.fzs", toPlay + "dump " + dir.File("start.json") + "\n" + shot("machine_after_restart.png"));
  std::string data = " --headless --seed 1 --data-dir " + dir.File("data");
  RunResult first = RunGame(dir, "--script " + dir.File("first.fzs") + data);
  ASSERT_EQ(first.code, 0) << first.out;
  RunResult second = RunGame(dir, "--script " + dir.File("second.fzs") + data);
  ASSERT_EQ(second.code, 0) << second.out;

  nlohmann::json settled = PrizesIn(dir.File("settled.json")), atQuit = PrizesIn(dir.File("quit.json")),
                 atStart = PrizesIn(dir.File("start.json"));
  ASSERT_FALSE(atQuit.empty());
  ASSERT_EQ(settled.size(), atQuit.size());
  float moved = 0;
  for (size_t i = 0; i < atQuit.size(); ++i)
    moved = std::max(moved, std::abs(atQuit[i]["x"].get<float>() - settled[i]["x"].get<float>()));
  ASSERT_GT(moved, 0.3f) << "the taps pushed nothing; the test would not tell the old machine from the new";
  ASSERT_EQ(atStart.size(), atQuit.size());
  for (size_t i = 0; i < atQuit.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(atStart[i]["kind"], atQuit[i]["kind"]);
    EXPECT_NEAR(atStart[i]["x"].get<float>(), atQuit[i]["x"].get<float>(), 0.05f);
    EXPECT_NEAR(atStart[i]["y"].get<float>(), atQuit[i]["y"].get<float>(), 0.05f);
  }
}

TEST(GameBinaryTest, TheEvolvedStarterIsInTheSaveFileAndItsStonesAreSpent) {
  test::TempDir dir;
  std::string data = " --headless --seed 1 --data-dir " + dir.File("data");
  RunResult play = RunGame(dir, "--script " + CopyScenario(dir, "evolve_starter_with_five_stones.fzs") + data);
  ASSERT_EQ(play.code, 0) << play.out;
  dir.Write("check.fzs",
            "frames 1\nexpect data.fuzzletDatas[1].fuzzletId == 6\nexpect data.fuzzletDatas[1].level == 5\n"
            "expect data.fuzzletDatas[1].didOpenEvolveDialog == false\nexpect data.unlockedFuzzlets contains 6\n"
            "expect data.stoneDatas[0].quantity == 0\nexpect data.stoneDatas[2].quantity == 0\n");
  RunResult check = RunGame(dir, "--script " + dir.File("check.fzs") + data);
  EXPECT_EQ(check.code, 0) << check.out;
}

}  // namespace
}  // namespace fz
