#pragma once
// The browser's services in the places of the desktop's (DesktopServiceSet): the same settings
// file and clocks, notifications through the page, links in a new tab. The page keeps the
// data and config directories in the browser's storage (fuzzlet-web.js).
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "platform/DeviceClock.h"
#include "platform/ScheduledNotifications.h"
#include "platform/TamperResistantClock.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebNotificationPresenter.h"

namespace fz {

struct BrowserServiceSet {
  explicit BrowserServiceSet(const Paths& paths)
      : settings(paths.configDir + "/settings.json"),
        clock(device, steady, Loaded(settings)),
        notifications(paths.dataDir + "/notifications.json", clock, presenter) {}
  void Poll() { notifications.Poll(); }
  static SettingsStore& Loaded(SettingsStore& s) {
    s.Load();
    return s;
  }

  SettingsStore settings;
  DeviceClock device;
  SteadyTimeSource steady;
  TamperResistantClock clock;
  WebNotificationPresenter presenter;
  ScheduledNotifications notifications;
  WebLinkOpener links;
};

}  // namespace fz
