// Consent before ads: the step after the ads service starts (or at once without one), each
// answer of the consent service, a form that waits for the first ad with the ad following
// the answer, a decline that stops the ads, and an answer kept for the next run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/Paths.h"
#include "game/services/ConsentManager.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ConsentFormPresenter.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingConsentService.h"
#include "platform/VideoAdsPlatform.h"
#include "support/FakeVideoAdsService.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

using test::FakeAd;
using test::FakeVideoAdsService;

// Runs the consent step beside the ads manager, over a fake ads service and by default a recording
// consent service, and checks which forms and ads show and in what order. ConsentRig installs the
// ads service before it creates the ads manager; StartConsent then adds the consent manager, and
// StartAds brings the ads up and answers the first loads. The ads service's start and its loads
// need a frame to reach the game, while a form's dismissal acts within the call. The results are
// static flags that outlive a rig, so tests with several runs reset them in between.
class ConsentRig {
 public:
  // files: the run keeps its settings there and uses the desktop's own consent service.
  explicit ConsentRig(AdsMode mode = AdsMode::Demo, const Paths* files = nullptr) {
    // Comes before the managers are created, so they start on the platform that reads and writes
    // these files.
    if (files) PlatformServices::InstallHeadless(engine, *files);
    auto fake = std::make_unique<FakeVideoAdsService>();
    // The raw pointer is taken before the fake is moved into the platform. In the other modes the
    // fake is not handed over and dies with this constructor, so service stays null and StartAds
    // must not be called.
    if (mode == AdsMode::Demo) service = fake.get();
    engine.Service<VideoAdsPlatform>().Install(mode, mode == AdsMode::Demo ? std::move(fake) : nullptr);
    ads = engine.CreateGameObject("VideoAdsManager")->AddComponent<VideoAdsManager>();
  }
  void StartConsent() { consent = engine.CreateGameObject("ConsentManager")->AddComponent<ConsentManager>(); }
  RecordingConsentService& recorded() { return *engine.Service<PlatformServices>().recordedConsent(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Adding 0.5 before the cast rounds to the nearest frame, so a product a hair under a whole
  // number does not lose one: 5 s gives 300.5, cut to 300 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // The ads service reports it started, and the first loads are answered.
  std::shared_ptr<FakeAd> StartAds() {
    service->FinishInitializing();
    Frames(1);
    // The loads are asked for only after this delay; answering earlier would find no request to
    // answer.
    Seconds(VideoAdsManager::kFirstLoadDelay);
    auto ad = service->Answer(AdKind::Rewarded);
    // The interstitial is answered too but not returned; tests reach it through the manager's
    // _interstitialAd.
    service->Answer(AdKind::Interstitial);
    Frames(1);
    return ad;
  }

  ManualTimeSource clock;
  Engine engine{clock};
  FakeVideoAdsService* service = nullptr;
  VideoAdsManager* ads = nullptr;
  ConsentManager* consent = nullptr;
};

// Each row sets the consent service's replies, runs the step to its end and compares the forms
// shown and the outcome. Success means consent obtained earlier or a shown form closed without an
// error; a player who needs no form still ends the step without success.
TEST(ConsentManager, EndsTheStepAsTheConsentServiceAnswers) {
  struct Case {
    const char* name;
    ConsentStatus status;
    bool formAvailable;
    bool updateFails;
    bool loadFails;
    std::optional<ConsentError> dismissedWith;  // the shown form's end
    int formsShown;
    bool success;
  };
  const ConsentError closed{2, "closed"};
  const Case cases[] = {
      {"obtained before: never asked", ConsentStatus::Obtained, true, false, false, std::nullopt, 0, true},
      {"not required, no form", ConsentStatus::NotRequired, false, false, false, std::nullopt, 0, false},
      {"not required: a form is loaded, not shown", ConsentStatus::NotRequired, true, false, false, std::nullopt, 0,
       false},
      {"the update fails", ConsentStatus::Required, true, true, false, std::nullopt, 0, false},
      {"the form fails to load", ConsentStatus::Required, true, false, true, std::nullopt, 0, false},
      {"required: completed", ConsentStatus::Required, true, false, false, std::nullopt, 1, true},
      {"required: closed with an error", ConsentStatus::Required, true, false, false, closed, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameStatics::ResetForTest();
    ConsentRig t;
    RecordingConsentService& s = t.recorded();
    s.status = c.status;
    s.formAvailable = c.formAvailable;
    if (c.updateFails) s.updateError = ConsentError{1, "offline"};
    if (c.loadFails) s.loadError = ConsentError{3, "no form"};
    t.engine.time().SetTimeScale(0);  // a paused game still shows the form
    t.StartConsent();
    t.service->FinishInitializing();
    // The first loads are two seconds away, so the whole step, from request to shown form, runs
    // here without any ad.
    t.Frames(2);
    ASSERT_EQ(s.requests.size(), 1u);
    EXPECT_FALSE(s.requests[0].tagForUnderAgeOfConsent);
    EXPECT_FALSE(s.requests[0].debugGeographyEnabled);
    EXPECT_TRUE(s.requests[0].testDeviceHashedIds.empty());
    int shown = 0;
    // Loaded forms are counted by their shows, not by their number: one of the not-required rows
    // loads a form and must still come to 0.
    for (auto& f : s.forms) shown += f->shows;
    EXPECT_EQ(shown, c.formsShown);
    if (c.formsShown) {
      EXPECT_TRUE(ConsentManager::isShowingConsentForm());
      EXPECT_FALSE(ConsentManager::didAskForConsent());
      // The scale was set to 0 above, so 1 means the game's time was running again by the time the
      // form was up.
      EXPECT_FLOAT_EQ(t.engine.time().timeScale(), 1);
      s.lastForm()->Dismiss(c.dismissedWith);
    }
    EXPECT_FALSE(ConsentManager::isShowingConsentForm());
    // Asked is true for every row, failures included, since it marks the end of the step; what
    // came of it is told only by the success flag.
    EXPECT_TRUE(ConsentManager::didAskForConsent());
    EXPECT_EQ(ConsentManager::didAskForConsentSuccess(), c.success);
  }
}

TEST(ConsentManager, WaitsForTheAdsServiceToStartAndWithoutOneEndsAtOnce) {
  {
    ConsentRig t;
    t.StartConsent();
    // 300 frames without a request: the step does not give up on a late ads service within that
    // time.
    t.Seconds(5);
    EXPECT_TRUE(t.recorded().requests.empty());
    EXPECT_FALSE(ConsentManager::didAskForConsent());
    t.service->FinishInitializing();
    EXPECT_TRUE(t.recorded().requests.empty());  // the start reaches the game on the main thread
    t.Frames(2);
    EXPECT_EQ(t.recorded().requests.size(), 1u);
    EXPECT_TRUE(ConsentManager::didAskForConsent());
  }
  for (AdsMode mode : {AdsMode::Off, AdsMode::Instant}) {
    SCOPED_TRACE(VideoAdsPlatform::NameOf(mode));
    GameStatics::ResetForTest();
    ConsentRig t(mode);
    // A form is required and available, so any approach to the consent service would leave a
    // request or a load behind; the zeros below rule that out.
    t.recorded().status = ConsentStatus::Required;
    t.recorded().formAvailable = true;
    t.StartConsent();
    t.Frames(1);
    // Waiting for a service that will never start would keep the step open for good.
    EXPECT_TRUE(ConsentManager::didAskForConsent());
    EXPECT_FALSE(ConsentManager::didAskForConsentSuccess());
    EXPECT_TRUE(t.recorded().requests.empty());
    EXPECT_EQ(t.recorded().formLoads, 0);
    // Ending without an answer is not a decline, although the success flag is false in both
    // situations.
    EXPECT_FALSE(ConsentManager::AdsDeclined(t.engine));
  }
}

// Starts each test with a form loaded but held back for the first ad, and with a rewarded video
// and an interstitial ready. The consent service's replies are set before StartConsent so that its
// request already meets them.
class FirstAd : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingConsentService& s = t.recorded();
    s.status = ConsentStatus::Required;
    s.formAvailable = true;
    s.waitsForFirstAd = true;
    t.StartConsent();
    video = t.StartAds();
    ASSERT_NE(video, nullptr);
  }
  ConsentRig t;
  std::shared_ptr<FakeAd> video;
  int paid = 0;
};

TEST_F(FirstAd, TheFormWaitsForTheFirstAdWhichShowsOnceItIsAnswered) {
  RecordingConsentService& s = t.recorded();
  ASSERT_EQ(s.formLoads, 1);
  EXPECT_EQ(s.lastForm()->shows, 0);
  EXPECT_TRUE(t.consent->formWaiting());
  EXPECT_FALSE(ConsentManager::didAskForConsent());
  ASSERT_TRUE(t.ads->IsRewardedVideoReady());

  t.ads->ShowRewardedVideo([this] { ++paid; });
  EXPECT_EQ(s.lastForm()->shows, 1);
  EXPECT_EQ(video->shows, 0);
  // The feature waiting for the video sees it as on screen until the answer.
  EXPECT_TRUE(t.ads->IsRewardedVideoOnScreen());
  // Adds 10 instead of 1, so the final count of 1 shows that the first callback ran once and this
  // one never did.
  t.ads->ShowRewardedVideo([this] { paid += 10; });  // a second tap starts nothing more
  EXPECT_EQ(s.lastForm()->shows, 1);

  // Set before Dismiss, which runs the manager's handling at once; the checks after it follow
  // without a frame.
  s.status = ConsentStatus::Obtained;
  s.lastForm()->Dismiss();
  EXPECT_TRUE(ConsentManager::didAskForConsentSuccess());
  EXPECT_EQ(video->shows, 1);
  video->EarnReward();
  // The reward, unlike the form's answer, is handed over through the main thread and needs a
  // frame.
  t.Frames(1);
  EXPECT_EQ(paid, 1);

  // Asked once: the next ads show at once.
  std::shared_ptr<FakeAd> interstitial = std::dynamic_pointer_cast<FakeAd>(t.ads->_interstitialAd);
  ASSERT_NE(interstitial, nullptr);
  t.ads->ShowInterstitial();
  EXPECT_EQ(interstitial->shows, 1);
  EXPECT_EQ(s.formLoads, 1);
}

TEST_F(FirstAd, AnInterstitialAlsoWaitsForTheAnswer) {
  RecordingConsentService& s = t.recorded();
  auto interstitial = std::dynamic_pointer_cast<FakeAd>(t.ads->_interstitialAd);
  ASSERT_NE(interstitial, nullptr);
  t.ads->ShowInterstitial();
  EXPECT_EQ(interstitial->shows, 0);
  EXPECT_EQ(s.lastForm()->shows, 1);
  s.status = ConsentStatus::Obtained;
  s.lastForm()->Dismiss();
  // The held interstitial opens inside the Dismiss call, with no frame run in between.
  EXPECT_EQ(interstitial->shows, 1);
}

TEST_F(FirstAd, DeclinedAdsAreNeitherShownNorLoadedAgain) {
  RecordingConsentService& s = t.recorded();
  t.ads->ShowRewardedVideo([this] { ++paid; });
  s.status = ConsentStatus::Obtained;
  // The status says only that an answer was given; declined says which one, and both are set for a
  // refusal.
  s.declined = true;
  s.lastForm()->Dismiss();
  EXPECT_EQ(video->shows, 0);
  EXPECT_TRUE(video->destroyed);
  EXPECT_FALSE(t.ads->IsRewardedVideoOnScreen());
  EXPECT_FALSE(t.ads->IsRewardedVideoReady());
  EXPECT_FALSE(t.ads->IsInterstitialReady());
  // Counted after the decline. Two whole reload intervals and a direct load call follow, so both
  // the timed and the asked-for path must leave the number alone.
  const size_t loads = t.service->requests.size();
  t.Seconds(VideoAdsManager::kReloadInterval * 2);
  t.ads->LoadAdIfNeeded();
  EXPECT_EQ(t.service->requests.size(), loads);
  EXPECT_EQ(paid, 0);

  // Changed back from the settings: the ads come again.
  s.declined = false;
  t.consent->LoadConsentForm(true);
  s.lastForm()->Dismiss();
  // No frame runs after the form closes, so the new loads are asked for as part of handling the
  // changed answer.
  EXPECT_GT(t.service->requests.size(), loads);
}

TEST_F(FirstAd, AnUnansweredFormPlaysNoAdAndTheNextAdAsksAgain) {
  RecordingConsentService& s = t.recorded();
  t.ads->ShowRewardedVideo([this] { ++paid; });
  // An error ends the step but leaves the question open: the video is dropped rather than shown
  // later, and the manager may ask again.
  s.lastForm()->Dismiss(ConsentError{2, "closed without an answer"});
  EXPECT_TRUE(ConsentManager::didAskForConsent());
  EXPECT_FALSE(ConsentManager::didAskForConsentSuccess());
  EXPECT_EQ(video->shows, 0);
  EXPECT_FALSE(t.ads->IsRewardedVideoOnScreen());

  t.ads->ShowRewardedVideo([this] { ++paid; });
  // The second tap loads a fresh form, the second load in all, and shows it within the same call.
  EXPECT_EQ(s.formLoads, 2);
  ASSERT_EQ(s.lastForm()->shows, 1);
  s.status = ConsentStatus::Obtained;
  s.lastForm()->Dismiss();
  EXPECT_EQ(video->shows, 1);
  EXPECT_TRUE(ConsentManager::didAskForConsentSuccess());
}

// The game's dialog, answered by the test.
struct Dialog : ConsentFormPresenter {
  void OpenConsentForm(std::function<void(ConsentAnswer)> onAnswered) override {
    ++opened;
    // Kept instead of called, so the test decides when the player answers.
    answer = std::move(onAnswered);
  }
  int opened = 0;
  std::function<void(ConsentAnswer)> answer;
};

TEST(ConsentManager, TheDesktopAsksOnceAndTheNextRunShowsItsFirstAdAtOnce) {
  test::TempDir dir;
  Paths files{dir.path(), dir.path(), dir.path(), dir.path()};
  {
    ConsentRig t(AdsMode::Demo, &files);
    Dialog dialog;
    t.engine.Service<PlatformServices>().consent().SetFormPresenter(&dialog);
    t.StartConsent();
    auto video = t.StartAds();
    EXPECT_EQ(dialog.opened, 0);
    t.ads->ShowRewardedVideo();
    ASSERT_EQ(dialog.opened, 1);
    dialog.answer(ConsentAnswer::Allowed);
    EXPECT_EQ(video->shows, 1);
    // The dialog is declared after the rig and so destroyed before it; clearing the presenter
    // keeps the consent service from pointing at a dead dialog while the rig is taken down.
    t.engine.Service<PlatformServices>().consent().SetFormPresenter(nullptr);
  }
  // Clears what a new process would not have, so only the files in the shared directory carry the
  // answer over.
  GameStatics::ResetForTest();
  ConsentRig t(AdsMode::Demo, &files);
  Dialog dialog;
  t.engine.Service<PlatformServices>().consent().SetFormPresenter(&dialog);
  t.StartConsent();
  auto video = t.StartAds();
  // The step has ended before any ad was asked for, because the kept answer needs no form.
  EXPECT_TRUE(ConsentManager::didAskForConsent());
  EXPECT_TRUE(ConsentManager::didAskForConsentSuccess());
  t.ads->ShowRewardedVideo();
  EXPECT_EQ(dialog.opened, 0);
  EXPECT_EQ(video->shows, 1);
  t.engine.Service<PlatformServices>().consent().SetFormPresenter(nullptr);
}

TEST(ConsentManager, ALaterManagerRemovesItselfAndTheFirstAsksOnce) {
  ConsentRig t;
  t.StartConsent();
  // Saved first, because the second StartConsent overwrites t.consent with the later manager.
  ConsentManager* first = t.consent;
  t.StartConsent();
  t.Frames(1);
  EXPECT_EQ(ConsentManager::instance(), first);
  t.service->FinishInitializing();
  t.Frames(2);
  EXPECT_EQ(t.recorded().requests.size(), 1u);
}

}  // namespace
}  // namespace fz
