#pragma once
// The desktop's own services, as PlatformServices::InstallDesktop puts them in place: settings
// in configDir, the clocks, notifications through gdbus and links through xdg-open, both
// started by one process runner. Declared in the order they depend on each other, so they are
// torn down in reverse.
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "platform/DBusNotificationPresenter.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/DeviceClock.h"
#include "platform/PosixProcessRunner.h"
#include "platform/ScheduledNotifications.h"
#include "platform/TamperResistantClock.h"

namespace fz {

struct DesktopServiceSet {
  explicit DesktopServiceSet(const Paths& paths)
      : settings(paths.configDir + "/settings.json"),
        clock(device, steady, Loaded(settings)),
        presenter(runner, paths.assetDir + "/icons"),
        notifications(paths.dataDir + "/notifications.json", clock, presenter),
        links(runner) {}
  // Once a frame: finished helper programs, notifications that fell due.
  void Poll() {
    runner.Reap();
    notifications.Poll();
  }
  static SettingsStore& Loaded(SettingsStore& s) {
    s.Load();
    return s;
  }

  SettingsStore settings;
  DeviceClock device;
  SteadyTimeSource steady;
  TamperResistantClock clock;
  PosixProcessRunner runner;
  DBusNotificationPresenter presenter;
  ScheduledNotifications notifications;
  DesktopLinkOpener links;
};

}  // namespace fz
