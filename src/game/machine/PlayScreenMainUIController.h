#pragma once
// The play screen's heads-up display: the top bar with gold and diamonds (counted up and
// stretched when they change), "GRAB", the way back to the menu, the foldable side menu
// with its badges, the boost strip, the stone-bag button with its new-packages badge, the
// machine reset widget, and the buttons that open the feature popups. Built from the layout
// "play_screen_hud" on a camera canvas, so its icons have world positions for the reward
// flights. A feature popup is opened through the opener its feature registers
// (SetPopupOpener); until then its button stays hidden, and so do its badges. While it lives
// it is the screen's HUD on the creature ports.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/creatures/HudPort.h"
#include "game/machine/SideMenuDisplay.h"

namespace fz {

class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Text;

class PlayScreenMainUIController : public Component, public LayoutBound, public HudPort, public SideMenuDisplay {
 public:
  static constexpr const char* kLayout = "play_screen_hud";
  static constexpr const char* kMissionDoneTitle = "Mission";
  static constexpr const char* kMissionDoneText = "Complete!";
  static constexpr const char* kChatTip = "You can choose to on/off fuzzlet's chatbox in the settings.";
  static constexpr float kAdLoadDelay = 2.0f;
  static constexpr float kBoostRefreshSeconds = 1.0f;
  static constexpr float kStoneBadgeSeconds = 3.0f;
  static constexpr float kResetTickSeconds = 1.0f;
  // State machines of the stone-bag button's press and the reset widget (assets/anim).
  static constexpr const char* kPressMachine = "hud_press_button";
  static constexpr const char* kResetMachine = "hud_reset_widget";

  // The popups behind the feature buttons, in the order of the buttons' table.
  enum class Popup { FuzzletBag, StoneShop, Gallery, Spinner, Mission, Character, Setting, ShopGold, Boost, Reset, Count };
  // Whether pressing this popup's button folds the side menu.
  static bool FoldsMenu(Popup popup);
  static const char* ButtonName(Popup popup);

  // --- Widgets (bound from the layout) ---
  CanvasGroup* canvasGroup = nullptr;
  GameObject* overUICanvas = nullptr;
  Button* btnGrab = nullptr;
  Button* btnBack = nullptr;
  Text* txtGold = nullptr;
  Text* txtDiamond = nullptr;
  GameObject* iconGold = nullptr;
  GameObject* iconDiamond = nullptr;
  Button* btnBag = nullptr;
  GameObject* btnBagNewStonePackagesIndicator = nullptr;
  Button* btnFuzzletBag = nullptr;
  GameObject* leftButtons = nullptr;
  GameObject* boostContainer = nullptr;
  Text* txtBoostDuration = nullptr;
  GameObject* btnBoostAdsIcon = nullptr;
  GameObject* iconDouble = nullptr;
  GameObject* iconStrength = nullptr;
  GameObject* iconSpeed = nullptr;
  Animator* animResetMachine = nullptr;
  GameObject* resetMachineContainer = nullptr;
  Text* txtResetTimeLeft = nullptr;

  PlayScreenMainUIController();

  // Wires a feature button: it shows, and its click opens the popup. Empty unwires it.
  void SetPopupOpener(Popup popup, PopupOpener open);
  bool HasPopupOpener(Popup popup) const;
  Button* ButtonOf(Popup popup) const;
  // Whether the HUD shows this feature's button when nothing else hides it: once wired, and
  // for a button of the foldable menu only while the menu is open.
  bool ShowsButton(Popup popup) const;

  // Writes gold and diamonds; animated, each changed counter counts up and stretches.
  void RefreshTopBar(bool animated) override;
  // The side menu and every badge.
  void RefreshButtons() override;
  // A mission reached its target: a floating notice over the way to the missions.
  void ShowMissionCompletedNotice();
  // The new-packages badge: the stone shop has an offer not looked at, after the tutorial.
  void RefreshBagStoneIndicator() override;
  // The manager's rider on the claw.
  void RefreshEquipedCharacter() override;
  // Stop the routine if it runs and start it anew.
  void StartRefreshBoostRoutine();
  void StartRefreshStoneBadgeRoutine();
  // The reset widget: shown with its countdown running and its animation set.
  void RefreshResetMachine();
  void StartCountDownResetMachine();
  void StopCountDownResetMachine();
  // "Idle" while the machine holds a prize, "Highlight" when empty; normal mode only.
  void RefreshAnimOfResetMachine() override;
  // A time span as "HH:mm:ss" (with hours) or "mm:ss".
  static void UpdateTextTime(double secondsLeft, Text* text);
  // The widget's form: minutes (as many digits as needed) and two-digit seconds.
  static std::string ResetTimeText(int64_t secondsLeft);

  // Buttons.
  void OnGrabClicked();
  void OnBackClicked();
  void OnPopupButtonClicked(Popup popup);
  void OnShowMenuClick();
  void OnHideMenuClick();

  // The display's input group is off while a grab or refill runs.
  void SetInteractable(bool interactable) override;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartUp();
  Routine RefreshBoostRoutine();
  Routine RefreshStoneBadgeRoutine();
  Routine CountDownResetMachine();
  bool Wired(Popup popup) const { return WiredAt(static_cast<size_t>(popup)); }

  RoutineHandle boostRoutine_, stoneBadgeRoutine_, resetRoutine_;
  int missionListener_ = 0;
  bool leaving_ = false;
};

}  // namespace fz
