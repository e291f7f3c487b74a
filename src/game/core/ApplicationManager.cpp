/*
 * Ties the application's start, pause, resume and quit to the player data, the stored settings and
 * the local notifications. The ids of booked notifications are kept in the player data rather than
 * here, so a later run can still find and cancel them. The player data is looked up again for each
 * use and may be null; the steps that need it are then skipped and the rest go on.
 */
#include "game/core/ApplicationManager.h"

#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/core/CorePorts.h"
#include "game/core/PlayerDataPort.h"
#include "platform/Clock.h"
#include "platform/LocalNotifications.h"
#include "platform/PlatformServices.h"

namespace fz {

void ApplicationManager::Awake() {
  // A later copy is deactivated at once: no pause handling, no second save, until it is gone.
  KeepFirst(this);
}

PlayerDataPort* ApplicationManager::data() { return engine().Service<CorePorts>().data; }

void ApplicationManager::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  auto& platform = engine().Service<PlatformServices>();
  Log::Info("application start, game clock {}", platform.clock().Now().ToString());
  // Running on in the background needs nothing on the desktop: frames go on when the
  // window is hidden.
  if (PlayerDataPort* d = data())
    d->Access();
  else
    Log::Warning("ApplicationManager: no player data connected");
  engine().Service<CorePorts>().tweens->initTweening();
  // Comes after Access, because the ids to cancel are read from the player data.
  CancelAllNotifications();
}

// A repeated pause report does nothing until a resume has cleared paused.
void ApplicationManager::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) {
    CancelAllNotifications();
  } else if (!paused) {
    // Must come before Save: scheduling replaces the ids in the player data, and the saved copy
    // has to hold the new ones.
    ScheduleNotifications();
    if (PlayerDataPort* d = data()) d->Save();
    if (!engine().Service<PlatformServices>().settings().Flush())
      Log::Warning("stored settings could not be written");
  }
  paused = pauseStatus;
}

void ApplicationManager::OnApplicationQuit() {
  // When the pause has already been handled, quitting does not schedule and save a second time.
  if (!paused) OnApplicationPause(true);
}

void ApplicationManager::CancelAllNotifications() {
  PlayerDataPort* d = data();
  if (!d) return;
  auto& notifications = engine().Service<PlatformServices>().notifications();
  // A reference, so the clear below empties the player data's own list and no id is cancelled
  // twice.
  auto& ids = d->androidLocalNotificationIds();
  for (int id : ids) notifications.Cancel(id);
  ids.clear();
}

void ApplicationManager::ScheduleNotifications() {
  // An exception ends here, so the caller still goes on to save and flush.
  try {
    scheduledTimeLefts.clear();
    CancelAllNotifications();
    PlayerDataPort* d = data();
    if (!d || !d->isNotificationEnabled()) return;
    DateTime now = engine().Service<PlatformServices>().clock().Now();
    int64_t t = d->resetTime().SecondsSince(now);
    // A reset time that is now or already past gives zero or less, and nothing is booked: 90
    // seconds ago gives -90.
    if (t > 0) ScheduleNotification(kRefillTitle, kRefillText, static_cast<double>(t));
  } catch (const std::exception& e) {
    Log::Error("{}", e.what());
  }
}

void ApplicationManager::ScheduleNotification(const std::string& title, const std::string& text, double t) {
  // With 1000 already booked, 1500 is dropped (500 apart) while 1600 is booked, since a gap of
  // exactly 600 is enough.
  for (float earlier : scheduledTimeLefts)
    if (std::abs(earlier - t) < kMinNotificationGap) return;
  scheduledTimeLefts.push_back(static_cast<float>(t));
  PlayerDataPort* d = data();
  int id = engine().Service<PlatformServices>().notifications().Schedule({title, text, title, kSmallIcon}, t);
  if (d) d->androidLocalNotificationIds().push_back(id);
}

bool ApplicationManager::OpenShopGold(std::function<void()> onClosed) { return OpenShop(CorePorts::kShopTabGold, std::move(onClosed)); }

bool ApplicationManager::OpenShopGem(std::function<void()> onClosed) {
  return OpenShop(CorePorts::kShopTabDiamond, std::move(onClosed));
}

bool ApplicationManager::OpenShop(int tab, std::function<void()> onClosed) {
  ShopPort& shop = engine().Service<CorePorts>().shop.get();
  // The menu screen is tried only when the play screen returns false, so the first call gets a
  // copy of onClosed and only the last may move it.
  return shop.openPlayScreenShop(tab, onClosed) || shop.openMenuScreenShop(tab, std::move(onClosed));
}

void ApplicationManager::CheatGoldDiamond() {
  if (PlayerDataPort* d = data()) d->SetGoldAndDiamonds(999999, 9999);
}

// Works from the current scale, so calls add up: 1 becomes 2, then 4, and one halving takes back
// one doubling.
void ApplicationManager::DoubleTimeScale() { engine().time().SetTimeScale(engine().time().timeScale() * 2); }

void ApplicationManager::ReduceTimeScaleByHalf() { engine().time().SetTimeScale(engine().time().timeScale() * 0.5f); }

}  // namespace fz
