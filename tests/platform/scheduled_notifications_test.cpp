/*
 * Checks the notification schedule kept in a file. Each Open builds a new scheduler over the same
 * file, clock and presenter, which stands for another run of the game. Moving the clock makes
 * entries due, and Poll or a new start shows them. Ids, pending entries and damaged files are
 * checked across such runs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "platform/ManualClock.h"
#include "platform/NotificationPresenter.h"
#include "platform/ScheduledNotifications.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// Stores the id with the title, so a test sees which entry was shown and not just that one was.
struct ShownLog : NotificationPresenter {
  void Show(int id, const LocalNotification& n) override { shown.push_back(std::to_string(id) + " " + n.title); }
  std::vector<std::string> shown;
};

const LocalNotification kRefill{"Claw machine reseted", "Let's collect new fuzzlet now!", "Claw machine reseted",
                                "small_icon"};

class ScheduledNotificationsTest : public ::testing::Test {
 protected:
  std::unique_ptr<ScheduledNotifications> Open() {
    return std::make_unique<ScheduledNotifications>(file, clock, presenter);
  }
  test::TempDir dir;
  std::string file = dir.File("notifications.json");
  ManualClock clock;
  ShownLog presenter;
};

TEST_F(ScheduledNotificationsTest, ShowsOnceWhenDueAndNotWhenCancelled) {
  auto n = Open();
  int refill = n->Schedule(kRefill, 1800);
  int other = n->Schedule({"Other", "", "", ""}, 60);
  int third = n->Schedule({"Third", "", "", ""}, 60);
  n->Cancel(other);
  n->Cancel(12345);  // unknown: ignored
  // One second short of the refill's 1800. The third entry was due at 60 and is shown late, the
  // cancelled one not at all, and the refill waits for the next second.
  clock.Advance(1799);
  n->Poll();
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{std::to_string(third) + " Third"}));
  clock.Advance(1);
  n->Poll();
  // The second poll at the same time must find nothing, since a shown entry leaves the schedule.
  n->Poll();
  EXPECT_EQ(presenter.shown.back(), std::to_string(refill) + " Claw machine reseted");
  EXPECT_EQ(presenter.shown.size(), 2u);

  n->Schedule(kRefill, 10);
  n->CancelAll();
  clock.Advance(100);
  n->Poll();
  EXPECT_EQ(presenter.shown.size(), 2u);
}

TEST_F(ScheduledNotificationsTest, DueWhileClosedIsShownOnceAtTheNextStart) {
  // The scheduler is a temporary that is destroyed at the end of this statement, so only the file
  // carries the entry to the next start.
  Open()->Schedule(kRefill, 1800);
  clock.Advance(3600);  // the game is closed meanwhile
  Open();
  EXPECT_EQ(presenter.shown.size(), 1u);
  Open();
  EXPECT_EQ(presenter.shown.size(), 1u);
}

TEST_F(ScheduledNotificationsTest, IdsAreNeverReusedAcrossRuns) {
  int first, second;
  {
    auto n = Open();
    first = n->Schedule(kRefill, 10);
    // The schedule is empty when this run ends, so the next id can't be worked out from the
    // entries and has to be stored by itself.
    n->CancelAll();
  }
  second = Open()->Schedule(kRefill, 10);
  EXPECT_GT(second, first);
  auto again = Open();
  ASSERT_EQ(again->pending().size(), 1u);
  EXPECT_EQ(again->pending()[0].id, second);
  EXPECT_EQ(again->pending()[0].notification.text, kRefill.text);
}

TEST_F(ScheduledNotificationsTest, BrokenScheduleIsSetAsideAndStartsEmpty) {
  // Three ways to be unusable: text that isn't JSON, a root that isn't an object, and a list that
  // is a number.
  const std::vector<std::string> broken = {"{not json", "[1,2]", R"({"scheduled": 5})"};
  for (const auto& text : broken) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(Files::WriteDurable(file, text));
    test::LogCapture log;
    auto n = Open();
    EXPECT_TRUE(n->pending().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "notification schedule"), 1);
    // The damaged file no longer has its old name, so the new schedule can be written there.
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_GT(n->Schedule(kRefill, 5), 0);
    std::remove(file.c_str());
  }
}

TEST_F(ScheduledNotificationsTest, EntryWithoutIdOrDueTimeIsSkippedAndTheRestKept) {
  ASSERT_TRUE(Files::WriteDurable(file, R"({"nextId": 3, "scheduled": [
      {"id": 1, "due": "01/01/2026 10:00:00", "title": "kept"},
      {"id": "x", "due": "01/01/2026 10:00:00"},
      {"id": 7, "due": "soon"}, 42]})"));
  test::LogCapture log;
  auto n = Open();
  ASSERT_EQ(n->pending().size(), 1u);
  EXPECT_EQ(n->pending()[0].notification.title, "kept");
  // The text id, the unreadable due time and the bare 42 each give one warning.
  EXPECT_EQ(log.Count(LogLevel::Warning, "skipped"), 3);
  // The stored nextId of 3 is used as it is. The skipped entry with id 7 doesn't push it to 8.
  EXPECT_EQ(n->Schedule(kRefill, 1), 3);
}

}  // namespace
}  // namespace fz
