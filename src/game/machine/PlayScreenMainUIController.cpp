/*
 * Runs the play screen's HUD: it binds the widgets, opens the feature popups and keeps the
 * counters, badges, boost time and reset countdown current. The widgets must be bound before
 * Awake, which hooks listeners onto them. Start then launches a routine that waits for
 * PSGameManager to be initialised before it asks anything of the machine. After that, endless
 * routines poll the player data for the boosts, the stone badge and the reset time, and restarting
 * one first stops its predecessor. Popups open through openers supplied from outside, and a
 * feature without one shows no badge.
 */
#include "game/machine/PlayScreenMainUIController.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/Constants.h"
#include "game/core/FuzzletUtils.h"
#include "game/core/Message.h"
#include "game/core/MessageBus.h"
#include "game/core/SceneLoader.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/SideMenuBadges.h"
#include "game/machine/TopBarCounter.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/CountdownText.h"
#include "game/ui/PopupTipController.h"

namespace fz {

namespace {
constexpr size_t kPopups = static_cast<size_t>(PlayScreenMainUIController::Popup::Count);

using OnClose = SideMenuDisplay::OnClose;
// Rows are found by casting a Popup to an index, so the table has to keep the enum's order; a
// misplaced row would give a feature another one's button and folding rule. A new Popup needs its
// own row, since a short table still compiles and leaves a null name.
struct PopupButton {
  const char* name;
  bool foldsMenu;
  OnClose onClose;
};
// The feature buttons: which widget, whether pressing it folds the side menu, and what its
// popup refreshes when it closes.
constexpr PopupButton kPopupButtons[kPopups] = {
    {"btnFuzzletBag", false, OnClose::Nothing}, {"btnBag", true, OnClose::StoneBadge},
    {"btnGallery", true, OnClose::Badges},      {"btnSpinner", true, OnClose::Badges},
    {"btnMission", false, OnClose::Badges},     {"btnCharacter", true, OnClose::Badges},
    {"btnSetting", true, OnClose::Nothing},     {"btnGold", true, OnClose::Nothing},
    {"btnBoost", false, OnClose::Nothing},      {"btnReset", true, OnClose::Nothing},
};

// Read anew on each call, so routines that are already running notice when the tutorial ends.
bool TutorialDone() { return DataManager::Instance().tutorialStage == TutorialStage::Done; }
}  // namespace

PlayScreenMainUIController::PlayScreenMainUIController() : SideMenuDisplay(kPopups) {}

bool PlayScreenMainUIController::FoldsMenu(Popup popup) { return kPopupButtons[static_cast<size_t>(popup)].foldsMenu; }
const char* PlayScreenMainUIController::ButtonName(Popup popup) { return kPopupButtons[static_cast<size_t>(popup)].name; }

void PlayScreenMainUIController::BindWidgets(WidgetBinder& b) {
  // An existing group is reused and one is added otherwise, because SetInteractable uses it
  // without a null check.
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  b.Bind(overUICanvas, "overUICanvas");
  b.Bind(btnGrab, "btnGrab");
  b.Bind(btnBack, "btnBack");
  b.Bind(txtGold, "txtGold");
  b.Bind(txtDiamond, "txtDiamond");
  b.Bind(iconGold, "iconGold");
  b.Bind(iconDiamond, "iconDiamond");
  b.Bind(btnBag, "btnBag");
  b.Bind(btnBagNewStonePackagesIndicator, "btnBagNewStonePackagesIndicator");
  b.Bind(btnFuzzletBag, "btnFuzzletBag");
  b.Bind(leftButtons, "leftButtons");
  BindSideMenu(b);
  b.Bind(boostContainer, "boostContainer");
  b.Bind(txtBoostDuration, "txtBoostDuration");
  b.Bind(btnBoostAdsIcon, "btnBoostAdsIcon");
  b.Bind(iconDouble, "iconDouble");
  b.Bind(iconStrength, "iconStrength");
  b.Bind(iconSpeed, "iconSpeed");
  b.Bind(resetMachineContainer, "resetMachineContainer");
  b.Bind(txtResetTimeLeft, "txtResetTimeLeft");
  for (size_t i = 0; i < kPopups; ++i) {
    // These two buttons are already bound to members above, so the same widgets are handed on; the
    // others are bound by name straight into their slot.
    if (std::string(kPopupButtons[i].name) == "btnBag") {
      SetFeatureButton(i, btnBag);
    } else if (std::string(kPopupButtons[i].name) == "btnFuzzletBag") {
      SetFeatureButton(i, btnFuzzletBag);
    } else {
      BindFeatureButton(b, i, kPopupButtons[i].name);
    }
  }
  // Layouts carry no animators: the two machines go on here.
  AnimatorSystem& machines = engine().Service<AnimatorSystem>();
  if (resetMachineContainer) animResetMachine = resetMachineContainer->AddComponent<Animator>(machines.Controller(kResetMachine));
  // The press animation goes on the button's Icon child, not on the button itself, and is left out
  // when the layout has no such child.
  if (btnBag)
    if (Transform* icon = btnBag->transform().Find("Icon"))
      icon->gameObject().AddComponent<Animator>(machines.Controller(kPressMachine));
}

void PlayScreenMainUIController::Awake() {
  // Makes this HUD reachable through the creature ports; OnDestroy has to undo it, or the port
  // would keep pointing at a destroyed HUD.
  engine().Service<CreaturePorts>().hud.Attach(*this);
  btnGrab->onClick.AddListener([this] { OnGrabClicked(); });
  btnBack->onClick.AddListener([this] { OnBackClicked(); });
  btnShowMenu->onClick.AddListener([this] { OnShowMenuClick(); });
  btnHideMenu->onClick.AddListener([this] { OnHideMenuClick(); });
  ListenToFeatureButtons([this](size_t i) { OnPopupButtonClicked(static_cast<Popup>(i)); });
}

void PlayScreenMainUIController::OnDestroy() {
  // The lookup can come back empty, and then there is nothing to detach from.
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->hud.Detach(*this);
}

void PlayScreenMainUIController::OnEnable() {
  // The mission event is static and can outlive this HUD, so the listener holds a handle and
  // checks it before touching the object.
  Handle<PlayScreenMainUIController> self(this);
  missionListener_ = MissionData::onMissionCompleted().Add([self] {
    if (!self) return;
    self->RefreshButtons();
    self->ShowMissionCompletedNotice();
  });
}

void PlayScreenMainUIController::OnDisable() {
  MissionData::onMissionCompleted().Remove(missionListener_);
  missionListener_ = 0;
}

void PlayScreenMainUIController::Start() { StartRoutine(StartUp()); }

// Missions and spinner data are brought up to date before RefreshButtons, so the first badges show
// current state. The counters are written at once instead of counting up.
Routine PlayScreenMainUIController::StartUp() {
  DataManager& data = DataManager::Instance();
  data.missionData->CheckAndGenerateMissions();
  RefreshTopBar(false);
  data.spinnerData->CheckAndResetData();
  RefreshButtons();
  co_await WaitUntil([] { return PSGameManager::Instance() && PSGameManager::Instance()->isInited; });
  // The delayed ad load captures the engine pointer, not this HUD, and looks the ads manager up
  // only when the delay has passed.
  Engine* e = &engine();
  StartRoutine(FuzzletUtils::C_DelayFunc(kAdLoadDelay, [e] {
    if (VideoAdsManager* ads = VideoAdsManager::Instance(*e)) ads->LoadAdIfNeeded();
  }));
  // Until the tutorial is done, this start-up neither asks for an automatic refill nor shows the
  // reset countdown.
  if (TutorialDone()) {
    if (PSGameManager* gm = PSGameManager::Instance()) gm->machine().CheckAndRefreshClawMachine();
    RefreshResetMachine();
  }
  co_await NextFrame{};
  if (TutorialDone() && !DataManager::Instance().didShowTipEvolve) {
    if (PopupTipController* tip = PopupTipController::Instance(engine())) {
      // A plain character pointer converts to bool in preference to std::string, which is why the
      // conversion is spelled out.
      tip->Show(std::string(kChatTip));  // not Show(bool)
      tip->onDontShowAgainClicked = [] { DataManager::Instance().didShowTipEvolve = true; };
    }
  }
  StartRefreshBoostRoutine();
  StartRefreshStoneBadgeRoutine();
}

// --- Top bar ---

void PlayScreenMainUIController::RefreshTopBar(bool animated) {
  DataManager& data = DataManager::Instance();
  // Both counter functions share one signature, so a single pointer picks the style for gold and
  // diamonds alike.
  auto show = animated ? &TopBarCounter::CountUp : &TopBarCounter::Write;
  show(engine(), *txtGold, data.Gold());
  show(engine(), *txtDiamond, data.Diamond());
}

// --- Side menu and badges ---

void PlayScreenMainUIController::RefreshButtons() {
  SideMenuBadges::Input in = SideMenuBadges::Read(DataManager::Instance());
  // A feature not wired yet shows no badge either.
  in.spinnerWired = Wired(Popup::Spinner);
  in.missionWired = Wired(Popup::Mission);
  in.characterWired = Wired(Popup::Character);
  in.galleryWired = Wired(Popup::Gallery);
  ShowSideMenu(in);
}

void PlayScreenMainUIController::ShowMissionCompletedNotice() {
  if (!Wired(Popup::Mission)) return;
  // Over the button that leads to the missions: its own when the menu is open, else the menu's.
  Button* mission = ButtonOf(Popup::Mission);
  // A closed menu, or a mission button that was not bound, sends the notice to the menu button.
  // The text sits 1.2 units higher: a button at y 3 puts it at 4.2.
  Button* near = isButtonsShowed && mission ? mission : btnShowMenu;
  if (!near) return;
  engine().Service<CreaturePorts>().flights->ShowTextEffect(kMissionDoneTitle, kMissionDoneText,
                                                            near->transform().position() + Vec3{0, 1.2f, 0});
}

void PlayScreenMainUIController::OnShowMenuClick() {
  isButtonsShowed = true;
  RefreshButtons();
}

void PlayScreenMainUIController::OnHideMenuClick() {
  isButtonsShowed = false;
  RefreshButtons();
}

// --- Buttons ---

void PlayScreenMainUIController::SetInteractable(bool interactable) { canvasGroup->SetInteractable(interactable); }

void PlayScreenMainUIController::OnGrabClicked() {
  // Nothing in this method gives the HUD its input back; that takes a later SetInteractable(true)
  // once the grab has run its course.
  SetInteractable(false);
  MessageBus::Dispatch(std::make_shared<Message>(MessageType::AnchorClaw));
  OnHideMenuClick();
}

void PlayScreenMainUIController::OnBackClicked() {
  // One way back: a second press while the menu loads would store the machine again.
  if (leaving_ || SceneLoader::isLoading()) return;
  // Never cleared here, so one HUD leaves its screen at most once.
  leaving_ = true;
  if (PSGameManager* gm = PSGameManager::Instance()) {
    // The prizes are stored while the machine still exists, before the scene load is requested.
    gm->machine().SaveOldData();
    gm->machine().StopLogicRoutines();
  }
  SceneLoader::LoadLevel(engine(), Constants::kMainMenuScene);
}

void PlayScreenMainUIController::SetPopupOpener(Popup popup, PopupOpener open) {
  SetOpenerAt(static_cast<size_t>(popup), std::move(open));
  // Wired while the scene is built: the badges wait for the start, so the player's data is
  // not read before the catalog is there (a play screen reached straight from the command line).
  if (DataManager::HasInstance()) RefreshButtons();
}

bool PlayScreenMainUIController::HasPopupOpener(Popup popup) const { return Wired(popup); }

bool PlayScreenMainUIController::ShowsButton(Popup popup) const { return ShowsAt(static_cast<size_t>(popup)); }
Button* PlayScreenMainUIController::ButtonOf(Popup popup) const { return ButtonAt(static_cast<size_t>(popup)); }

void PlayScreenMainUIController::OnPopupButtonClicked(Popup popup) {
  Handle<PlayScreenMainUIController> self(this);
  const size_t i = static_cast<size_t>(popup);
  // The popup gets a function that looks the HUD up when needed, not a raw pointer, so one that
  // closes after the HUD is gone receives null.
  OpenFeature(i, kPopupButtons[i].onClose, [self]() -> HudPort* { return self.get(); });
  if (FoldsMenu(popup)) OnHideMenuClick();
}

// --- Stone badge and boosts ---

void PlayScreenMainUIController::RefreshBagStoneIndicator() {
  // The badge needs both unseen packages and a finished tutorial.
  ShowIf(btnBagNewStonePackagesIndicator, !DataManager::Instance().bagShopStoneData->isCheckedNewPackages && TutorialDone());
}

void PlayScreenMainUIController::StartRefreshBoostRoutine() {
  StopRoutine(boostRoutine_);
  boostRoutine_ = StartRoutine(RefreshBoostRoutine());
}

void PlayScreenMainUIController::RefreshEquipedCharacter() {
  if (PSGameManager* manager = PSGameManager::Instance()) manager->RefreshEquipedCharacter();
}

void PlayScreenMainUIController::StartRefreshStoneBadgeRoutine() {
  StopRoutine(stoneBadgeRoutine_);
  stoneBadgeRoutine_ = StartRoutine(RefreshStoneBadgeRoutine());
}

Routine PlayScreenMainUIController::RefreshBoostRoutine() {
  for (;;) {
    DataManager& data = DataManager::Instance();
    const DataContext& ctx = DataManager::Context();
    // Starts from the present and moves to the furthest end among active boosts: with boosts
    // ending in 40 and 90 seconds, the text shows the 90.
    DateTime latest = ctx.DeviceNow();
    bool anyActive = false, anyIdle = false;
    for (const auto& boost : data.battleData->boostUsedDatas) {
      if (!boost) continue;
      // Any type other than DoubleDamage and Strength lands on the speed icon, so a new boost type
      // needs its own branch here.
      GameObject* icon = boost->boostType == BoostType::DoubleDamage ? iconDouble
                         : boost->boostType == BoostType::Strength   ? iconStrength
                                                                     : iconSpeed;
      const bool active = boost->IsAvailable();
      ShowIf(icon, active);
      anyActive = anyActive || active;
      anyIdle = anyIdle || !active;
      if (active && boost->timeEnd > latest) latest = boost->timeEnd;
    }
    if (anyActive) {
      UpdateTextTime(static_cast<double>(latest.SecondsSince(ctx.Now())), txtBoostDuration);
    } else {
      txtBoostDuration->SetText("");
    }
    // The comparison below is strict: with a delay of 60, a video watched at 10:00:00 keeps the
    // icon hidden through 10:01:00.
    const DateTime videoAgain =
        data.battleData->lastTimeShowWatchVideoForBoost.AddSeconds(ctx.Catalog().battleInfo.delayWatchVideoForBoost);
    VideoAdsManager* ads = VideoAdsManager::Instance(engine());
    // The icon also needs an idle boost to offer and a loaded video; with no boost entries at all
    // it stays hidden.
    ShowIf(btnBoostAdsIcon, anyIdle && videoAgain < ctx.Now() && ads && ads->IsRewardedVideoReady());
    co_await Wait(kBoostRefreshSeconds);
  }
}

Routine PlayScreenMainUIController::RefreshStoneBadgeRoutine() {
  for (;;) {
    // Runs before the badge is read, so the badge reflects data that has just been checked.
    DataManager::Instance().bagShopStoneData->CheckAndResetData();
    RefreshBagStoneIndicator();
    co_await Wait(kStoneBadgeSeconds);
  }
}

// --- The reset widget ---

void PlayScreenMainUIController::RefreshResetMachine() {
  ShowIf(resetMachineContainer, true);
  StartCountDownResetMachine();
  RefreshAnimOfResetMachine();
}

void PlayScreenMainUIController::StartCountDownResetMachine() {
  // Without this stop, each refresh would add another countdown, and all of them would write the
  // text and ask for refills.
  StopRoutine(resetRoutine_);
  resetRoutine_ = StartRoutine(CountDownResetMachine());
}

// The widget stays visible with the last time written to it.
void PlayScreenMainUIController::StopCountDownResetMachine() { StopRoutine(resetRoutine_); }

void PlayScreenMainUIController::RefreshAnimOfResetMachine() {
  // During a battle the animation keeps whatever state it had.
  if (PSGameManager::gamePlayMode() == GamePlayMode::Battle) return;
  PSGameManager* gm = PSGameManager::Instance();
  // A missing manager counts as an empty machine, so the widget is highlighted then too.
  const bool empty = !gm || gm->machine().prizeCount() == 0;
  const char* state = empty ? "Highlight" : "Idle";
  // Play is skipped when the state is already current, so repeated refreshes do not start it over.
  if (!animResetMachine->IsName(state)) animResetMachine->Play(state);
}

// Expects zero or more seconds; the countdown clamps or tests the value first. For example, 3725
// gives 1:02:05, 125 gives 2:05 and 3599 gives 59:59.
std::string PlayScreenMainUIController::ResetTimeText(int64_t secondsLeft) {
  // A designer's long timer keeps its hours rather than showing a wrong short time.
  if (secondsLeft >= 3600)
    return fmt::format("{}:{:02}:{:02}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
  return fmt::format("{}:{:02}", secondsLeft / 60 % 60, secondsLeft % 60);
}

Routine PlayScreenMainUIController::CountDownResetMachine() {
  // Written once before the first wait so the widget does not show old text for a tick; a reset
  // time already past reads 0:00.
  txtResetTimeLeft->SetText(ResetTimeText(
      std::max<int64_t>(DataManager::Instance().resetTime.SecondsSince(DataManager::Context().Now()), 0)));
  for (;;) {
    co_await Wait(kResetTickSeconds);
    const int64_t left = DataManager::Instance().resetTime.SecondsSince(DataManager::Context().Now());
    // Once the time is up the text is left alone and a refill check is requested on every tick,
    // until resetTime lies in the future again.
    if (left > 0) {
      txtResetTimeLeft->SetText(ResetTimeText(left));
    } else if (PSGameManager* gm = PSGameManager::Instance()) {
      gm->machine().CheckAndRefreshClawMachine();
    }
  }
}

void PlayScreenMainUIController::UpdateTextTime(double secondsLeft, Text* text) {
  // The cast drops the fraction, so 59.9 seconds is formatted as 59.
  if (text) text->SetText(CountdownText::Format(static_cast<int64_t>(secondsLeft)));
}

}  // namespace fz
