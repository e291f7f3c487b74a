/*
 * Sends a notification by starting gdbus as a separate process. Show first checks for a session
 * bus, then builds the argument vector, and learns the outcome from the exit status passed to its
 * callback. Each way of failing ends in one log helper that speaks once per presenter.
 */
#include "platform/DBusNotificationPresenter.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/ProcessRunner.h"

namespace fz {

DBusNotificationPresenter::DBusNotificationPresenter(ProcessRunner& runner, std::string iconDir)
    : runner_(runner), iconDir_(std::move(iconDir)) {}

bool DBusNotificationPresenter::SessionBusPresent() {
  // A variable that is set but empty counts as missing, and the "bus" entry in the runtime
  // directory is then looked for.
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && Files::Exists(std::string(runtime) + "/bus");
}

std::string DBusNotificationPresenter::VariantString(const std::string& s) {
  std::string out = "'";
  for (unsigned char c : s) {
    switch (c) {
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\u{:04x}", c);
        else out += static_cast<char>(c);
    }
  }
  out += "'";
  return out;
}

// Strings go through VariantString because gdbus parses each parameter as GVariant text. A
// replaces_id of 0 asks for a new notification, and a timeout of -1 leaves the duration to the
// service.
std::vector<std::string> DBusNotificationPresenter::Arguments(const LocalNotification& n) const {
  std::string icon = n.smallIcon;
  if (!iconDir_.empty() && !icon.empty()) {
    std::string file = iconDir_ + "/" + icon + ".png";
    if (Files::Exists(file)) icon = file;
  }
  // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
  return {"gdbus", "call", "--session",
          "--dest", "org.freedesktop.Notifications",
          "--object-path", "/org/freedesktop/Notifications",
          "--method", "org.freedesktop.Notifications.Notify",
          VariantString(kAppName), "uint32 0", VariantString(icon), VariantString(n.title),
          VariantString(n.text), "@as []", "@a{sv} {}", "int32 -1"};
}

void DBusNotificationPresenter::Show(int id, const LocalNotification& n) {
  auto silent = [this](const std::string& why) {
    if (toldSilent_) return;
    toldSilent_ = true;
    Log::Debug("notifications are not shown here: {}", why);
  };
  if (!SessionBusPresent()) {
    silent("no session bus");
    return;
  }
  bool started = runner_.Start(Arguments(n), [silent, id](int status) {
    // The id serves only this message; it is not sent to the service.
    if (status != 0) silent(fmt::format("the notification service did not answer (notification {})", id));
  });
  if (!started) silent("the gdbus client is not installed");
}

}  // namespace fz
