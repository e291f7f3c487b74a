/*
 * Runs the settings popup and its trips to the credits and privacy pages. Show copies the stored
 * values into the widgets, and the change handlers write the player's edits straight back to
 * DataManager or AnalyticsInit. Opening a page hides the settings temporarily, and the page's
 * onClosed calls Show again. Closing can arrive while that temporary hide is still running, so
 * closedWhileSteppingAside_ carries the request to the hide's callback, which then skips the page
 * and tells the opener.
 */
#include "game/menu/PopupSettingController.h"

#include <utility>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/machine/PSGameManager.h"
#include "game/menu/LinkChoice.h"
#include "game/ui/ButtonRow.h"
#include "game/menu/PopupCreditController.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/RateUsManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupPrivacyController.h"
#include "platform/LinkOpener.h"
#include "platform/PlatformServices.h"

namespace fz {

namespace {
// The static default gives callers a valid reference even without a catalog.
const SoundCollection& Sounds() {
  static const SoundCollection kDefaults;
  GameInformation* info = GameInformation::Instance();
  return info ? info->soundCollection : kDefaults;
}
}  // namespace

// A failure of the settings layout alone makes this return null. A page that fails is logged and
// its handle stays empty: Show then hides the privacy button, and a click for missing credits
// brings the settings back.
PopupSettingController* PopupSettingController::Create(Layouts& layouts, const char* screen) {
  std::string error;
  auto* settings = layouts.BuildWith<PopupSettingController>(kLayout, nullptr, &error);
  if (!settings) {
    Log::Error("{}: {}", screen, error);
    return nullptr;
  }
  settings->popupCreditController = layouts.BuildWith<PopupCreditController>(PopupCreditController::kLayout, nullptr, &error);
  if (!settings->popupCreditController) Log::Error("{}: {}", screen, error);
  settings->popupPrivacyController =
      layouts.BuildWith<PopupPrivacyController>(PopupPrivacyController::kLayout, nullptr, &error);
  if (!settings->popupPrivacyController) Log::Error("{}: {}", screen, error);
  return settings;
}

void PopupSettingController::BindWidgets(WidgetBinder& b) {
  b.Bind(sliderMusic, "sliderMusic");
  b.Bind(sliderSound, "sliderSound");
  b.Bind(toggleNotification, "toggleNotification");
  b.Bind(toggleFuzzletChatbox, "toggleFuzzletChatbox");
  b.Bind(toggleAnalytics, "toggleAnalytics");
  b.Bind(btnPrivacy, "btnPrivacy");
  b.Bind(btnRate, "btnRate");
  b.Bind(btnGroup, "btnGroup");
  b.Bind(btnFanpage, "btnFanpage");
  b.Bind(btnClose, "btnClose");
  b.Bind(buttons, "Buttons");
}

void PopupSettingController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  // The listeners share a handle to this popup and check it before each call, so a widget event
  // that comes after the popup's end is ignored.
  Handle<PopupSettingController> self(this);
  sliderMusic->onValueChanged.AddListener([self](float v) { if (self) self->OnSliderMusicValueChanged(v); });
  sliderSound->onValueChanged.AddListener([self](float v) { if (self) self->OnSliderSoundValueChanged(v); });
  toggleNotification->onValueChanged.AddListener([self](bool on) {
    if (self) self->OnToggleNotificationValueChanged(on);
  });
  toggleFuzzletChatbox->onValueChanged.AddListener([self](bool on) {
    if (self) self->OnToggleFuzzletChatboxValueChanged(on);
  });
  toggleAnalytics->onValueChanged.AddListener([self](bool on) {
    if (self) self->OnToggleAnalyticsValueChanged(on);
  });
  btnPrivacy->onClick.AddListener([self] { if (self) self->OnPrivacyClicked(); });
  btnRate->onClick.AddListener([self] { if (self) self->OnRateClicked(); });
  btnGroup->onClick.AddListener([self] { if (self) self->OnGroupClicked(); });
  btnFanpage->onClick.AddListener([self] { if (self) self->OnFanpageClicked(); });
  btnClose->onClick.AddListener([self] { if (self) self->OnCloseClicked(); });
  gameObject().SetActive(false);
}

// Serves both the first opening and the return from a page. It registers the back key again
// because StepAsideFor removes it before the page opens.
void PopupSettingController::Show() {
  RegisterBackKey(&PopupSettingController::OnCloseClicked);
  PopupBaseController::Show(true);
  closedWhileSteppingAside_ = false;
  const DataManager& data = DataManager::Instance();
  // The widgets are set without notifying, since a normal change would run the handlers below,
  // which write the value back and, for the music slider, may start a track.
  sliderMusic->SetValueWithoutNotify(data.musicVolume);
  sliderSound->SetValueWithoutNotify(data.soundVolume);
  toggleNotification->SetIsOnWithoutNotify(data.isNotificationEnabled);
  toggleFuzzletChatbox->SetIsOnWithoutNotify(data.isFuzzletChatboxEnabled);
  toggleAnalytics->SetIsOnWithoutNotify(AnalyticsInit::OptedIn(engine()));
  btnPrivacy->gameObject().SetActive(static_cast<bool>(popupPrivacyController));
  btnRate->gameObject().SetActive(!RateLink().empty());
  const GameInformation* catalog = GameInformation::Instance();
  btnFanpage->gameObject().SetActive(
      catalog && engine().Service<PlatformServices>().links().LeadsSomewhere(catalog->fanpageLink));
  // Arranged last, once it is settled which buttons are shown.
  ButtonRow::Arrange(buttons->transform(), kButtonGap);
}

