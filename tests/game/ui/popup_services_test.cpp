// The consent dialog, the rating prompt and the privacy page as a player meets them: each way
// out of the dialog answers once after it has hidden; the prompt waits for the battle's
// reward popup, and each of its buttons keeps its answer; the privacy switch keeps the choice
// and the page says nothing leaves the computer; "Ad choices" asks again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/ConsentManager.h"
#include "game/services/RateUsManager.h"
#include "game/ui/PopupConsentController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPrivacyController.h"
#include "game/ui/PopupRateUsController.h"
#include "game/ui/PopupRewardController.h"
#include "game/ui/PopupRig.h"
#include "game/ui/SharedPopups.h"
#include "platform/RecordingConsentService.h"
#include "platform/RecordingLinkOpener.h"

namespace fz {
namespace {

using test::PopupRig;

// Drives the consent dialog, the rating prompt and the privacy page with taps, the back key and
// stepped time, then reads the outcome from callbacks, the settings store and the recording
// platform services. The consent tests install their dialog on a plain popup rig, while the other
// two groups extend that rig with the manager their flow depends on. Loops over the ways out reset
// the game's statics and build a new rig on each pass, so one answer cannot colour the next.
// Answers arrive after a popup has hidden, so time is stepped between an action and its check.
TEST(ConsentDialog, EachWayOutClosesItFirstAndThenAnswersOnce) {
  struct Case {
    const char* way;  // a button, or "" for the back key
    ConsentAnswer answer;
  };
  for (Case c : {Case{"btnAllow", ConsentAnswer::Allowed}, Case{"btnDecline", ConsentAnswer::Declined},
                 Case{"", ConsentAnswer::Dismissed}}) {
    SCOPED_TRACE(*c.way ? c.way : "back key");
    // Must come before the rig is built, so the new engine does not start with statics left by the
    // previous pass.
    GameStatics::ResetForTest();
    PopupRig t;
    PopupConsentController* dialog = PopupConsentController::Install(t.engine);
    ASSERT_NE(dialog, nullptr);
    // Installing twice on one engine hands back the existing dialog and does not build a second.
    EXPECT_EQ(PopupConsentController::Install(t.engine), dialog);
    t.Frames(1);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    // Over every notice and the blocking mask, under the video card.
    Canvas* canvas = dialog->gameObject().GetComponent<Canvas>();
    EXPECT_GT(canvas->sortingOrder(), PopupNoticeController::kTopSortingOrder);
    EXPECT_LT(canvas->sortingOrder(), 32000);

    std::vector<std::string> heard;
    dialog->OpenConsentForm([&](ConsentAnswer a) {
      // Adds " open" to the answer's number if the dialog is still active when the answer arrives.
      // The expected text is the bare number, so answering before hiding fails the comparison
      // below.
      heard.push_back(std::to_string(static_cast<int>(a)) + (dialog->gameObject().activeSelf() ? " open" : ""));
    });
    t.Seconds(0.5);
    EXPECT_EQ(t.backKeys(), 1u);
    if (*c.way) {
      t.Tap(c.way);
      // The second tap lands while the dialog is closing and must not produce a second answer.
      t.Tap(c.way);
    } else {
      t.BackKey();
    }
    t.Seconds(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{std::to_string(static_cast<int>(c.answer))});
    EXPECT_EQ(t.backKeys(), 0u);
  }
}

TEST(ConsentDialog, AQuestionStillOpenWhenAskedAgainIsAnsweredUnanswered) {
  PopupRig t;
  PopupConsentController* dialog = PopupConsentController::Install(t.engine);
  std::vector<ConsentAnswer> first, second;
  dialog->OpenConsentForm([&](ConsentAnswer a) { first.push_back(a); });
  t.Seconds(0.5);
  // Asking again while the first question is open ends that one as Dismissed, so its caller is not
  // left waiting. The dialog then belongs to the second caller.
  dialog->OpenConsentForm([&](ConsentAnswer a) { second.push_back(a); });
  t.Seconds(0.5);
  EXPECT_EQ(first, std::vector<ConsentAnswer>{ConsentAnswer::Dismissed});
  t.Tap("btnAllow");
  t.Seconds(0.5);
  EXPECT_EQ(second, std::vector<ConsentAnswer>{ConsentAnswer::Allowed});
  // The tap on Allow must reach the second caller alone; the first keeps its single answer.
  EXPECT_EQ(first.size(), 1u);
}

class PromptRig : public PopupRig {
 public:
  PromptRig() {
    std::string error;
    EXPECT_TRUE(SharedPopups::Create(engine, &error)) << error;
    prompt = PopupRateUsController::Install(engine);
    rate = engine.CreateGameObject("RateUsManager")->AddComponent<RateUsManager>();
    rate->androidBundleIdentifier = "com.fuzzlet.game";
    engine.Service<PlatformServices>().recordedLinks()->storeLinksLead = true;
    // Written before the manager's first frame. The cases below read the same key back to see what
    // each answer left in it.
    settings().SetInt(RateUsManager::kNumberOfLevelPlayed, 10);
    Frames(1);
  }
  SettingsStore& settings() { return engine.Service<PlatformServices>().settings(); }
  // A key that was not written reads as 0, so a refusal count of 0 also covers an answer that
  // stored nothing.
  int Stored(const char* key) { return settings().GetInt(key, 0); }
  std::vector<std::string>& links() { return engine.Service<PlatformServices>().recordedLinks()->opened; }
  bool open() const { return prompt->gameObject().activeSelf(); }

