#pragma once
// The game's one way to the video ads. It keeps an interstitial and a rewarded video
// loaded (first 2 s after it starts, then every 30 s of game time, and again 3 s or 5 s
// after one was closed), says whether a rewarded video can be shown, shows it, and pays the
// feature on the main thread: whatever the ads service answers, from whatever thread, is
// queued on the main-thread queue before it touches anything here.
// The run's ads come from VideoAdsPlatform: with no service nothing ever loads; in the
// development environment a rewarded video "pays" 0.1 s after it is asked for.
// Consent comes first: an ad that must wait for the consent form (ConsentManager) shows once
// the form is answered, and nothing loads or shows while the player has declined ads.
// Long-lived: the first manager registers itself and survives scene changes, a later copy
// removes itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentSingleton.h"
#include "game/services/AdRewardedEvent.h"
#include "platform/AdTypes.h"

namespace fz {

class Engine;
class FullScreenAd;
class MainThreadQueue;
class VideoAdsService;
struct FullScreenAdEvents;

class VideoAdsManager : public Component, public PersistentSingleton<VideoAdsManager> {
 public:
  static constexpr float kFirstLoadDelay = 2;     // seconds of game time
  static constexpr float kReloadInterval = 30;
  static constexpr float kInterstitialReplaceDelay = 3;
  static constexpr float kRewardedReplaceDelay = 5;
  static constexpr float kDevelopmentRewardDelay = 0.1f;
  // Stored settings that override the unit ids; an empty rewarded id turns rewarded videos off.
  static constexpr const char* kInterstitialUnitSetting = "VideoAds.interstitialUnitId";
  static constexpr const char* kRewardedUnitSetting = "VideoAds.rewardedUnitId";
  static constexpr const char* kDefaultInterstitialUnitId = "fuzzlet-house-interstitial";
  static constexpr const char* kDefaultRewardedUnitId = "fuzzlet-house-rewarded";

  std::string androidInterstitialUnitId = kDefaultInterstitialUnitId;
  std::string androidRewardedUnitId = kDefaultRewardedUnitId;
  std::shared_ptr<FullScreenAd> _interstitialAd;
  std::shared_ptr<FullScreenAd> _rewardedAd;
  bool isInited = false;
  bool isLoadingInterstitial = false;
  std::function<void()> onAdRewarded2;  // the per-call callback of the video being shown
  // Reward observers, called after the per-call callback of every earned reward (the
  // running game's one list).
  static AdRewardedEvent& onAdRewarded();

  // The registered manager, or null.
  static VideoAdsManager* instance() { return registered(); }
  // The registered manager; else the first one in the loaded scenes, initialized and kept.
  static VideoAdsManager* Instance(Engine& engine) { return Find(engine); }

  bool IsRewardedVideoReady() const;
  // onRewarded (may be empty) runs once on the main thread if the video is watched to the
  // end; a video that cannot be shown, fails or is closed early calls nothing.
  void ShowRewardedVideo(std::function<void()> onRewarded = nullptr);
  // A rewarded video shown by this manager has not closed (or failed) yet, or waits for the
  // consent form.
  bool IsRewardedVideoOnScreen() const { return rewardedOnScreen_ || rewardedAwaitsConsent_; }
  bool IsInterstitialReady() const;
  void ShowInterstitial();
  // The hook closing popups call; shows nothing, by design.
  void CheckAndShowInterstitial() {}
  // Requests each kind of ad that is not held in a showable state (and not on screen).
  void LoadAdIfNeeded();
  // The consent step ended or the player changed the answer: a decline lets go of the held
  // ads; else the missing ones are requested.
  void OnConsentChanged();

  void Awake() override;
  void OnDestroy() override;
  // Kept for the run: initializes once.
  void OnKept() { Initialize(); }

 private:
  void Initialize();
  void RequestInterstitial();
  void RequestRewardedVideo();
  void OnLoaded(AdKind kind, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
  void OnClosed(AdKind kind);
  void SetOnScreen(AdKind kind, bool onScreen);
  void PlayRewardedVideo(std::function<void()> onRewarded);
  void PlayInterstitial();
  void DropAds();
  bool AdsDeclined() const;
  FullScreenAdEvents EventsFor(AdKind kind);
  // fn, to be run on the main thread while this manager lives; safe to call from any thread.
  std::function<void()> OnMain(std::function<void()> fn);
  Routine C_Reload();

  // Looked up at each use: the run may install another service at any time.
  VideoAdsService* service() const;
  bool development() const;

  MainThreadQueue* queue_ = nullptr;
  bool initialized_ = false;
  bool interstitialOnScreen_ = false;
  bool rewardedOnScreen_ = false;
  bool rewardedAwaitsConsent_ = false;
};

}  // namespace fz