// Reads both volumes back from DataManager, so the slider handlers must store their value before
// calling this.
void PopupSettingController::ApplyVolumes() {
  const DataManager& data = DataManager::Instance();
  auto& sound = engine().Service<SoundManager>();
  sound.SetCategoryVolume(SoundManager::kSfx, data.soundVolume);
  sound.SetCategoryVolume(SoundManager::kMusic, data.musicVolume);
}

void PopupSettingController::OnSliderSoundValueChanged(float value) {
  DataManager::Instance().soundVolume = value;
  ApplyVolumes();
}

void PopupSettingController::OnSliderMusicValueChanged(float value) {
  DataManager::Instance().musicVolume = value;
  ApplyVolumes();
  auto& sound = engine().Service<SoundManager>();
  const SoundCollection& clips = Sounds();
  // Raising the slider also starts the music when neither track is playing. At 0 nothing starts;
  // at 0.3 with the battle track running it keeps playing, and with both silent one is chosen and
  // started.
  if (value <= 0 || sound.IsPlaying(clips.BGMusic) || sound.IsPlaying(clips.BattleBGMusic)) return;
  // The mode outlives a battle left half way; only a play screen still in its battle fights.
  const bool battle = PSGameManager::Instance() && PSGameManager::gamePlayMode() == GamePlayMode::Battle;
  sound.PlayMusic(battle ? clips.BattleBGMusic : clips.BGMusic);
}

void PopupSettingController::OnToggleNotificationValueChanged(bool value) {
  DataManager::Instance().isNotificationEnabled = value;
}

void PopupSettingController::OnToggleFuzzletChatboxValueChanged(bool value) {
  DataManager::Instance().isFuzzletChatboxEnabled = value;
}

void PopupSettingController::OnToggleAnalyticsValueChanged(bool value) { AnalyticsInit::SetOptedIn(engine(), value); }

// When there is a rating manager its answer stands, even if empty; the catalog is consulted only
// without one. Show hides the rate button on an empty result.
std::string PopupSettingController::RateLink() const {
  // One rule for the prompt and this button: both lead to the same page, or neither shows.
  if (const RateUsManager* rate = RateUsManager::instance()) return rate->StorePageLink();
  const GameInformation* catalog = GameInformation::Instance();
  if (!catalog) return {};
  return LinkChoice::Pick(engine().Service<PlatformServices>().links(), catalog->GetRatingURL(),
                          catalog->ratingWebPage);
}

// A link that leads nowhere on this device is ignored, so callers may pass one unchecked.
void PopupSettingController::OpenLink(const std::string& link) {
  LinkOpener& links = engine().Service<PlatformServices>().links();
  if (links.LeadsSomewhere(link)) links.Open(link);
}

void PopupSettingController::OnRateClicked() { OpenLink(RateLink()); }

void PopupSettingController::OnFanpageClicked() {
  if (const GameInformation* catalog = GameInformation::Instance()) OpenLink(catalog->fanpageLink);
}

void PopupSettingController::OnGroupClicked() {
  StepAsideFor([](PopupSettingController& s) -> PopupBaseController* {
    PopupCreditController* credits = s.popupCreditController.get();
    if (credits) credits->Show();
    return credits;
  });
}

void PopupSettingController::OnPrivacyClicked() {
  StepAsideFor([](PopupSettingController& s) -> PopupBaseController* {
    PopupPrivacyController* privacy = s.popupPrivacyController.get();
    if (privacy) privacy->Show();
    return privacy;
  });
}

// Does nothing while a hide is already running, so a second click cannot queue another page. The
// page opens from the callback of HideTemporary, and open is copied into that callback because it
// runs after this method's arguments may be gone.
void PopupSettingController::StepAsideFor(std::function<PopupBaseController*(PopupSettingController&)> open) {
  if (isHiding) return;
  closedWhileSteppingAside_ = false;
  Handle<PopupSettingController> self(this);
  HideTemporary([self, open] {
    if (!self) return;
    // Reads the flag and clears it in one step, so a close counts for this trip alone.
    if (std::exchange(self->closedWhileSteppingAside_, false)) {
      // Closed for good on the way to the page: the opener hears of it now.
      if (Callback closed = std::exchange(self->onClosed, nullptr)) closed();
      return;
    }
    // The back key stays with the settings until this point, which lets a press during the hide
    // still reach OnCloseClicked. It must be released before the page opens, as the credits
    // register their own.
    self->RemoveBackKey(&PopupSettingController::OnCloseClicked);
    PopupBaseController* page = open(*self);
    if (!page) {
      self->Show();
      return;
    }
    // Shown again, the settings read everything anew (the privacy page has the same switch).
    page->onClosed = [self] {
      if (self) self->Show();
    };
  });
}

// During a temporary hide this records the wish to close instead of starting a second hide. For
// example, a click on credits followed by the back key sets the flag, and the callback in
// StepAsideFor then calls onClosed without opening the credits. The back key is removed here in
// both cases, since that callback returns before its own removal.
void PopupSettingController::OnCloseClicked() {
  RemoveBackKey(&PopupSettingController::OnCloseClicked);
  if (isHiding && isTemporaryHide) {
    closedWhileSteppingAside_ = true;
  } else {
    Hide();
  }
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}

}  // namespace fz