  PopupRateUsController* prompt = nullptr;
  RateUsManager* rate = nullptr;
};

TEST(RatePrompt, ComesAfterTheRewardPopupHasGoneAndEachButtonKeepsItsAnswer) {
  struct Case {
    const char* way;  // "" for the back key
    int count;
    int refusals;
    size_t links;
  };
  // Later sets the level count back to 0 and adds a refusal. Rate and Never both leave -1 and no
  // refusal, and Rate alone opens a link.
  const Case cases[] = {
      {"btnRate", -1, 0, 1},
      {"btnLater", 0, 1, 0},
      {"btnNever", -1, 0, 0},
      {"", 0, 1, 0},  // the back key is Later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.way ? c.way : "back key");
    GameStatics::ResetForTest();
    PromptRig t;
    PopupRewardController* reward = PopupRewardController::Instance(t.engine);
    // The last false is hideOnOkay. It does not matter to the prompt here, because the test closes
    // the popup itself with Hide.
    reward->Show(0, "battle/win", "Battle Pack x1", "YOU WIN!", "Open", false, false);
    t.Seconds(0.5);
    // The prompt is requested while the reward popup is open. It must stay hidden for the whole
    // second that follows, and appear after Hide without being requested again.
    t.rate->CheckIfPromptRateDialogue();
    t.Seconds(1);
    EXPECT_FALSE(t.open());
    reward->Hide();  // as the battle's payout does
    t.Seconds(1);
    ASSERT_TRUE(t.open());
    if (*c.way) {
      t.Tap(c.way);
      t.Tap("btnLater");  // too late: the prompt is on its way out
    } else {
      t.BackKey();
    }
    t.Seconds(0.5);
    EXPECT_FALSE(t.open());
    EXPECT_EQ(t.Stored(RateUsManager::kNumberOfLevelPlayed), c.count);
    EXPECT_EQ(t.Stored(RateUsManager::kNumberOfTimePlayerRefused), c.refusals);
    // A fatal check, because the next line reads the first link and must not do so on an empty
    // list when one is expected.
    ASSERT_EQ(t.links().size(), c.links);
    if (c.links) EXPECT_EQ(t.links()[0], "market://details?id=com.fuzzlet.game");
    EXPECT_EQ(t.backKeys(), 0u);
  }
}

class PrivacyRig : public PopupRig {
 public:
  explicit PrivacyRig(AdsMode mode) : PopupRig(mode) {
    std::string error;
    EXPECT_TRUE(SharedPopups::Create(engine, &error)) << error;
    auto& consent = *engine.Service<PlatformServices>().recordedConsent();
    // The consent state is set before the ConsentManager exists, so the manager finds a required,
    // available form that waits for the first ad from its very first frame.
    consent.status = ConsentStatus::Required;
    consent.formAvailable = true;
    consent.waitsForFirstAd = true;
    engine.CreateGameObject("ConsentManager")->AddComponent<ConsentManager>();
    page = engine.Service<Layouts>().BuildWith<PopupPrivacyController>(PopupPrivacyController::kLayout, nullptr, &error);
    EXPECT_NE(page, nullptr) << error;
    // The ads object can be null, depending on the mode, so it is checked before use.
    if (ads) ads->FinishInitializing();
    Frames(2);
    page->Show();
    Seconds(0.5);
  }
  RecordingConsentService& consent() { return *engine.Service<PlatformServices>().recordedConsent(); }
  PopupPrivacyController* page = nullptr;
};

TEST(PrivacyPage, TheSwitchKeepsTheChoiceAndThePageSaysNothingLeavesTheComputer) {
  PrivacyRig t(AdsMode::Demo);
  EXPECT_NE(t.page->txtAnalyticsNote->text().find("Nothing is sent anywhere"), std::string::npos);
  EXPECT_EQ(t.page->txtAnalyticsLabel->text(), "Share play statistics");
  // With nothing stored the switch starts off: sharing statistics has to be chosen.
  EXPECT_FALSE(t.page->toggleAnalytics->isOn());
  t.Tap("toggleAnalytics");
  EXPECT_TRUE(AnalyticsInit::OptedIn(t.engine));
  EXPECT_EQ(t.engine.Service<PlatformServices>().settings().GetInt(AnalyticsInit::kOptInSetting), 1);
  t.Tap("toggleAnalytics");
  EXPECT_FALSE(AnalyticsInit::OptedIn(t.engine));

  // Shown again, the switch reads the stored choice.
  AnalyticsInit::SetOptedIn(t.engine, true);
  // The setting was just changed without touching the page, whose switch is still off from the
  // last tap. If it is on after reopening, Show has read the stored value.
  t.page->OnCloseClicked();
  t.Seconds(0.5);
  t.page->Show();
  t.Seconds(0.5);
  EXPECT_TRUE(t.page->toggleAnalytics->isOn());
}

TEST(PrivacyPage, AdChoicesAsksAgainAndThePageFollowsTheAnswer) {
  PrivacyRig t(AdsMode::Demo);
  EXPECT_EQ(t.page->txtAdsState->text(), PopupPrivacyController::kAdsNotAskedText);
  ASSERT_TRUE(t.page->btnAdChoices->gameObject().activeSelf());
  t.Tap("btnAdChoices");
  ASSERT_NE(t.consent().lastForm(), nullptr);
  EXPECT_EQ(t.consent().lastForm()->shows, 1);
  t.Tap("btnAdChoices");  // one dialog at a time
  // The first tap adds one load to the earlier one. A second tap that got through would make it 3.
  EXPECT_EQ(t.consent().formLoads, 2);  // the first was loaded for the first ad
  // The new status and the refusal are set before Dismiss, so the page finds both when it
  // refreshes after the form has closed.
  t.consent().status = ConsentStatus::Obtained;
  t.consent().declined = true;
  t.consent().lastForm()->Dismiss();
  t.Frames(2);
  EXPECT_EQ(t.page->txtAdsState->text(), PopupPrivacyController::kAdsDeclinedText);
}

TEST(PrivacyPage, WithoutVideosThereAreNoAdChoices) {
  PrivacyRig t(AdsMode::Off);
  EXPECT_EQ(t.page->txtAdsState->text(), PopupPrivacyController::kNoAdsText);
  // With ads off the button is hidden altogether, not just disabled, and the back key still closes
  // the page.
  EXPECT_FALSE(t.page->btnAdChoices->gameObject().activeSelf());
  t.BackKey();
  EXPECT_FALSE(t.page->gameObject().activeSelf());
}

}  // namespace
}  // namespace fz
