#pragma once
// Puts one due notification on the screen, or quietly does not where the desktop has no
// notification service.
#include "platform/LocalNotifications.h"

namespace fz {

class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void Show(int id, const LocalNotification& n) = 0;
};

}  // namespace fz
