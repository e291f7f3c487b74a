// The video ads manager over a service the test steers: loading and reloading, readiness,
// the reward handed to the main thread, and the development and no-ads runs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "game/core/PressBackKeyController.h"
#include "game/services/VideoAdsManager.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"
#include "support/FakeVideoAdsService.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

using test::FakeAd;
using test::FakeVideoAdsService;

// Runs the video ads manager over a fake ads service and checks when it asks for ads, when they
// are ready and who is paid for a watched one. AdsRig builds the fake, the manager and an
// Observer; tests answer loads and raise ad events by hand and then run a frame, since the manager
// takes these in on the main thread. Time moves only by sixtieths of a second, so delays can be
// tested just short of and just past their end. Caller and observers write to one shared list,
// which shows the order of payment.
class Observer : public Component {
 public:
  void OnAdRewarded() {
    ++rewards;
    order->push_back("observer");
  }
  int rewards = 0;
  // The rig's list, not owned. It must be set before a reward arrives, since OnAdRewarded writes
  // straight through it.
  std::vector<std::string>* order = nullptr;
};

class AdsRig {
 public:
  explicit AdsRig(AdsMode mode = AdsMode::Demo, std::optional<std::string> rewardedUnit = std::nullopt) {
    auto fake = std::make_unique<FakeVideoAdsService>();
    service = fake.get();
    engine.Service<VideoAdsPlatform>().Install(mode, mode == AdsMode::Demo ? std::move(fake) : nullptr);
    // The fake was not handed over in these modes and is destroyed when the constructor ends, so
    // the pointer to it is dropped.
    if (mode != AdsMode::Demo) service = nullptr;
    // Stored before the manager is created, so it is there whenever the manager reads it. With
    // nullopt the key stays missing and the default unit applies; an empty string is stored and
    // leaves rewarded videos without a unit.
    if (rewardedUnit) engine.Service<PlatformServices>().settings().SetString(VideoAdsManager::kRewardedUnitSetting, *rewardedUnit);
    ads = engine.CreateGameObject("VideoAdsManager")->AddComponent<VideoAdsManager>();
    observer = engine.CreateGameObject("observer")->AddComponent<Observer>();
    observer->order = &order;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Rounds to the nearest frame instead of cutting off: 0.15 s gives 9.5, which becomes 9 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // The list of observers is emptied with each payment, so a test calls this again before every
  // video it wants to hear about.
  void Subscribe() { VideoAdsManager::onAdRewarded().Add(Delegate<>::Of(observer, &Observer::OnAdRewarded)); }

  // Past the first load, with a rewarded video loaded and handed over.
  std::shared_ptr<FakeAd> LoadRewarded() {
    // The first loads come by time alone; nothing here reports the service as started, and the
    // manager asks all the same.
    Seconds(VideoAdsManager::kFirstLoadDelay);
    auto ad = service->Answer(AdKind::Rewarded);
    Frames(1);
    return ad;
  }

  ManualTimeSource clock;
  Engine engine{clock};
  FakeVideoAdsService* service = nullptr;
  VideoAdsManager* ads = nullptr;
  Observer* observer = nullptr;
  std::vector<std::string> order;
  // Members are built before the constructor's body runs, so this also catches what the manager
  // logs while it is being created.
  test::LogCapture log;
};

TEST(VideoAdsManager, StartsTheServiceAndLoadsBothKindsTwoSecondsLater) {
  AdsRig t;
  EXPECT_EQ(VideoAdsManager::instance(), t.ads);
  EXPECT_TRUE(t.service->pauseWhileFullScreen);
  t.service->FinishInitializing();
  EXPECT_FALSE(t.ads->isInited);  // queued for the main thread
  t.Frames(1);
  EXPECT_TRUE(t.ads->isInited);
  // With the frame above this makes 115 frames, short of the 120 in two seconds; the six that
  // follow bring 121.
  t.Seconds(1.9);
  EXPECT_TRUE(t.service->requests.empty());
  t.Seconds(0.1);
  // The interstitial is asked for first, so the indexes below depend on that order.
  ASSERT_EQ(t.service->requests.size(), 2u);
  EXPECT_EQ(t.service->requests[0].unitId, VideoAdsManager::kDefaultInterstitialUnitId);
  EXPECT_EQ(t.service->requests[1].unitId, VideoAdsManager::kDefaultRewardedUnitId);
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Loading the interstitial ad."), 1);
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Loading the rewarded ad."), 1);
}

TEST(VideoAdsManager, ALoadedVideoIsReadyOnlyOnceTheAnswerReachesTheMainThread) {
  AdsRig t;
  t.Seconds(2);
  t.service->Answer(AdKind::Rewarded);
  EXPECT_FALSE(t.ads->IsRewardedVideoReady());
  t.Frames(1);
  EXPECT_TRUE(t.ads->IsRewardedVideoReady());
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Rewarded ad loaded with response : fake network"), 1);
}

TEST(VideoAdsManager, FailedLoadsAreLoggedAndRetriedByTheThirtySecondReload) {
  AdsRig t;
  t.Seconds(2);
  t.service->Answer(AdKind::Interstitial, "no fill");
  t.service->Answer(AdKind::Rewarded, "timeout");
  t.Frames(1);
  EXPECT_EQ(t.log.Count(LogLevel::Error, "interstitial ad failed to load an ad with error : no fill"), 1);
  EXPECT_EQ(t.log.Count(LogLevel::Error, "Rewarded ad failed to load an ad with error : timeout"), 1);
  // The failure must clear this flag, as a set one blocks further interstitial loads and the
  // reload would ask in vain.
  EXPECT_FALSE(t.ads->isLoadingInterstitial);
  EXPECT_FALSE(t.ads->IsRewardedVideoReady());
  // With the frame above, 1795 frames have passed since the first loads, short of the 1800 in
  // thirty seconds; six more take it past them.
  t.Seconds(29.9);
  EXPECT_EQ(t.service->requests.size(), 2u);
  t.Seconds(0.1);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Interstitial), 2);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), 2);
}

