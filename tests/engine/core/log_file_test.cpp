/*
 * Checks the log file as it ends up on disk: rotation between runs, the size cap, the level filter
 * and the time stamp. The log is process-wide state, so the fixture sets it up before each test
 * and resets it afterwards, and the tests also reset it before reading the file back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace fz {
namespace {

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // A fixed stamp makes whole lines comparable.
    Log::SetTimestamps([] { return std::string("T"); });
  }
  void TearDown() override { Log::Reset(); }
  test::TempDir dir;
};

// Each run starts its own file; the earlier runs move down one place and the oldest goes.
TEST_F(LogFileTest, RotationKeepsTheSetNumberOfRuns) {
  const int keep = 3;
  // Six runs with three kept leave runs 6, 5 and 4; runs 1 to 3 have been pushed out.
  for (int run = 1; run <= 6; ++run) {
    ASSERT_TRUE(Log::OpenRotated(dir.File("fuzzlet.log"), keep, 1 << 20));
    Log::Info("run {}", run);
  }
  Log::Reset();
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"fuzzlet.log", "fuzzlet.log.1", "fuzzlet.log.2"}));
  EXPECT_EQ(dir.Read("fuzzlet.log"), "T [info] run 6\n");
  EXPECT_EQ(dir.Read("fuzzlet.log.1"), "T [info] run 5\n");
  EXPECT_EQ(dir.Read("fuzzlet.log.2"), "T [info] run 4\n");
}

// A run that writes without end stops at the cap with one line saying so.
TEST_F(LogFileTest, AFileStopsAtItsCapAndSaysSo) {
  ASSERT_TRUE(Log::OpenRotated(dir.File("fuzzlet.log"), 2, 100));
  for (int i = 0; i < 50; ++i) Log::Info("line number {}", i);
  Log::Reset();
  std::string text = dir.Read("fuzzlet.log");
  EXPECT_EQ(text.rfind("T [info] line number 0\n", 0), 0u) << text;
  EXPECT_NE(text.find("[warning] the log file is full (100 bytes)"), std::string::npos) << text;
  EXPECT_EQ(text.find("line number 49"), std::string::npos) << text;
  // More than the cap, because the closing warning may go beyond it.
  EXPECT_LT(text.size(), 200u);
}

TEST_F(LogFileTest, LinesBelowTheLevelStayOutAndEachLineHasItsTime) {
  ASSERT_TRUE(Log::OpenRotated(dir.File("fuzzlet.log"), 1, 1 << 20));
  Log::SetMinLevel(LogLevel::Warning);
  Log::Info("hidden");
  Log::Warning("shown");
  Log::SetMinLevel(LogLevel::Debug);
  Log::Debug("detail");
  Log::Reset();
  EXPECT_EQ(dir.Read("fuzzlet.log"), "T [warning] shown\nT [debug] detail\n");
  std::string stamp = Log::LocalTimestamp();  // 2026-12-25 03:54:39.545
  // Ten characters of date, a space and twelve of time with milliseconds.
  ASSERT_EQ(stamp.size(), 23u) << stamp;
  EXPECT_EQ(stamp[4], '-');
  EXPECT_EQ(stamp[10], ' ');
  EXPECT_EQ(stamp[19], '.');
}

}  // namespace
}  // namespace fz
