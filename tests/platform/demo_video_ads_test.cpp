// The desktop's house-ad service: loads after a delay, a card with a five-second countdown,
// a reward only for a video watched to the end, paid from another thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "platform/DemoAdPresenter.h"
#include "platform/DemoVideoAdsService.h"
#include "platform/VideoAdsPlatform.h"

namespace fz {
namespace {

// Turns each presenter call into a line of text, so a test can compare the whole course of a card
// at once. The opening line carries the ad kind and the starting count, a tick is the bare number,
// and closing is "close".
struct CardLog : DemoAdPresenter {
  std::vector<std::string> calls;
  void OpenCard(AdKind kind, int s) override {
    calls.push_back(std::string(kind == AdKind::Rewarded ? "open rewarded " : "open interstitial ") + std::to_string(s));
  }
  void SetSecondsLeft(int s) override { calls.push_back(std::to_string(s)); }
  void CloseCard() override { calls.push_back("close"); }
};

// Time passes here only through engine.Step, so delays and countdowns are exact in frames and no
// test sleeps. The clock is declared before the engine and the engine before the service, because
// each is constructed from the one above it.
class DemoAds : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame. 4.9 s is 294 frames, and a product that lands just
  // below 294 would lose a frame if it were merely cut off.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  // Loads one ad and lets the load answer; the events go to the log.
  std::shared_ptr<FullScreenAd> Loaded(AdKind kind) {
    std::shared_ptr<FullScreenAd> got;
    // The answer is written into a local by reference, so it has to arrive during the second
    // stepped below, while this function is still running.
    ads.Load(kind, "unit", ads.BuildRequest(), [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
      got = std::move(ad);
    });
    Seconds(1.0);
    if (!got) return nullptr;
    // Handlers are attached after the load and before any Show, so "opened" and "impression" can't
    // be missed.
    FullScreenAdEvents e;
    e.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
    e.onAdImpressionRecorded = [this] { events.push_back("impression"); };
    e.onAdPaid = [this](const AdValue& v) { events.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode); };
    e.onAdClicked = [this] { events.push_back("clicked"); };
    e.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
    e.onAdFullScreenContentFailed = [this](const AdError& err) { events.push_back("failed: " + err.ToString()); };
    got->SetEvents(e);
    return got;
  }
  void ShowRewarded(FullScreenAd& ad) {
    ad.Show([this] {
      // Runs on a thread other than the test's. The tests read the counter right after stepping,
      // so they rely on the reward being delivered by the time Step returns.
      ++rewards;
      rewardThread = std::this_thread::get_id();
    });
  }

  ManualTimeSource clock;
  Engine engine{clock};
  DemoVideoAdsService ads{engine};
  CardLog card;
  std::vector<std::string> events;
  int rewards = 0;
  // Empty until a reward has run. A default thread id would differ from the test's own id and let
  // the "other thread" check pass without any reward.
  std::optional<std::thread::id> rewardThread;
};

TEST_F(DemoAds, InitializingAndLoadingAnswerAfterTheirDelays) {
  bool inited = false;
  ads.Initialize([&] { inited = true; });
  std::shared_ptr<FullScreenAd> ad;
  std::optional<AdError> error;
  ads.Load(AdKind::Rewarded, "unit", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
    ad = std::move(a);
    error = std::move(e);
  });
  // Both requests start at time zero. The checks fall at 0.45 s, 0.55 s and 1.05 s, so
  // initializing must answer between the first two and the load between the last two.
  Seconds(0.45);
  EXPECT_FALSE(inited);
  Seconds(0.1);
  EXPECT_TRUE(inited);
  EXPECT_FALSE(ad);
  Seconds(0.5);
  ASSERT_TRUE(ad);
  EXPECT_FALSE(error);
  EXPECT_EQ(ad->kind(), AdKind::Rewarded);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_NE(ad->GetResponseInfo().find("unit"), std::string::npos);
}

// The failure comes through the same callback as a success, with a null ad and an error that has
// some text.
TEST_F(DemoAds, AnEmptyUnitIdFailsTheLoad) {
  std::shared_ptr<FullScreenAd> ad;
  std::optional<AdError> error;
  ads.Load(AdKind::Interstitial, "", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
    ad = std::move(a);
    error = std::move(e);
  });
  Seconds(1.0);
  EXPECT_FALSE(ad);
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->ToString().empty());
}

