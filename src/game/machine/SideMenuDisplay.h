#pragma once
// The side menu both screens' displays share: feature buttons that show once their popup is
// wired and then open it, the foldable part (every widget under "hiddenButtons", shown only
// while the menu is unfolded), the fold and unfold buttons and the badges SideMenuBadges
// computes. A display derives from it and names its feature buttons by index; which presses
// fold the menu, and what a popup's close refreshes, is the display's own.
#include <functional>
#include <vector>

#include "game/machine/SideMenuBadges.h"

namespace fz {

class Button;
class GameObject;
class HudPort;
class WidgetBinder;

class SideMenuDisplay {
 public:
  using Callback = std::function<void()>;
  // Opens a feature's popup; onClosed (may be empty) is for it to run once after it closed.
  using PopupOpener = std::function<void(Callback onClosed)>;
  // What a feature's popup refreshes when it closes.
  enum class OnClose { Nothing, StoneBadge, Badges };

  Button* btnShowMenu = nullptr;
  Button* btnHideMenu = nullptr;
  std::vector<GameObject*> hiddenButtons;
  // Folded menu.
  GameObject* btnShowMenuNoti = nullptr;
  GameObject* btnFreeSpin = nullptr;
  GameObject* btnMissionAvalable = nullptr;
  GameObject* btnHasNewCharacter = nullptr;
  // Unfolded menu.
  GameObject* btnSpinNoti = nullptr;
  GameObject* btnMissionNoti = nullptr;
  GameObject* btnCharacterNoti = nullptr;
  // Both.
  GameObject* btnGalleryNoti = nullptr;
  bool isButtonsShowed = false;

 protected:
  explicit SideMenuDisplay(size_t featureButtons) : openers_(featureButtons), buttons_(featureButtons) {}

  // The fold buttons, the badges and "hiddenButtons".
  void BindSideMenu(WidgetBinder& b);
  void BindFeatureButton(WidgetBinder& b, size_t i, const char* name);
  void SetFeatureButton(size_t i, Button* button) { buttons_[i] = button; }
  // Each feature button calls onPress with its index, and shows only once wired.
  void ListenToFeatureButtons(const std::function<void(size_t)>& onPress);
  void SetOpenerAt(size_t i, PopupOpener open);
  bool WiredAt(size_t i) const { return static_cast<bool>(openers_[i]); }
  Button* ButtonAt(size_t i) const { return buttons_[i]; }
  // Whether feature i's button shows when nothing else hides it: wired, and a foldable one
  // only while the menu is unfolded.
  bool ShowsAt(size_t i) const;
  const PopupOpener& OpenerAt(size_t i) const { return openers_[i]; }
  // Opens feature i when wired; its close refreshes what onClose names on the display hud
  // finds (null once the display is gone).
  void OpenFeature(size_t i, OnClose onClose, std::function<HudPort*()> hud);
  // The badges for in (whose unfolded flag is taken from this menu), the fold buttons and
  // each foldable button.
  void ShowSideMenu(SideMenuBadges::Input in);

  static void ShowIf(GameObject* obj, bool shown);

 private:
  bool IsFoldable(const Button* button) const;

  std::vector<PopupOpener> openers_;
  std::vector<Button*> buttons_;
};

}  // namespace fz
