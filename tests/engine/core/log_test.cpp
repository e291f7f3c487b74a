// The log's sinks: one that cannot be written (a full device, a pipe nobody reads) is
// dropped with one note on the other sink, and logging goes on without throwing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct LogSinks : ::testing::Test {
  test::TempDir dir;
  void TearDown() override { Log::Reset(); }
};

// Regression: the first line on a full device threw from the formatting library and the
// game aborted; a closed pipe ended it with SIGPIPE.
TEST_F(LogSinks, AConsoleThatCannotBeWrittenIsDroppedWithOneNoteInTheFile) {
  struct Case {
    const char* name;
    const char* file;
    std::function<FILE*()> open;
  };
  int pipeEnds[2] = {-1, -1};
  const Case cases[] = {
      {"standard error on a full device", "full.log", [] { return std::fopen("/dev/full", "w"); }},
      {"standard error on a pipe whose reader is gone", "pipe.log",
       [&] {
         if (pipe(pipeEnds) != 0) return static_cast<FILE*>(nullptr);
         close(pipeEnds[0]);
         return fdopen(pipeEnds[1], "w");
       }},
  };
  // The game ignores SIGPIPE so that the write fails instead; so does this test.
  auto previous = std::signal(SIGPIPE, SIG_IGN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Reset();
    FILE* console = c.open();
    ASSERT_NE(console, nullptr);
    std::string file = dir.File(c.file);
    ASSERT_TRUE(Log::OpenFile(file));
    Log::SetConsoleStream(console);
    test::LogCapture seen;
    EXPECT_NO_THROW({
      Log::Info("first line");
      Log::Warning("second line {}", 2);
    });
    EXPECT_FALSE(Log::consoleAlive());
    std::string text = ReadAll(file);
    EXPECT_NE(text.find("[info] first line\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] second line 2\n"), std::string::npos) << text;
    EXPECT_EQ(seen.Count(LogLevel::Warning, "standard error cannot be written"), 1) << text;
    EXPECT_EQ(seen.Count(LogLevel::Info, "first line"), 1) << "listeners still hear every line";
    Log::Reset();  // back to stderr before the stream goes
    std::fclose(console);
  }
  std::signal(SIGPIPE, previous);
}

TEST_F(LogSinks, ALogFileThatCannotBeWrittenIsClosedWithOneNoteOnTheConsole) {
  Log::SetTimestamps(nullptr);  // lines without their time, to compare them whole
  std::string consoleFile = dir.File("console.txt");
  FILE* console = std::fopen(consoleFile.c_str(), "w");
  ASSERT_NE(console, nullptr);
  Log::SetConsoleStream(console);
  ASSERT_TRUE(Log::OpenFile("/dev/full"));
  EXPECT_NO_THROW({
    Log::Info("one");
    Log::Info("two");
  });
  EXPECT_TRUE(Log::consoleAlive());
  Log::Reset();
  std::fclose(console);
  std::string text = ReadAll(consoleFile);
  EXPECT_EQ(text,
            "[info] one\n"
            "[warning] the log file cannot be written (No space left on device): it is closed\n"
            "[info] two\n");
}

TEST_F(LogSinks, WithBothSinksGoneLinesStillReachTheListeners) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  Log::SetConsoleStream(full);
  ASSERT_TRUE(Log::OpenFile("/dev/full"));
  test::LogCapture seen;
  EXPECT_NO_THROW(for (int i = 0; i < 3; ++i) Log::Error("line {}", i));
  EXPECT_EQ(seen.Count(LogLevel::Error, "line"), 3);
  EXPECT_EQ(seen.Count(LogLevel::Warning, "cannot be written"), 2) << "one note per sink";
  Log::Reset();
  std::fclose(full);
}

TEST(LogPrint, ReportsAFailedWriteInsteadOfThrowing) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(Log::Print(full, "usage text\n"));
  std::fclose(full);
  EXPECT_FALSE(Log::Print(nullptr, "x"));
}

}  // namespace
}  // namespace fz
