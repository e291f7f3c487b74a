#pragma once
// Local notifications: shown by the desktop some seconds from now, even when the game has
// been closed meanwhile. Ids are stable integers, unique across runs, so a saved id cancels
// the notification it was given for and no other.
#include <string>

namespace fz {

struct LocalNotification {
  std::string title;
  std::string text;       // shown under the title
  std::string ticker;     // the one-line form some desktops show
  std::string smallIcon;  // icon name
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  // Shows n delaySeconds from now; returns its id.
  virtual int Schedule(const LocalNotification& n, double delaySeconds) = 0;
  // Unknown or already shown ids are ignored.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace fz
