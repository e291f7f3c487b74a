/*
 * Checks the desktop helpers that hand work to outside programs: how arguments reach a process,
 * how notification texts are quoted, and which links are opened or refused. One test starts real
 * processes. The others use a recording runner, which keeps the argument lists in runs, plays a
 * missing program when startable is false, and reports an exit status when Finish is called.
 * Captured log lines then show how loudly a failure was reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/DBusNotificationPresenter.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/PosixProcessRunner.h"
#include "platform/RecordingProcessRunner.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

using Argv = std::vector<std::string>;

// The environment decides whether a session bus exists; each test runs in its own process.
void SetSessionBus(bool present) {
  ::unsetenv("XDG_RUNTIME_DIR");
  // The address need not lead to a bus, because the presenter tests start no real client. The
  // runtime directory is cleared first since a session bus is commonly found there too.
  if (present) ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(PosixProcessRunner, PassesEachArgumentWhole) {
  // "test A = B" exits 0 only when A and B arrive as single, unchanged arguments.
  const std::string tricky = "a b; rm -rf / $(echo x) 'q' \"w\" *";
  struct Case {
    Argv argv;
    int status;
  };
  const Case cases[] = {
      {{"test", tricky, "=", tricky}, 0},
      {{"test", "a", "=", "b"}, 1},
  };
  PosixProcessRunner runner;
  std::vector<int> statuses;
  for (const auto& c : cases) ASSERT_TRUE(runner.Start(c.argv, [&](int s) { statuses.push_back(s); }));
  // The statuses are complete only after this wait, because Start returns before the programs have
  // ended.
  runner.WaitAll();
  ASSERT_EQ(statuses.size(), 2u);
  // Either may finish first; both ran.
  std::sort(statuses.begin(), statuses.end());
  EXPECT_EQ(statuses, (std::vector<int>{0, 1}));
  EXPECT_EQ(runner.running(), 0u);
  // A program that can't be found and an empty argument list are both reported by Start's return
  // value, and a null callback is accepted.
  EXPECT_FALSE(runner.Start({"fuzzlet-no-such-program"}, nullptr));
  EXPECT_FALSE(runner.Start({}, nullptr));
}

TEST(DBusNotificationPresenter, TextsTravelAsQuotedVariantsOneArgumentEach) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Claw machine reseted", "'Claw machine reseted'"},
      {"Let's go", R"('Let\'s go')"},
      {"back\\slash", R"('back\\slash')"},
      {"two\nlines", R"('two\nlines')"},
      {std::string("bell\x07"), R"('bell\u0007')"},
  };
  for (const auto& c : cases) EXPECT_EQ(DBusNotificationPresenter::VariantString(c.in), c.out) << c.in;

  SetSessionBus(true);
  RecordingProcessRunner runner;
  DBusNotificationPresenter presenter(runner);
  presenter.Show(1, {"Title'; drop", "Body", "Ticker", "small_icon"});
  ASSERT_EQ(runner.runs.size(), 1u);
  const Argv& argv = runner.runs[0].argv;
  EXPECT_EQ(argv[0], "gdbus");
  EXPECT_EQ(argv.back(), "int32 -1");
  // The quote inside the title is escaped and the text stays a single element, so "drop" can't
  // become an argument or a value of its own.
  EXPECT_NE(std::find(argv.begin(), argv.end(), R"('Title\'; drop')"), argv.end());
  EXPECT_NE(std::find(argv.begin(), argv.end(), "'Body'"), argv.end());
  EXPECT_NE(std::find(argv.begin(), argv.end(), "'small_icon'"), argv.end());
}

TEST(DBusNotificationPresenter, StaysSilentWithoutABusAClientOrAService) {
  struct Case {
    const char* what;
    bool bus;
    bool clientInstalled;
    int serviceStatus;  // exit status of the client
    size_t runs;
  };
  // In the first case the client could be started, so zero runs show that the missing bus alone
  // stops the presenter. In the last the client starts for each notification but ends with status
  // 1.
  const Case cases[] = {
      {"no session bus", false, true, 0, 0},
      {"no gdbus client", true, false, 0, 0},
      {"no notification service", true, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetSessionBus(c.bus);
    RecordingProcessRunner runner;
    runner.startable = c.clientInstalled;
    DBusNotificationPresenter presenter(runner);
    test::LogCapture log;
    presenter.Show(1, {"t", "x", "t", "small_icon"});
    presenter.Show(2, {"t", "x", "t", "small_icon"});
    // Both notifications are sent before either result arrives, so the single message must also
    // hold when two failures come in one after the other.
    for (size_t i = 0; i < runner.runs.size(); ++i) runner.Finish(i, c.serviceStatus);
    EXPECT_EQ(runner.runs.size(), c.runs * 2);
    // A desktop that can't show notifications is no problem of the game, so nothing reaches
    // warning level.
    EXPECT_EQ(log.Problems(), 0);
    EXPECT_EQ(log.Count(LogLevel::Debug, "not shown"), 1);  // said once, not per notification
  }
}

TEST(DesktopLinkOpener, OpensStoreAndWebLinksAsOneArgumentAndRefusesTheRest) {
  RecordingProcessRunner runner;
  DesktopLinkOpener opener(runner);
  const std::string store = "market://details?id=com.example.fuzzlet";
  const std::string web = "https://example.com/a?b=c&d=e";
  opener.Open(store);
  opener.Open(web);
  ASSERT_EQ(runner.runs.size(), 2u);
  EXPECT_EQ(runner.runs[0].argv, (Argv{"xdg-open", store}));
  EXPECT_EQ(runner.runs[1].argv, (Argv{"xdg-open", web}));

  // Covers a leading dash that would read as an option, other schemes, a space, an empty link and
  // a line break after an accepted scheme. The run count stays at the two good links opened above.
  for (const char* bad : {"--help", "file:///etc/passwd", "https://a b", "javascript:alert(1)", "",
                          "market://x\nrm"}) {
    SCOPED_TRACE(bad);
    test::LogCapture log;
    opener.Open(bad);
    EXPECT_EQ(runner.runs.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 1);
  }
}

TEST(DesktopLinkOpener, OnlyWebPagesLeadSomewhereOnADesktop) {
  struct Case {
    const char* link;
    bool desktop, withStore;
  };
  // A well-formed store link leads nowhere on a desktop, although Open still passes it on.
  // Malformed links lead nowhere even on a device with a store.
  const Case cases[] = {
      {"https://example.com/a", true, true},
      {"http://example.com", true, true},
      {"market://details?id=com.example", false, true},
      {"https://a b", false, false},
      {"file:///etc/passwd", false, false},
      {"", false, false},
  };
  RecordingProcessRunner runner;
  DesktopLinkOpener desktop(runner);
  // Tests elsewhere can rely on this double only if it answers as the real opener does, so both go
  // through the same table.
  RecordingLinkOpener stand;
  RecordingLinkOpener storeDevice;
  storeDevice.storeLinksLead = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(desktop.LeadsSomewhere(c.link), c.desktop);
    EXPECT_EQ(stand.LeadsSomewhere(c.link), c.desktop) << "the test double acts as a desktop";
    EXPECT_EQ(storeDevice.LeadsSomewhere(c.link), c.withStore);
  }
  EXPECT_TRUE(runner.runs.empty()) << "asking opens nothing";
}

TEST(DesktopLinkOpener, UnhandledStoreLinkIsOnlyLoggedAndAFailedWebLinkWarns) {
  struct Case {
    const char* link;
    bool installed;
    int status;
    LogLevel expected;
  };
  // Each kind of link fails in two ways: the opener ends with a nonzero status, or it can't be
  // started at all. Both must be logged at the same level, Info for a store link and Warning for a
  // web link.
  const Case cases[] = {
      {"market://details?id=com.example.other", true, 3, LogLevel::Info},
      {"market://details?id=com.example.other", false, 0, LogLevel::Info},
      {"https://example.com", true, 4, LogLevel::Warning},
      {"https://example.com", false, 0, LogLevel::Warning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    RecordingProcessRunner runner;
    runner.startable = c.installed;
    DesktopLinkOpener opener(runner);
    test::LogCapture log;
    opener.Open(c.link);
    // Without a started program there is no run to finish. Index 0 is right because the runner is
    // new for each case.
    if (c.installed) runner.Finish(0, c.status);
    EXPECT_EQ(log.Count(c.expected, c.link), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    if (c.expected == LogLevel::Info) {
      EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
  }
}

}  // namespace
}  // namespace fz
