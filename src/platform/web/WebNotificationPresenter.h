#pragma once
// Shows a due notification through the page's Notification API when the player has allowed
// the page's notifications; elsewhere (not allowed, or no browser) it stays silent.
#include "platform/NotificationPresenter.h"

namespace fz {

class WebNotificationPresenter : public NotificationPresenter {
 public:
  void Show(int id, const LocalNotification& n) override;
};

}  // namespace fz