// The loading flag stops a second interstitial request while one is open. Rewarded loads have no
// such guard, so both calls send one and two answers come back.
TEST(VideoAdsManager, TwoLoadsInARowStartOneInterstitialButTwoRewardedVideos) {
  AdsRig t;
  t.ads->LoadAdIfNeeded();
  t.ads->LoadAdIfNeeded();
  EXPECT_TRUE(t.ads->isLoadingInterstitial);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Interstitial), 1);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), 2);
  // Whichever rewarded answer comes last is kept.
  auto older = t.service->Answer(AdKind::Rewarded);
  t.Frames(1);
  auto newer = t.service->Answer(AdKind::Rewarded);
  t.Frames(1);
  EXPECT_EQ(t.ads->_rewardedAd, newer);
}

TEST(VideoAdsManager, AWatchedVideoPaysTheCallerOnceThenTheObserversOnTheMainThread) {
  AdsRig t;
  auto ad = t.LoadRewarded();
  t.Subscribe();
  std::optional<std::thread::id> paidOn;
  t.ads->ShowRewardedVideo([&] {
    paidOn = std::this_thread::get_id();
    t.order.push_back("caller");
  });
  EXPECT_EQ(ad->shows, 1);
  ad->EarnReward();
  EXPECT_TRUE(t.order.empty());  // nothing runs on the service's thread
  t.Frames(1);
  EXPECT_EQ(t.order, (std::vector<std::string>{"caller", "observer"}));
  ASSERT_TRUE(paidOn);
  EXPECT_EQ(*paidOn, std::this_thread::get_id());
  // The caller's callback and the observers are both dropped once paid, so one reward cannot pay
  // twice; the further 60 frames confirm that nothing more arrives.
  EXPECT_FALSE(t.ads->onAdRewarded2);
  EXPECT_EQ(VideoAdsManager::onAdRewarded().size(), 0u);
  t.Frames(60);
  EXPECT_EQ(t.order.size(), 2u);
}

TEST(VideoAdsManager, ALaterRewardReachesOnlyObserversThatSubscribedAgain) {
  AdsRig t;
  Observer* other = t.engine.CreateGameObject("other")->AddComponent<Observer>();
  other->order = &t.order;
  auto first = t.LoadRewarded();
  t.Subscribe();
  VideoAdsManager::onAdRewarded().Add(Delegate<>::Of(other, &Observer::OnAdRewarded));
  t.ads->ShowRewardedVideo();
  first->EarnReward();
  t.Frames(1);
  EXPECT_EQ(t.observer->rewards, 1);
  EXPECT_EQ(other->rewards, 1);

  // Closing starts the replacement delay. The extra 0.1 s, six frames, takes it past its end, so a
  // new request is there to be answered.
  first->Closed();
  t.Seconds(VideoAdsManager::kRewardedReplaceDelay + 0.1);
  auto second = t.service->Answer(AdKind::Rewarded);
  t.Frames(1);
  ASSERT_TRUE(t.ads->IsRewardedVideoReady());
  t.Subscribe();
  t.ads->ShowRewardedVideo();
  second->EarnReward();
  t.Frames(1);
  EXPECT_EQ(t.observer->rewards, 2);
  // Still 1: this observer did not subscribe again after the first payment emptied the list.
  EXPECT_EQ(other->rewards, 1);
}

