#pragma once
// The long-lived manager of the application's lifecycle. At creation it starts the clock,
// loads the player data and cancels the notifications an earlier run scheduled. Going to
// the background (the first pause after a resume) schedules the notification of the next
// machine refill, saves the player data and flushes the stored settings; coming back
// cancels the notifications. Also opens the shop from anywhere and holds the debug actions.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentSingleton.h"

namespace fz {

class Engine;
class PlayerDataPort;

class ApplicationManager : public Component, public PersistentSingleton<ApplicationManager> {
 public:
  static constexpr const char* kRefillTitle = "Claw machine reseted";
  static constexpr const char* kRefillText = "Let's collect new fuzzlet now!";
  static constexpr const char* kSmallIcon = "small_icon";
  // Two notifications scheduled in one pause closer than this (seconds) would say the same.
  static constexpr double kMinNotificationGap = 600;

  bool paused = false;                    // the last pause state reported
  std::vector<float> scheduledTimeLefts;  // delays scheduled since the last pause began

  // The registered manager, or null.
  static ApplicationManager* ins() { return registered(); }
  // The registered manager; else finds one in the loaded scenes, initializes it and keeps it.
  static ApplicationManager* instance(Engine& engine) { return Find(engine); }

  // Opens the shop popup of the play screen, else of the menu screen, on its gold tab;
  // onClosed becomes the popup's close callback. False (nothing opened) when neither screen
  // has a shop.
  bool OpenShopGold(std::function<void()> onClosed);
  // The same on the diamond tab.
  bool OpenShopGem(std::function<void()> onClosed);
  // Debug actions; no game screen calls them.
  void CheatGoldDiamond();
  void DoubleTimeScale();
  void ReduceTimeScaleByHalf();

  // Cancels each notification whose id the player data keeps, then empties the list.
  void CancelAllNotifications();
  // The refill notification, t whole seconds from now on the game's clock.
  void ScheduleNotifications();
  void ScheduleNotification(const std::string& title, const std::string& text, double t);

  void Awake() override;
  void OnApplicationPause(bool pauseStatus) override;
  // Closing the window on a desktop skips the background; treat it as going there.
  void OnApplicationQuit() override;
  // Kept for the run: initializes once.
  void OnKept() { Initialize(); }

 private:
  void Initialize();
  bool OpenShop(int tab, std::function<void()> onClosed);
  PlayerDataPort* data();

  bool initialized_ = false;
};

}  // namespace fz
