/*
 * Turns saved data into what the menu's widgets show, and presses into popups, a scene load or a
 * folded menu. Widgets are bound first, Awake attaches the display to the HUD port and listens to
 * the buttons, and StartUp brings the daily data up to date before it draws from it. Later redraws
 * come from mission events, popup wiring, the menu's own buttons and a repeating stone check. One
 * table, indexed by the Popup value, ties each popup button to its name, folding and refresh on
 * close.
 */
#include "game/menu/MenuScreenMainUIController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/Constants.h"
#include "game/core/SceneLoader.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/machine/SideMenuBadges.h"
#include "game/machine/TopBarCounter.h"
#include "game/menu/MenuScreenManager.h"
#include "game/menu/PopupMoreGameController.h"
#include "game/services/VideoAdsManager.h"

namespace fz {

namespace {
constexpr size_t kPopups = static_cast<size_t>(MenuScreenMainUIController::Popup::Count);

using OnClose = SideMenuDisplay::OnClose;
// Rows are found by the Popup value as index, so Mission, value 3, must be the fourth row. A new
// Popup needs its row at the same place: a missing one would leave a null name at the end, which
// BindWidgets turns into a string.
struct PopupButton {
  const char* name;
  bool foldsMenu;
  OnClose onClose;
};
// The buttons, whether pressing one folds the side menu (as on the play screen, the mission
// button leaves it open) and what its popup refreshes when it closes.
constexpr PopupButton kPopupButtons[kPopups] = {
    {"btnBag", true, OnClose::StoneBadge},   {"btnGallery", true, OnClose::Badges},
    {"btnSpinner", true, OnClose::Badges},   {"btnMission", false, OnClose::Badges},
    {"btnCharacter", true, OnClose::Badges}, {"btnSetting", true, OnClose::Nothing},
    {"btnGold", true, OnClose::Nothing},
};

struct MenuDisplayStatics {
  bool didShowPopupMoreGame = false;
};

bool TutorialDone() { return DataManager::Instance().tutorialStage == TutorialStage::Done; }
}  // namespace

MenuScreenMainUIController::MenuScreenMainUIController() : SideMenuDisplay(kPopups) {}

bool MenuScreenMainUIController::FoldsMenu(Popup popup) { return kPopupButtons[static_cast<size_t>(popup)].foldsMenu; }
const char* MenuScreenMainUIController::ButtonName(Popup popup) { return kPopupButtons[static_cast<size_t>(popup)].name; }
bool& MenuScreenMainUIController::didShowPopupMoreGame() {
  return GameStatics::Of<MenuDisplayStatics>().didShowPopupMoreGame;
}

void MenuScreenMainUIController::BindWidgets(WidgetBinder& b) {
  b.Bind(overUICanvas, "overUICanvas");
  b.Bind(txtGold, "txtGold");
  b.Bind(txtDiamond, "txtDiamond");
  b.Bind(iconGold, "iconGold");
  b.Bind(iconDiamond, "iconDiamond");
  b.Bind(txtFuzzletCount, "txtFuzzletCount");
  b.Bind(sliderFuzzletCount, "sliderFuzzletCount");
  b.Bind(btnPlay, "btnPlay");
  b.Bind(btnBag, "btnBag");
  b.Bind(btnBagNewStonePackagesIndicator, "btnBagNewStonePackagesIndicator");
  BindSideMenu(b);
  for (size_t i = 0; i < kPopups; ++i) {
    // The bag button is already bound to its own field above, so it is only registered under its
    // index here; the others are looked up by name.
    if (std::string(kPopupButtons[i].name) == "btnBag")
      SetFeatureButton(i, btnBag);
    else
      BindFeatureButton(b, i, kPopupButtons[i].name);
  }
}

void MenuScreenMainUIController::Awake() {
  engine().Service<CreaturePorts>().hud.Attach(*this);
  SoundOnTouchDown::AddToButtons(gameObject());
  btnPlay->onClick.AddListener([this] { OnPlayClicked(); });
  btnShowMenu->onClick.AddListener([this] { OnShowMenuClick(); });
  btnHideMenu->onClick.AddListener([this] { OnHideMenuClick(); });
  ListenToFeatureButtons([this](size_t i) { OnPopupButtonClicked(static_cast<Popup>(i)); });
}

void MenuScreenMainUIController::OnDestroy() {
  // FindService may find no ports during teardown, and then there is nothing to detach from.
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->hud.Detach(*this);
}

void MenuScreenMainUIController::OnEnable() {
  // The event is reached through a static call and does not belong to this object, so the listener
  // holds a handle and does nothing once the display is gone.
  Handle<MenuScreenMainUIController> self(this);
  missionListener_ = MissionData::onMissionCompleted().Add([self] {
    if (self) self->RefreshButtons();
  });
}

void MenuScreenMainUIController::OnDisable() {
  MissionData::onMissionCompleted().Remove(missionListener_);
  missionListener_ = 0;
}

void MenuScreenMainUIController::Start() { StartRoutine(StartUp()); }

Routine MenuScreenMainUIController::StartUp() {
  DataManager& data = DataManager::Instance();
  data.missionData->CheckAndGenerateMissions();
  // A new day gives the free spin back before the badges read it, as on the play screen.
  data.spinnerData->CheckAndResetData();
  RefreshBagStoneIndicator();
  RefreshTopBar(false);
  RefreshButtons();
  RefreshCollectionCounter();
  co_await NextFrame{};
  if (VideoAdsManager* ads = VideoAdsManager::Instance(engine())) ads->LoadAdIfNeeded();
  // Show is the last condition, so it runs only after the tutorial and while the flag is off. The
  // flag is set only when Show returns true; a visit with nothing to show leaves the next visit
  // free to try again.
  if (TutorialDone() && !didShowPopupMoreGame() && popupMoreGameController && popupMoreGameController->Show())
    didShowPopupMoreGame() = true;
  StartRoutine(RefreshStoneBadgeRoutine());
}

// The check comes before the redraw in each round, so a reset it makes shows at once and not 3
// seconds later.
Routine MenuScreenMainUIController::RefreshStoneBadgeRoutine() {
  for (;;) {
    DataManager::Instance().bagShopStoneData->CheckAndResetData();
    RefreshBagStoneIndicator();
    co_await Wait(kStoneBadgeSeconds);
  }
}

// --- Top bar and counter ---

void MenuScreenMainUIController::RefreshTopBar(bool animated) {
  DataManager& data = DataManager::Instance();
  // Both functions take the same arguments, so one pointer picks counting up or plain writing for
  // both amounts.
  auto show = animated ? &TopBarCounter::CountUp : &TopBarCounter::Write;
  show(engine(), *txtGold, data.Gold());
  show(engine(), *txtDiamond, data.Diamond());
}

// 12 found of 48 gives 0.25. The test on all also keeps a missing catalog, counted as 0 by the
// caller, from dividing by zero.
float MenuScreenMainUIController::CollectionShare(int found, int all) {
  return all > 0 ? static_cast<float>(found) / static_cast<float>(all) : 0.0f;
}

void MenuScreenMainUIController::RefreshCollectionCounter() {
  const int found = DataManager::Instance().unlockedFuzzlets.count();
  const GameInformation* catalog = GameInformation::Instance();
  const int all = catalog ? static_cast<int>(catalog->fuzzletInfos.fuzzletInfos.size()) : 0;
  txtFuzzletCount->SetText(fmt::format("{}/{}", found, all));
  sliderFuzzletCount->SetValueWithoutNotify(CollectionShare(found, all));
}

// --- Side menu and badges ---

void MenuScreenMainUIController::RefreshButtons() {
  // Read fills in what the saved data knows; whether a popup is wired is known to this display and
  // is added before the menu is drawn.
  SideMenuBadges::Input in = SideMenuBadges::Read(DataManager::Instance());
  in.spinnerWired = Wired(Popup::Spinner);
  in.missionWired = Wired(Popup::Mission);
  in.characterWired = Wired(Popup::Character);
  in.galleryWired = Wired(Popup::Gallery);
  ShowSideMenu(in);
}

void MenuScreenMainUIController::RefreshBagStoneIndicator() {
  ShowIf(btnBagNewStonePackagesIndicator,
         !DataManager::Instance().bagShopStoneData->isCheckedNewPackages && TutorialDone());
}

void MenuScreenMainUIController::RefreshEquipedCharacter() {
  if (MenuScreenManager* manager = MenuScreenManager::Instance()) manager->RefreshEquipedCharacter();
}

void MenuScreenMainUIController::OnShowMenuClick() {
  isButtonsShowed = true;
  RefreshButtons();
}

void MenuScreenMainUIController::OnHideMenuClick() {
  isButtonsShowed = false;
  RefreshButtons();
}

// --- Buttons ---

void MenuScreenMainUIController::OnPlayClicked() {
  // One load: a second press while the first is under way does nothing.
  if (leaving_ || SceneLoader::isLoading()) return;
  leaving_ = true;
  SceneLoader::LoadLevel(engine(), Constants::kGamePlayScene);
}

void MenuScreenMainUIController::SetPopupOpener(Popup popup, PopupOpener open) {
  SetOpenerAt(static_cast<size_t>(popup), std::move(open));
  // Wired while the scene is built: the badges wait for the start, when the data is there.
  if (DataManager::HasInstance()) RefreshButtons();
}

bool MenuScreenMainUIController::HasPopupOpener(Popup popup) const { return Wired(popup); }
Button* MenuScreenMainUIController::ButtonOf(Popup popup) const { return ButtonAt(static_cast<size_t>(popup)); }

void MenuScreenMainUIController::OnPopupButtonClicked(Popup popup) {
  // The popup may close after this display is gone, so it gets a function that looks the HUD up
  // through the handle, and not a bare pointer.
  Handle<MenuScreenMainUIController> self(this);
  const size_t i = static_cast<size_t>(popup);
  OpenFeature(i, kPopupButtons[i].onClose, [self]() -> HudPort* { return self.get(); });
  // Mission's row says false, so the menu stays open behind its popup.
  if (FoldsMenu(popup)) OnHideMenuClick();
}

}  // namespace fz
