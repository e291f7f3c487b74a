#pragma once
// The desktop's local notifications. A desktop has no scheduler that outlives the game, so
// the schedule is kept in a file: while the game runs, Poll (once a frame) shows what has
// fallen due; at the next start, whatever fell due while the game was closed is shown once.
// Due times are on the game's clock (tamper-resistant, local time). The next id is kept in
// the file too, so ids are never reused. An unreadable file is set aside with a warning and
// the schedule starts empty.
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/LocalNotifications.h"

namespace fz {

class Clock;
class NotificationPresenter;

class ScheduledNotifications : public LocalNotifications {
 public:
  // Loads path and shows what is overdue. clock and presenter must outlive this.
  ScheduledNotifications(std::string path, const Clock& clock, NotificationPresenter& presenter);

  int Schedule(const LocalNotification& n, double delaySeconds) override;
  void Cancel(int id) override;
  void CancelAll() override;
  // Shows and forgets the notifications that are due.
  void Poll();

  struct Entry {
    int id;
    DateTime due;
    LocalNotification notification;
  };
  const std::vector<Entry>& pending() const { return pending_; }

 private:
  void Load();
  void Store() const;

  std::string path_;
  const Clock& clock_;
  NotificationPresenter& presenter_;
  std::vector<Entry> pending_;
  int nextId_ = 1;
};

}  // namespace fz
