// The lucky spinner: the wheel's geometry and draw, the player's spinner record, and the
// popup on the play screen (the free spin, the locked close while it turns, the pay-outs, the
// video spin only for its own video, the countdown, a wheel without slots).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PressBackKeyController.h"
#include "game/economy/PopupSpinnerController.h"
#include "game/economy/SpinnerWheel.h"
#include "game/machine/PlayScreenRig.h"
#include "support/FakeVideoAdsService.h"

namespace fz {
namespace {

using test::PlayScreenRig;
using Popup = PlayScreenMainUIController::Popup;

// Builds a slot from the three fields the draw and the pay-out tests care about; every other
// field, the stone kind among them, keeps the default of SpinnerSlotData.
SpinnerSlotData Slot(SpinnerSlotType type, int value, float weight) {
  SpinnerSlotData s;
  s.slotType = type;
  s.value = value;
  s.weight = weight;
  return s;
}

// Slots are centred on multiples of 360 / n, so with eight slots each is 45 degrees wide and slot
// 0 reaches 22.5 degrees to both sides of zero.
TEST(SpinnerWheel, TheSlotUnderThePointerAndTheStop) {
  struct Case {
    float angle;
    int n, slot;
  };
  // The boundary belongs to the next slot: 22.4 is still slot 0, 22.5 is slot 1, and 337.5 wraps
  // round to slot 0. Negative angles wrap first, so -30 counts as 330 and falls in slot 7. With
  // three slots, slot 2 covers 180 up to 300, which takes in 200.
  const Case cases[] = {{0, 8, 0},     {22.4f, 8, 0}, {22.5f, 8, 1}, {45, 8, 1},  {337.4f, 8, 7},
                        {337.5f, 8, 0}, {359.9f, 8, 0}, {-10, 8, 0}, {-30, 8, 7}, {200, 3, 2}, {5, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(SpinnerWheel::SlotAt(c.angle, c.n), c.slot) << c.angle << " of " << c.n;
  EXPECT_FLOAT_EQ(SpinnerWheel::StopAngle(3, 8, 0), 135);
  // Jitter is measured in slot widths, not degrees: 135 - 0.2 * 45 = 126.
  EXPECT_FLOAT_EQ(SpinnerWheel::StopAngle(3, 8, -0.2f), 126);
  // Jitter keeps the stop inside its slot.
  for (float j : {SpinnerWheel::kStopJitterMin, SpinnerWheel::kStopJitterMax})
    for (int p = 0; p < 8; ++p) EXPECT_EQ(SpinnerWheel::SlotAt(SpinnerWheel::StopAngle(p, 8, j) + (p == 0 && j < 0 ? 360 : 0), 8), p);
  // The distance is the way forward to the stop plus two whole turns, hence at least 720 and below
  // 1080. From 10 to a stop at -9 the way forward is 341 degrees, so the distance is 1061. A wheel
  // already standing on its stop still turns the full 720.
  for (float current : {0.0f, 10.0f, 135.0f, 300.0f, 359.9f})
    for (float stop : {-9.0f, 0.0f, 126.0f, 319.5f}) {
      const float d = SpinnerWheel::StopDistance(stop, current);
      EXPECT_GE(d, 720);
      EXPECT_LT(d, 1080);
      EXPECT_NEAR(std::fmod(current + d - stop, 360.0f), 0, 1e-3);
    }
  // A turn's excess is dropped.
  EXPECT_FLOAT_EQ(SpinnerWheel::Advance(350, 20), 0);
  EXPECT_FLOAT_EQ(SpinnerWheel::Advance(100, 20), 120);
  // The speed falls from the roll speed at the start of the stretch to the minimum at its end. The
  // minimum is what the wheel still has on its last step.
  EXPECT_FLOAT_EQ(SpinnerWheel::SlowingSpeed(0, 900), SpinnerWheel::kRollSpeed);
  EXPECT_FLOAT_EQ(SpinnerWheel::SlowingSpeed(900, 900), SpinnerWheel::kMinRollSpeed);
}

TEST(SpinnerWheel, TheDrawFollowsTheWeightsAndNeverFindsNothing) {
  // Cumulative weights are 1, 4 and 4: a roll up to 1 is slot 0, a roll up to 4 is slot 1, and
  // slot 2 has no share of its own. It stands last so that a roll past the end has a weightless
  // slot to pass over.
  const std::vector<SpinnerSlotData> slots{Slot(SpinnerSlotType::Gold, 50, 1), Slot(SpinnerSlotType::Diamond, 2, 3),
                                           Slot(SpinnerSlotType::Stone, 3, 0)};
  EXPECT_EQ(SpinnerWheel::DrawAt(slots, 0.5f), 0);
  EXPECT_EQ(SpinnerWheel::DrawAt(slots, 1.5f), 1);
  EXPECT_EQ(SpinnerWheel::DrawAt(slots, 4.0f), 1);
  EXPECT_EQ(SpinnerWheel::DrawAt(slots, 4.01f), 1);  // past the end: the last slot with weight
  // Without any weight the draw falls back on the first slot; -1 is kept for an empty list, so a
  // caller has to check for it before indexing.
  const std::vector<SpinnerSlotData> zeros{Slot(SpinnerSlotType::Gold, 1, 0), Slot(SpinnerSlotType::Gold, 2, 0)};
  EXPECT_EQ(SpinnerWheel::DrawAt(zeros, 0), 0);
  EXPECT_EQ(SpinnerWheel::DrawAt({}, 0), -1);
  Random random(5);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i) ++counts[SpinnerWheel::Draw(slots, random)];
  EXPECT_EQ(counts[2], 0);
  // Slot 1 holds 3 of the total weight of 4, so about 3000 of the 4000 draws are expected. The
  // seed is fixed, so the count is the same on each run.
  EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
}

TEST(SpinnerRecord, SavedSlotsThatNoLongerFitTheWheelAreDrawnAgain) {
  PlayScreenRig rig;
  // This test works on the record alone: the play screen is never opened, so nothing but the calls
  // below changes the data.
  SpinnerData& s = *rig.data().spinnerData;
  s.CheckAndResetData();
  const size_t n = rig.catalog->spinnerInfo.slotInfos.size();
  ASSERT_EQ(s.slotDatas.size(), n);
  // Imitates a save made for a wheel of another size. The counts and the flag are then set to
  // values a full reset would change, which tells a redraw of the slots apart from the start of a
  // new period.
  s.slotDatas.resize(3);
  s.spinnedCount = 1;
  s.spinnedVideoCount = 1;
  s.haveNewSpinVideo = false;
  s.CheckAndResetData();  // within the period
  EXPECT_EQ(s.slotDatas.size(), n);
  EXPECT_EQ(s.spinnedCount, 1);
  EXPECT_EQ(s.spinnedVideoCount, 1);
  EXPECT_FALSE(s.haveNewSpinVideo);
  std::vector<StoneType> stones;
  for (const SpinnerSlotData& slot : s.slotDatas)
    if (slot.slotType == SpinnerSlotType::Stone) {
      // A stone kind may stand on the wheel only once, also after a redraw.
      EXPECT_EQ(std::count(stones.begin(), stones.end(), slot.stoneType), 0);
      stones.push_back(slot.stoneType);
    }
  // Midnight gives back the free spin only; the period's end the video spin and new slots.
  rig.now.Set(rig.now.Now().Date().AddDays(1).AddSeconds(1));
  // Moving the last reset to the present leaves the change of date as the only reason for a reset,
  // so the video count must survive while the free count returns to 0.
  s.lastResetTime = rig.now.Now();
  s.CheckAndResetData();
  EXPECT_EQ(s.spinnedCount, 0);
  EXPECT_EQ(s.spinnedVideoCount, 1);
}

class SpinnerRig : public PlayScreenRig {
 public:
  // The fake is installed before a test calls Open(), so the play screen meets it from its first
  // frame. The platform takes ownership; the raw pointer is kept only to steer the fake.
  SpinnerRig() {
    auto fake = std::make_unique<test::FakeVideoAdsService>();
    service = fake.get();
    engine.Service<VideoAdsPlatform>().Install(AdsMode::Demo, std::move(fake));
  }
  // Looked up afresh on each call and null when no such object is found, so call it only after
  // OpenPopup().
  PopupSpinnerController* Popup() {
    GameObject* o = engine.Find("PopupSpinner");
    return o ? o->GetComponent<PopupSpinnerController>() : nullptr;
  }
  void OpenPopup() {
    // Popup:: still means the enum here although the class has a method of that name, because
    // lookup before :: skips functions.
    hud->OnPopupButtonClicked(Popup::Spinner);
    Frames(30);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(Popup(), nullptr);
  }
  void PressBack() {
    engine.Service<Input>().InjectKey(Key::Escape, true);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(2);
  }
  // The whole spin: speeding up, slowing down and the pay-out.
  void SpinToTheEnd() {
    // Gives up after 40 steps of half a second, so a wheel that never stops fails the caller's
    // next check instead of hanging the run. It may run up to half a second past the stop.
    for (int i = 0; i < 40 && Popup()->isRolling(); ++i) Seconds(0.5);
  }
  // The order matters: the service must be ready, then time has to pass for a video to be
  // requested, and only then is there a request to answer. Callers check the result, as it may be
  // null.
  std::shared_ptr<test::FakeAd> LoadVideo() {
    service->FinishInitializing();
    Seconds(2.5);
    auto ad = service->Answer(AdKind::Rewarded);
    Frames(1);
    return ad;
  }
  test::FakeVideoAdsService* service = nullptr;
};

TEST(Spinner, TheFreeSpinPaysTheSlotUnderThePointerOnceADay) {
  SpinnerRig rig;
  // Starting from zero lets the balance be compared with the slot's value directly.
  rig.data().SetGold(0);
  rig.data().SetDiamond(0);
  rig.Open();
  EXPECT_TRUE(rig.hud->btnFreeSpin->activeSelf());
  rig.OpenPopup();
  PopupSpinnerController* popup = rig.Popup();
  const auto& slots = rig.data().spinnerData->slotDatas;
  ASSERT_EQ(popup->rewardCells.size(), slots.size());
  EXPECT_EQ(popup->txtDesciption->text(), PopupSpinnerController::kSpinHint);
  EXPECT_FALSE(rig.data().spinnerData->haveNewSpinVideo);
  rig.Click(&popup->btnSpin->gameObject());
  EXPECT_TRUE(popup->isRolling());
  EXPECT_TRUE(popup->blockInteractionMask->activeSelf());
  EXPECT_EQ(popup->txtDesciption->text(), PopupSpinnerController::kSpinning);
  rig.Seconds(1);
  // Neither the close button nor the back key stops a turning wheel.
  popup->OnCloseClick();
  rig.PressBack();
  rig.Frames(30);
  EXPECT_TRUE(popup->isOpen());
  rig.SpinToTheEnd();
  EXPECT_FALSE(popup->isRolling());
  EXPECT_FALSE(popup->blockInteractionMask->activeSelf());
  // The paid slot is worked out from where the wheel really stands and then compared with both the
  // popup's position and its draw, so a wheel that shows one prize and pays another fails here.
  const int paid = SpinnerWheel::SlotAt(popup->angle(), static_cast<int>(slots.size()));
  EXPECT_EQ(popup->currentPosition, paid);
  EXPECT_EQ(popup->drawnSlot(), paid);  // this seed's stop lands on the slot it drew
  const SpinnerSlotData& slot = slots[static_cast<size_t>(paid)];
  // Only gold and diamonds are compared here; the other kinds are covered by the test that forces
  // each type in turn.
  if (slot.slotType == SpinnerSlotType::Gold) EXPECT_EQ(rig.data().Gold(), slot.value);
  if (slot.slotType == SpinnerSlotType::Diamond) EXPECT_EQ(rig.data().Diamond(), slot.value);
  EXPECT_EQ(rig.data().spinnerData->spinnedCount, 1);
  EXPECT_GT(rig.audio->CountPlayed("spinning"), 8);
  EXPECT_EQ(rig.audio->CountPlayed("congrats"), 1);
  EXPECT_NE(popup->txtDesciption->text().find("Congrats! You got"), std::string::npos);
  // The free spin is used: the video spin stands in its place, and a second free tap does nothing.
  EXPECT_FALSE(popup->btnSpin->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnVideoSpin->gameObject().activeSelf());
  // Calls the handler directly, since the button is hidden and a click could not reach it. The
  // handler itself has to refuse.
  popup->OnSpinClick();
  EXPECT_FALSE(popup->isRolling());
  popup->OnCloseClick();
  rig.Frames(30);
  EXPECT_FALSE(rig.hud->btnFreeSpin->activeSelf());
  // The next day it is back.
  rig.Clock(86400);
  rig.OpenPopup();
  EXPECT_EQ(rig.data().spinnerData->spinnedCount, 0);
  EXPECT_TRUE(popup->btnSpin->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnSpin->interactable());
}

TEST(Spinner, AVideoSpinStartsOnlyForItsOwnVideoThenTheCountdownRuns) {
  SpinnerRig rig;
  rig.Open();
  auto ad = rig.LoadVideo();
  ASSERT_TRUE(ad);
  // The first reset has to happen before the count is set; otherwise opening the popup could reset
  // the record and hand the free spin back.
  rig.data().spinnerData->CheckAndResetData();
  rig.data().spinnerData->spinnedCount = 1;  // the free spin is used
  rig.OpenPopup();
  PopupSpinnerController* popup = rig.Popup();
  EXPECT_FALSE(popup->btnSpin->gameObject().activeSelf());
  ASSERT_TRUE(popup->btnVideoSpin->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnVideoSpin->interactable());
  // Another feature's video reward is not a spin.
  VideoAdsManager::onAdRewarded().Invoke();
  rig.Frames(2);
  EXPECT_FALSE(popup->isRolling());
  rig.Click(&popup->btnVideoSpin->gameObject());
  popup->OnVideoSpinClick();  // asked twice: one video
  EXPECT_EQ(ad->shows, 1);
  // Showing the video is not enough: the wheel starts after the reward is earned and the video has
  // closed.
  EXPECT_FALSE(popup->isRolling());
  ad->EarnReward();
  ad->Closed();
  rig.Frames(2);
  EXPECT_TRUE(popup->isRolling());
  // The video spin is counted as the wheel starts. The overall count is checked after the stop and
  // includes both kinds: 1 free + 1 video = 2.
  EXPECT_EQ(rig.data().spinnerData->spinnedVideoCount, 1);
  rig.SpinToTheEnd();
  EXPECT_EQ(rig.data().spinnerData->spinnedCount, 2);
  rig.Seconds(3.5);  // the refresh after the pay-out
  EXPECT_TRUE(popup->btnSpin->gameObject().activeSelf());
  // With both spins used the ordinary button returns in place of the video one, but disabled,
  // while the countdown runs.
  EXPECT_FALSE(popup->btnSpin->interactable());
  EXPECT_EQ(popup->titleAnim->currentStateName(), "Countdown");
  const int64_t left = rig.data().spinnerData->nextResetTime().SecondsSince(rig.now.Now());
  EXPECT_EQ(popup->txtDesciption->text(), PopupSpinnerController::ComebackText(left));
  // The period ends: the video spin is back with new slots.
  rig.Clock(static_cast<double>(left) + 1);
  // Clock() moved the date without running frames; these frames let the open popup notice that the
  // period is over.
  rig.Seconds(1.5);
  EXPECT_EQ(rig.data().spinnerData->spinnedVideoCount, 0);
  EXPECT_TRUE(popup->btnVideoSpin->gameObject().activeSelf());
  EXPECT_EQ(popup->txtDesciption->text(), PopupSpinnerController::kSpinHint);
}

// Each kind of slot pays its own way; a star's gold has no flight and still shows.
TEST(Spinner, TheComebackTextKeepsItsHours) {
  struct Case { int64_t seconds; const char* text; };
  // Minutes are padded only once hours are shown: 65 gives 1m:05s, 3600 gives 1h:00m:00s. 26107 is
  // 7 * 3600 + 15 * 60 + 7.
  for (Case c : {Case{0, "Comeback In: 0m:00s"}, Case{65, "Comeback In: 1m:05s"}, Case{3599, "Comeback In: 59m:59s"},
                 Case{3600, "Comeback In: 1h:00m:00s"}, Case{26107, "Comeback In: 7h:15m:07s"},
                 Case{86399, "Comeback In: 23h:59m:59s"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(PopupSpinnerController::ComebackText(c.seconds), c.text);
  }
}

TEST(Spinner, EachKindOfSlotPaysWhatItShows) {
  for (SpinnerSlotType type : {SpinnerSlotType::Gold, SpinnerSlotType::Diamond, SpinnerSlotType::Stone,
                               SpinnerSlotType::Star, SpinnerSlotType::Boost}) {
    SCOPED_TRACE(static_cast<int>(type));
    SpinnerRig rig;
    rig.data().SetGold(10);
    rig.data().SetDiamond(1);
    // All slots get the same type and value before the screen opens, so the result does not depend
    // on which one is drawn. Changing the catalog after the slots are drawn would leave the old
    // ones in the record.
    for (SpinnerSlotInfo& s : rig.catalog->spinnerInfo.slotInfos) {
      s.slotType = type;
      s.value = 7;
    }
    rig.Open();
    rig.OpenPopup();
    PopupSpinnerController* popup = rig.Popup();
    rig.Click(&popup->btnSpin->gameObject());
    rig.SpinToTheEnd();
    const SpinnerInfo& info = rig.catalog->spinnerInfo;
    int stones = 0, boosts = 0;
    // Summed over all kinds, because a star's stones are random and may be spread.
    for (const auto& st : rig.data().stoneDatas) stones += st->quantity;
    for (const auto& b : rig.data().battleData->boostDatas) boosts += b->quantity;
    // The balance starts at 10, so a gold slot must give 17; a payment that overwrote the balance
    // would show up as 7.
    const int gold = 10 + (type == SpinnerSlotType::Gold ? 7 : type == SpinnerSlotType::Star ? info.starRewardGoldQuantity : 0);
    EXPECT_EQ(rig.data().Gold(), gold);
    EXPECT_EQ(rig.data().Diamond(), 1 + (type == SpinnerSlotType::Diamond ? 7 : 0));
    EXPECT_EQ(stones, type == SpinnerSlotType::Stone ? 7 : type == SpinnerSlotType::Star ? info.starRandomStoneQuantity : 0);
    // A boost slot pays a single boost and ignores its value of 7.
    EXPECT_EQ(boosts, type == SpinnerSlotType::Boost ? 1 : 0);
    EXPECT_EQ(popup->effectBoost->activeSelf(), type == SpinnerSlotType::Boost);
    EXPECT_EQ(popup->txtDesciption->text().rfind("Congrats! You got ", 0), 0u) << popup->txtDesciption->text();
    // The balance is already paid above; the figure on the screen gets time to catch up.
    rig.Seconds(1.5);
    EXPECT_EQ(rig.hud->txtGold->text(), std::to_string(gold));
  }
}

TEST(Spinner, AWheelWithoutSlotsCannotSpinAndANewShowingStartsUnmasked) {
  SpinnerRig rig;
  rig.catalog->spinnerInfo.slotInfos.clear();
  rig.Open();
  rig.OpenPopup();
  PopupSpinnerController* popup = rig.Popup();
  EXPECT_TRUE(popup->rewardCells.empty());
  EXPECT_FALSE(popup->btnSpin->interactable());
  popup->OnSpinClick();
  EXPECT_FALSE(popup->isRolling());

  SpinnerRig again;
  again.Open();
  again.OpenPopup();
  PopupSpinnerController* p = again.Popup();
  again.Click(&p->btnSpin->gameObject());
  ASSERT_TRUE(p->isRolling());
  p->gameObject().SetActive(false);  // the screen hid it mid-turn
  again.Frames(2);
  // Hiding the object skipped the normal end of the spin, so Show() has to clear both the rolling
  // state and the mask. A mask left on would keep the popup locked.
  p->Show();
  again.Frames(30);
  EXPECT_FALSE(p->isRolling());
  EXPECT_FALSE(p->blockInteractionMask->activeSelf());
}

}  // namespace
}  // namespace fz
