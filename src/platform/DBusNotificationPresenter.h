#pragma once
// Shows notifications through the desktop's notification service (freedesktop
// org.freedesktop.Notifications on the session bus), by running the gdbus client with an
// argument vector. Where there is no session bus, no client or no service, it stays silent
// (one debug line says why).
#include <string>
#include <vector>

#include "platform/NotificationPresenter.h"

namespace fz {

class ProcessRunner;

class DBusNotificationPresenter : public NotificationPresenter {
 public:
  static constexpr const char* kAppName = "Fuzzlet";

  // iconDir: where "<smallIcon>.png" is looked for; a missing file falls back to the name.
  DBusNotificationPresenter(ProcessRunner& runner, std::string iconDir = {});
  void Show(int id, const LocalNotification& n) override;

  // The gdbus arguments for n (one element each, never joined into a command line).
  std::vector<std::string> Arguments(const LocalNotification& n) const;
  // A GVariant text literal of s: quoted, with quote, backslash and control characters
  // escaped.
  static std::string VariantString(const std::string& s);
  // True when the environment names a session bus.
  static bool SessionBusPresent();

 private:
  ProcessRunner& runner_;
  std::string iconDir_;
  bool toldSilent_ = false;
};

}  // namespace fz