TEST(VideoAdsManager, AVideoClosedEarlyPaysNothingAndIsReplacedFiveSecondsLater) {
  AdsRig t;
  auto ad = t.LoadRewarded();
  t.Subscribe();
  bool paid = false;
  t.ads->ShowRewardedVideo([&] { paid = true; });
  ad->Opened();
  ad->Closed();
  t.Frames(1);
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Rewarded ad full screen content opened."), 1);
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Rewarded ad full screen content closed."), 1);
  int loads = t.service->LoadsOf(AdKind::Rewarded);
  // With the frame above this is 295 frames after the close, short of the 300 in five seconds; the
  // next nine take it to 304.
  t.Seconds(4.9);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), loads);
  t.Seconds(0.15);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), loads + 1);
  // The old video is destroyed as its replacement is asked for, so nothing is ready until that
  // load is answered.
  EXPECT_TRUE(ad->destroyed);
  EXPECT_FALSE(t.ads->IsRewardedVideoReady());
  EXPECT_FALSE(paid);
  EXPECT_EQ(t.observer->rewards, 0);
}

TEST(VideoAdsManager, AShowingVideoIsNotDestroyedByTheBackgroundReload) {
  AdsRig t;
  auto ad = t.LoadRewarded();
  t.ads->ShowRewardedVideo();
  // Long enough for a background reload to fall due while the video is up. Loading a replacement
  // would destroy the video on screen, so the reload must pass it over.
  t.Seconds(VideoAdsManager::kReloadInterval + 1);
  EXPECT_FALSE(ad->destroyed);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), 1);
}

TEST(VideoAdsManager, NothingReadyMeansNothingShownAndNothingCalled) {
  struct Case {
    const char* name;
    AdsMode mode;
    std::optional<std::string> rewardedUnit;
    bool loadFirst;
  };
  const Case cases[] = {
      {"service, nothing loaded yet", AdsMode::Demo, std::nullopt, false},
      {"service, empty rewarded unit id", AdsMode::Demo, "", true},
      {"development, empty rewarded unit id", AdsMode::Instant, "", false},
      {"no ads service", AdsMode::Off, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRig t(c.mode, c.rewardedUnit);
    if (c.loadFirst) {
      t.Seconds(2);
      t.service->Answer(AdKind::Rewarded);
      t.Frames(1);
    }
    t.Subscribe();
    EXPECT_FALSE(t.ads->IsRewardedVideoReady());
    bool paid = false;
    t.ads->ShowRewardedVideo([&] { paid = true; });
    // Longer than the tenth of a second after which a development run would pay, but shorter than
    // the two seconds before the first loads, so the first row still expects no rewarded request.
    t.Seconds(1);
    EXPECT_FALSE(paid);
    EXPECT_EQ(t.observer->rewards, 0);
    EXPECT_EQ(t.log.Count(LogLevel::Info, "Reward based video ad is not ready yet"), 1);
    if (t.service) {
      EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), 0);
    }
  }
}

TEST(VideoAdsManager, TheDevelopmentEnvironmentPaysATenthOfASecondLater) {
  AdsRig t(AdsMode::Instant);
  EXPECT_TRUE(t.ads->IsRewardedVideoReady());
  t.Subscribe();
  t.ads->ShowRewardedVideo([&] { t.order.push_back("caller"); });
  // Five frames are 0.083 s and seven are 0.117 s, on either side of the tenth of a second.
  t.Frames(5);
  EXPECT_TRUE(t.order.empty());
  t.Frames(2);
  EXPECT_EQ(t.order, (std::vector<std::string>{"caller", "observer"}));
}

