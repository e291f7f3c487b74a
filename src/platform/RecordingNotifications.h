#pragma once
// Test double of LocalNotifications: keeps what is scheduled, in order, with its delay.
#include <algorithm>
#include <vector>

#include "platform/LocalNotifications.h"

namespace fz {

class RecordingNotifications : public LocalNotifications {
 public:
  struct Entry {
    int id;
    LocalNotification notification;
    double delaySeconds;
  };

  int Schedule(const LocalNotification& n, double delaySeconds) override {
    int id = nextId++;
    scheduled.push_back({id, n, delaySeconds});
    return id;
  }
  void Cancel(int id) override {
    cancelled.push_back(id);
    std::erase_if(scheduled, [id](const Entry& e) { return e.id == id; });
  }
  void CancelAll() override { scheduled.clear(); }

  int nextId = 1;
  std::vector<Entry> scheduled;
  std::vector<int> cancelled;
};

}  // namespace fz
