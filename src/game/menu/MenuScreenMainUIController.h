#pragma once
// The menu screen's display: the top bar with gold and diamonds (counted up as they
// change), the collection counter (species found of all in the catalog), the island's name,
// the play button, the stone-bag button with its new-packages badge and the foldable side
// menu with its badges. Its buttons open the same popups as the play screen's, through the
// openers the scene wires (SetPopupOpener); a button stays hidden until its popup is wired.
// The play button, the mission button and the island's name leave the side menu as it is;
// every other button folds it. At its first visit after the tutorial it opens the more-games
// popup once per run, when there are games to show. Built from the layout "menu_screen" on
// a camera canvas, so its icons have world positions for the reward flights. While it lives
// it is the screen's HUD on the creature ports.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/creatures/HudPort.h"
#include "game/machine/SideMenuDisplay.h"

namespace fz {

class Button;
class GameObject;
class PopupMoreGameController;
class Slider;
class Text;

class MenuScreenMainUIController : public Component, public LayoutBound, public HudPort, public SideMenuDisplay {
 public:
  static constexpr const char* kLayout = "menu_screen";
  static constexpr float kStoneBadgeSeconds = 3.0f;

  // The popups behind the buttons.
  enum class Popup { StoneShop, Gallery, Spinner, Mission, Character, Setting, ShopGold, Count };
  static bool FoldsMenu(Popup popup);
  static const char* ButtonName(Popup popup);
  // Process-wide: the more-games popup was shown in this run.
  static bool& didShowPopupMoreGame();

  Handle<PopupMoreGameController> popupMoreGameController;

  // --- Widgets (bound from the layout) ---
  GameObject* overUICanvas = nullptr;
  Text* txtGold = nullptr;
  Text* txtDiamond = nullptr;
  GameObject* iconGold = nullptr;
  GameObject* iconDiamond = nullptr;
  Text* txtFuzzletCount = nullptr;
  Slider* sliderFuzzletCount = nullptr;
  Button* btnPlay = nullptr;
  Button* btnBag = nullptr;
  GameObject* btnBagNewStonePackagesIndicator = nullptr;

  MenuScreenMainUIController();

  void SetPopupOpener(Popup popup, PopupOpener open);
  bool HasPopupOpener(Popup popup) const;
  Button* ButtonOf(Popup popup) const;

  void RefreshTopBar(bool animated) override;
  void RefreshButtons() override;
  void RefreshBagStoneIndicator() override;
  // The manager's figure on the island.
  void RefreshEquipedCharacter() override;
  // "found/all" and the bar's share.
  void RefreshCollectionCounter();
  // The bar's share: found over all, 0 for an empty catalog.
  static float CollectionShare(int found, int all);

  // Buttons.
  void OnPlayClicked();
  void OnPopupButtonClicked(Popup popup);
  void OnShowMenuClick();
  void OnHideMenuClick();
  // The island's name is a sign, not a button: it does nothing.
  void OnIslandNameClicked() {}

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine StartUp();
  Routine RefreshStoneBadgeRoutine();
  bool Wired(Popup popup) const { return WiredAt(static_cast<size_t>(popup)); }

  int missionListener_ = 0;
  bool leaving_ = false;
};

}  // namespace fz