TEST(VideoAdsManager, InterstitialsShowOnlyWhenAskedAndAreReplacedThreeSecondsAfterClosing) {
  AdsRig t;
  t.Seconds(2);
  auto ad = t.service->Answer(AdKind::Interstitial);
  t.Frames(1);
  ASSERT_TRUE(t.ads->IsInterstitialReady());
  // Leaves even a ready interstitial alone; only ShowInterstitial puts one on screen.
  t.ads->CheckAndShowInterstitial();
  EXPECT_EQ(ad->shows, 0);
  t.ads->ShowInterstitial();
  EXPECT_EQ(ad->shows, 1);
  ad->Paid(1200, "EUR");
  ad->Closed();
  t.Frames(1);
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Interstitial ad paid 1200 EUR."), 1);
  // With the frame above this is 175 frames after the close, short of the 180 in three seconds;
  // nine more make 184.
  t.Seconds(2.9);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Interstitial), 1);
  t.Seconds(0.15);
  EXPECT_EQ(t.service->LoadsOf(AdKind::Interstitial), 2);
  t.ads->ShowInterstitial();
  // The replacement has been asked for but not answered, and the closed ad is not shown a second
  // time.
  EXPECT_EQ(t.log.Count(LogLevel::Info, "Interstitial is not ready yet"), 1);
}

TEST(VideoAdsManager, AVideoThatFailsToOpenIsLoggedAndCanBeReplaced) {
  AdsRig t;
  auto ad = t.LoadRewarded();
  bool paid = false;
  t.ads->ShowRewardedVideo([&] { paid = true; });
  ad->FailToOpen("no window");
  t.Frames(1);
  EXPECT_EQ(t.log.Count(LogLevel::Error, "Rewarded ad failed to open full screen content with error : no window"), 1);
  // A video that never opened no longer counts as showing, so this load may replace it, unlike one
  // still on screen.
  t.ads->LoadAdIfNeeded();
  EXPECT_EQ(t.service->LoadsOf(AdKind::Rewarded), 2);
  EXPECT_FALSE(paid);
}

// The back key while a video covers the screen would close the popup waiting for the reward.
TEST(VideoAdsManager, TheBackKeyDoesNothingWhileAFullScreenVideoIsShown) {
  AdsRig t;
  auto* keys = t.engine.CreateGameObject("BackKey")->AddComponent<PressBackKeyController>();
  int closed = 0;
  keys->RegisterNewCallback(BackKeyHandler::FromFunction([&] { ++closed; }));
  auto press = [&] {
    // Press and release are both put in before the frame, so a single step sees a full tap and no
    // key stays down for the next press.
    t.engine.Service<Input>().InjectKey(Key::Escape, true);
    t.engine.Service<Input>().InjectKey(Key::Escape, false);
    t.Frames(1);
  };
  auto ad = t.LoadRewarded();
  bool paid = false;
  t.ads->ShowRewardedVideo([&] { paid = true; });
  EXPECT_TRUE(keys->coveredByFullScreenAd());
  press();
  t.Seconds(0.5);
  press();
  // Neither the tap right after the video began nor the one half a second later got through.
  EXPECT_EQ(closed, 0);
  ad->EarnReward();
  ad->Closed();
  // Reward and close are both waiting by now, and this one frame takes in both, so the payment and
  // the freed back key can be checked together.
  t.Frames(1);
  EXPECT_TRUE(paid);
  EXPECT_FALSE(keys->coveredByFullScreenAd());
  press();
  EXPECT_EQ(closed, 1);
  // An interstitial covers it the same way, and one that fails to open gives it back.
  auto interstitial = t.service->Answer(AdKind::Interstitial);
  // The interstitial was asked for together with the first video and left unanswered until now.
  t.Frames(1);
  ASSERT_TRUE(t.ads->IsInterstitialReady());
  t.ads->ShowInterstitial();
  t.Seconds(0.5);
  press();
  EXPECT_EQ(closed, 1);
  interstitial->FailToOpen("gone");
  t.Frames(1);
  press();
  EXPECT_EQ(closed, 2);
}

TEST(VideoAdsManager, ALaterManagerRemovesItself) {
  AdsRig t;
  auto* second = t.engine.CreateGameObject("again")->AddComponent<VideoAdsManager>();
  // The later manager's object is gone after this frame, so second must not be read again; the
  // check looks the object up by name instead.
  t.Frames(1);
  EXPECT_EQ(VideoAdsManager::instance(), t.ads);
  EXPECT_EQ(t.engine.Find("again"), nullptr);
  (void)second;
}

}  // namespace
}  // namespace fz
