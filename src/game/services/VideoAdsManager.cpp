/*
 * Runs the life of each ad as a loop: a timed check requests what is missing, the service's answer
 * is queued and stored with its events, a show call plays it, and its closing leads to a delayed
 * replacement. Service callbacks reach the manager through Poster, so its state changes on the
 * main thread. The two on-screen flags tie the steps together: while one is set, that kind is
 * neither reloaded by the check nor dropped on a decline, and the back key is held. Showing asks
 * for consent first and then checks readiness again, since the answer may come much later.
 */
#include "game/services/VideoAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/PressBackKeyController.h"
#include "game/services/ConsentManager.h"
#include "platform/FullScreenAd.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"
#include "platform/VideoAdsService.h"

namespace fz {


namespace {
using Work = std::function<void(VideoAdsManager&)>;

// What the service calls (from any thread) only queues work; the work runs on the main
// thread at the next frame start, and not at all once the manager is gone.
struct Poster {
  // Held by value in each callback, so a callback need not reach through the manager, which may be
  // gone by then, to find the queue.
  MainThreadQueue* queue;
  Handle<VideoAdsManager> self;
  void operator()(Work work) const {
    // The handle is resolved inside the queued work, not here: the manager may be destroyed
    // between the posting and the run.
    queue->Post([self = self, work = std::move(work)] {
      if (VideoAdsManager* m = self.get()) work(*m);
    });
  }
};

const char* Who(AdKind kind) { return kind == AdKind::Interstitial ? "Interstitial ad" : "Rewarded ad"; }
}  // namespace

namespace {
// A type of its own for GameStatics, which keeps the list apart from any one manager object.
struct RewardObservers {
  AdRewardedEvent event;
};
}  // namespace

AdRewardedEvent& VideoAdsManager::onAdRewarded() { return GameStatics::Of<RewardObservers>().event; }

void VideoAdsManager::Awake() { KeepFirst(this); }

// A later copy that removes itself is not the registered instance and must leave the living
// manager's observers alone.
void VideoAdsManager::OnDestroy() {
  if (instance() == this) onAdRewarded().Clear();
}

void VideoAdsManager::Initialize() {
  // A second call must not start another C_Reload loop or initialize the service again.
  if (initialized_) return;
  initialized_ = true;
  // Set before the first Poster is made, because each Poster copies this pointer.
  queue_ = &engine().Service<MainThreadQueue>();
  SettingsStore& settings = engine().Service<PlatformServices>().settings();
  // HasKey tells a stored empty id from no setting at all: an empty rewarded id is a real choice
  // and must replace the default.
  if (settings.HasKey(kInterstitialUnitSetting))
    androidInterstitialUnitId = settings.GetString(kInterstitialUnitSetting);
  if (settings.HasKey(kRewardedUnitSetting)) androidRewardedUnitId = settings.GetString(kRewardedUnitSetting);
  if (VideoAdsService* ads = service()) {
    ads->SetPauseAppWhileFullScreen(true);
    Poster post{queue_, this};
    ads->Initialize([post] { post([](VideoAdsManager& m) { m.isInited = true; }); });
  }
  // The scene object may not be active yet when Instance finds it.
  if (gameObject().activeInHierarchy()) StartRoutine(C_Reload());
}

// Null both when no ads platform is registered and when it has no service; callers take either as
// having no ads.
VideoAdsService* VideoAdsManager::service() const {
  auto* platform = engine().FindService<VideoAdsPlatform>();
  return platform ? platform->service() : nullptr;
}

bool VideoAdsManager::development() const {
  auto* platform = engine().FindService<VideoAdsPlatform>();
  return platform && platform->developmentEnvironment();
}

// With the default times the checks fall at about 2, 32 and 62 seconds. A load that failed is
// tried again by the next check.
Routine VideoAdsManager::C_Reload() {
  co_await Wait(kFirstLoadDelay);
  while (true) {
    LoadAdIfNeeded();
    co_await Wait(kReloadInterval);
  }
}

bool VideoAdsManager::AdsDeclined() const { return ConsentManager::AdsDeclined(engine()); }

bool VideoAdsManager::IsRewardedVideoReady() const {
  // Tested before the development shortcut, so an empty id or a decline also turns off the pretend
  // video's readiness.
  if (androidRewardedUnitId.empty() || AdsDeclined()) return false;
  if (development()) return true;
  return _rewardedAd && _rewardedAd->CanShowAd();
}

bool VideoAdsManager::IsInterstitialReady() const {
  return !AdsDeclined() && _interstitialAd && _interstitialAd->CanShowAd();
}

void VideoAdsManager::LoadAdIfNeeded() {
  if (AdsDeclined()) return;
  if (!interstitialOnScreen_ && !IsInterstitialReady()) RequestInterstitial();
  // Looks at the held ad itself and not at IsRewardedVideoReady, which is true in the development
  // environment even with nothing loaded.
  if (!rewardedOnScreen_ && !(_rewardedAd && _rewardedAd->CanShowAd())) RequestRewardedVideo();
}

void VideoAdsManager::OnConsentChanged() {
  if (AdsDeclined()) {
    Log::Info("ads: the player declined ads, so none are loaded or shown");
    DropAds();
    return;
  }
  LoadAdIfNeeded();
}

void VideoAdsManager::DropAds() {
  // One on screen plays to its end.
  auto drop = [](std::shared_ptr<FullScreenAd>& ad, bool onScreen) {
    // A video left playing here is destroyed by the delayed step in OnClosed; the load check that
    // follows there returns early while the decline stands.
    if (!ad || onScreen) return;
    ad->Destroy();
    ad.reset();
  };
  drop(_interstitialAd, interstitialOnScreen_);
  drop(_rewardedAd, rewardedOnScreen_);
}

void VideoAdsManager::RequestInterstitial() {
  VideoAdsService* ads = service();
  // One interstitial load at a time: a check that comes while one is under way must not start a
  // second.
  if (!ads || isLoadingInterstitial) return;
  isLoadingInterstitial = true;
  // Destroy comes before the reset because the reset merely lets go of this reference to the ad.
  if (_interstitialAd) _interstitialAd->Destroy();
  _interstitialAd.reset();
  Log::Info("Loading the interstitial ad.");
  Poster post{queue_, this};
  ads->Load(AdKind::Interstitial, androidInterstitialUnitId, ads->BuildRequest(),
                 [post](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                   post([ad, error](VideoAdsManager& m) { m.OnLoaded(AdKind::Interstitial, ad, error); });
                 });
}

void VideoAdsManager::RequestRewardedVideo() {
  VideoAdsService* ads = service();
  if (!ads || androidRewardedUnitId.empty()) return;
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
  Log::Info("Loading the rewarded ad.");
  Poster post{queue_, this};
  ads->Load(AdKind::Rewarded, androidRewardedUnitId, ads->BuildRequest(),
                 [post](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                   post([ad, error](VideoAdsManager& m) { m.OnLoaded(AdKind::Rewarded, ad, error); });
                 });
}

void VideoAdsManager::OnLoaded(AdKind kind, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
  bool interstitial = kind == AdKind::Interstitial;
  // Cleared before the failure return: left set after a failed load, it would make every later
  // RequestInterstitial return at once.
  if (interstitial) isLoadingInterstitial = false;
  // Either sign counts as failure: a missing ad without an error is logged as "no ad", and an ad
  // that comes with an error is not kept.
  if (!ad || error) {
    std::string why = error ? error->ToString() : std::string("no ad");
    if (interstitial) Log::Error("interstitial ad failed to load an ad with error : {}", why);
    else Log::Error("Rewarded ad failed to load an ad with error : {}", why);
    return;
  }
  Log::Info("{} loaded with response : {}", Who(kind), ad->GetResponseInfo());
  // The events are attached before the ad is stored, so no show call can reach an ad whose closing
  // would go unnoticed.
  ad->SetEvents(EventsFor(kind));
  (interstitial ? _interstitialAd : _rewardedAd) = std::move(ad);
}

// The callbacks hold copies of the poster, the name and the kind, and the queued work copies the
// ad value or error, because it runs after the service's call has returned and its references may
// be gone.
FullScreenAdEvents VideoAdsManager::EventsFor(AdKind kind) {
  Poster post{queue_, this};
  std::string who = Who(kind);
  FullScreenAdEvents e;
  e.onAdPaid = [post, who](const AdValue& v) {
    post([who, v](VideoAdsManager&) { Log::Info("{} paid {} {}.", who, v.value, v.currencyCode); });
  };
  e.onAdImpressionRecorded = [post, who] {
    post([who](VideoAdsManager&) { Log::Info("{} recorded an impression.", who); });
  };
  e.onAdClicked = [post, who] { post([who](VideoAdsManager&) { Log::Info("{} was clicked.", who); }); };
  e.onAdFullScreenContentOpened = [post, who] {
    post([who](VideoAdsManager&) { Log::Info("{} full screen content opened.", who); });
  };
  e.onAdFullScreenContentClosed = [post, who, kind] {
    post([who, kind](VideoAdsManager& m) {
      Log::Info("{} full screen content closed.", who);
      m.OnClosed(kind);
    });
  };
  e.onAdFullScreenContentFailed = [post, who, kind](const AdError& error) {
    post([who, kind, error](VideoAdsManager& m) {
      Log::Error("{} failed to open full screen content with error : {}", who, error.ToString());
      // No close event is counted on after a failure, so the flag is cleared here; otherwise the
      // back key would stay held and this kind would not be requested again.
      m.SetOnScreen(kind, false);
    });
  };
  return e;
}

void VideoAdsManager::OnClosed(AdKind kind) {
  bool interstitial = kind == AdKind::Interstitial;
  // Cleared at once, so the back key works again during the delay before the replacement.
  SetOnScreen(kind, false);
  ComponentExtensions::Invoke(
      *this,
      [this, interstitial] {
        std::shared_ptr<FullScreenAd>& ad = interstitial ? _interstitialAd : _rewardedAd;
        if (ad) ad->Destroy();
        // Emptied before LoadAdIfNeeded, which then finds the slot free and requests a new ad.
        ad.reset();
        LoadAdIfNeeded();
      },
      interstitial ? kInterstitialReplaceDelay : kRewardedReplaceDelay);
}

void VideoAdsManager::ShowRewardedVideo(std::function<void()> onRewarded) {
  if (development() && !androidRewardedUnitId.empty()) {
    SetOnScreen(AdKind::Rewarded, true);  // the pretend video, for the 0.1 s it lasts
    ComponentExtensions::Invoke(
        *this,
        [this, onRewarded] {
          // Cleared before the callbacks, so a popup they open already has the back key and sees
          // no video on screen.
          SetOnScreen(AdKind::Rewarded, false);
          if (onRewarded) onRewarded();
          onAdRewarded().Invoke();
        },
        kDevelopmentRewardDelay);
    return;
  }
  if (!IsRewardedVideoReady()) {
    Log::Info("Reward based video ad is not ready yet");
    return;
  }
  if (rewardedAwaitsConsent_) return;  // one video at a time
  // Set before the question is asked: if the answer came inside the call, setting it afterwards
  // would undo the callback's clearing and block later videos.
  rewardedAwaitsConsent_ = true;
  Handle<VideoAdsManager> self(this);
  ConsentManager* consent = ConsentManager::instance();
  // True means the consent step took over and the callback carries on; false means there is
  // nothing to wait for and the video plays below.
  bool waits = consent && consent->AskBeforeAd([self, onRewarded](bool go) {
    // The form can outlast the manager, so the handle is tested before any member is touched.
    if (!self) return;
    self->rewardedAwaitsConsent_ = false;
    if (go) self->PlayRewardedVideo(onRewarded);
  });
  if (waits) return;
  rewardedAwaitsConsent_ = false;
  PlayRewardedVideo(onRewarded);
}

void VideoAdsManager::PlayRewardedVideo(std::function<void()> onRewarded) {
  // Checked again because the player may have declined ads, or the ad may have become unshowable,
  // while the form was up.
  if (!IsRewardedVideoReady()) {
    Log::Info("Reward based video ad is not ready yet");
    return;
  }
  onAdRewarded2 = onRewarded;
  // Set before Show, so a load check cannot destroy the ad while it is starting.
  SetOnScreen(AdKind::Rewarded, true);
  Poster post{queue_, this};
  // The reward runs the callback captured here, so a later change of onAdRewarded2 does not alter
  // who is paid.
  _rewardedAd->Show([post, onRewarded] {
    post([onRewarded](VideoAdsManager& m) {
      if (onRewarded) onRewarded();
      onAdRewarded().Invoke();
      m.onAdRewarded2 = nullptr;
      onAdRewarded().Clear();
    });
  });
}

void VideoAdsManager::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    Log::Info("Interstitial is not ready yet");
    return;
  }
  Handle<VideoAdsManager> self(this);
  ConsentManager* consent = ConsentManager::instance();
  if (consent && consent->AskBeforeAd([self](bool go) { if (self && go) self->PlayInterstitial(); })) return;
  PlayInterstitial();
}

void VideoAdsManager::PlayInterstitial() {
  // The same second check as for the rewarded video: the consent answer may arrive long after the
  // first one.
  if (!IsInterstitialReady()) {
    Log::Info("Interstitial is not ready yet");
    return;
  }
  SetOnScreen(AdKind::Interstitial, true);
  _interstitialAd->Show();
}

// The back key gets both flags joined: if one kind closes while the other is still up, the key
// stays held.
void VideoAdsManager::SetOnScreen(AdKind kind, bool onScreen) {
  (kind == AdKind::Interstitial ? interstitialOnScreen_ : rewardedOnScreen_) = onScreen;
  // The back key belongs to the video while one covers the screen: a popup under it must not
  // close and lose the reward it waits for.
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->SetCoveredByFullScreenAd(interstitialOnScreen_ || rewardedOnScreen_);
}

}  // namespace fz