TEST_F(DemoAds, AVideoWatchedToTheEndPaysOnceFromAnotherThreadThenCloses) {
  // The other tests set no presenter, so the service has to count down and close without a card as
  // well.
  ads.SetPresenter(&card);
  auto ad = Loaded(AdKind::Rewarded);
  ASSERT_TRUE(ad);
  ShowRewarded(*ad);
  EXPECT_TRUE(ads.showing());
  EXPECT_EQ(ads.secondsLeft(), 5);
  EXPECT_FALSE(ad->CanShowAd());
  // 294 of the 300 frames have passed. The remaining 0.1 s still reads as 1 because the count
  // rounds up, and the next six frames finish the video.
  Seconds(4.9);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(ads.secondsLeft(), 1);
  Seconds(0.1);
  EXPECT_EQ(rewards, 1);
  ASSERT_TRUE(rewardThread);
  EXPECT_NE(*rewardThread, std::this_thread::get_id());
  EXPECT_FALSE(ads.showing());
  // Longer than another whole countdown, so a second payment or a repeated event would show up in
  // the checks below.
  Seconds(6);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 0 USD", "closed"}));
  // The 5 comes with the opening, and later numbers appear once per change rather than once per
  // frame. The 0 is sent before the card closes.
  EXPECT_EQ(card.calls, (std::vector<std::string>{"open rewarded 5", "4", "3", "2", "1", "0", "close"}));
}

TEST_F(DemoAds, EndingEarlyOrNotBeingRewardedPaysNothing) {
  struct Case {
    const char* name;
    AdKind kind;
    double watchSeconds;
    bool closeEarly;
  };
  const Case cases[] = {
      {"rewarded closed at once", AdKind::Rewarded, 0, true},
      {"rewarded closed a moment before the end", AdKind::Rewarded, 4.9, true},
      {"interstitial watched to the end", AdKind::Interstitial, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by the cases, so the log and the counter start afresh for each one.
    events.clear();
    rewards = 0;
    auto ad = Loaded(c.kind);
    ASSERT_TRUE(ad);
    // The interstitial gets a reward callback too, which makes the last case prove that the ad
    // kind, and not a missing callback, withholds the reward.
    ShowRewarded(*ad);
    Seconds(c.watchSeconds);
    if (c.closeEarly) ads.CloseClicked();
    EXPECT_FALSE(ads.showing());
    Seconds(6);
    EXPECT_EQ(rewards, 0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "closed");
  }
}

TEST_F(DemoAds, AnAdShowsOnceAndNotOverAnother) {
  auto first = Loaded(AdKind::Rewarded);
  auto second = Loaded(AdKind::Interstitial);
  ASSERT_TRUE(first && second);
  ShowRewarded(*first);
  EXPECT_FALSE(second->CanShowAd());
  second->Show();
  // A search limited to position 0 is a prefix test. No frame is stepped in between, so the
  // refusal has to be reported within Show itself.
  EXPECT_EQ(events.back().rfind("failed: ", 0), 0u);
  ads.CardClicked();
  EXPECT_EQ(events.back(), "clicked");
  ads.CloseClicked();
  EXPECT_FALSE(first->CanShowAd());
  // The refused Show did not use up the second ad: it may be shown once the first has closed,
  // until Destroy ends it.
  EXPECT_TRUE(second->CanShowAd());
  second->Destroy();
  EXPECT_FALSE(second->CanShowAd());
}

TEST_F(DemoAds, AnAdOutlivingItsServiceCannotShow) {
  std::shared_ptr<FullScreenAd> ad;
  {
    // The service dies at the end of this scope while the engine and the loaded ad live on.
    DemoVideoAdsService gone(engine);
    gone.Load(AdKind::Rewarded, "unit", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
    Seconds(1.0);
  }
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->CanShowAd());
  ad->Show([this] { ++rewards; });
  // 400 frames are about 6.7 s, more than the five-second countdown, so a reward still pending
  // would have been paid by now.
  Frames(400);
  EXPECT_EQ(rewards, 0);
}

TEST(VideoAdsModes, ModeNamesOfTheCommandLine) {
  struct Case {
    const char* name;
    std::optional<AdsMode> mode;
  };
  const Case cases[] = {{"off", AdsMode::Off}, {"demo", AdsMode::Demo}, {"instant", AdsMode::Instant},
                        {"Demo", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VideoAdsPlatform::ParseMode(c.name), c.mode);
    // A known name must survive the round trip through the enum. Matching is case-sensitive, so
    // "Demo" is as unknown as the empty string.
    if (c.mode) {
      EXPECT_STREQ(VideoAdsPlatform::NameOf(*c.mode), c.name);
    }
  }
}

TEST(VideoAdsModes, OnlyTheDemoModeHasAService) {
  ManualTimeSource clock;
  Engine engine{clock};
  auto& p = engine.Service<VideoAdsPlatform>();
  EXPECT_EQ(p.mode(), AdsMode::Off);
  EXPECT_EQ(p.service(), nullptr);
  p.Install(AdsMode::Demo);
  // The cast checks the concrete type, since a plain null check would accept another kind of
  // service. Installing Instant afterwards must take this service away again.
  EXPECT_NE(dynamic_cast<DemoVideoAdsService*>(p.service()), nullptr);
  p.Install(AdsMode::Instant);
  EXPECT_EQ(p.service(), nullptr);
  EXPECT_TRUE(p.developmentEnvironment());
}

}  // namespace
}  // namespace fz
