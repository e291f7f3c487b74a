// The daily missions: what a row shows and what a claim pays, the day's list from the shipped
// templates, and the mission popup on the play screen (rows, claims with their reward, the
// badge and the completion notice).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/MissionListController.h"
#include "game/economy/MissionListItemController.h"
#include "game/economy/MissionRules.h"
#include "game/economy/PopupMissionController.h"
#include "game/economy/ProgressBarController.h"
#include "game/machine/PlayScreenRig.h"
#include "game/ui/PopupRewardController.h"

namespace fz {
namespace {

using test::PlayScreenRig;
using Popup = PlayScreenMainUIController::Popup;

// The rules are first called directly on missions built by hand, then the generated list is
// compared with the catalog over several days, and last the popup is driven by clicks. This helper
// makes each hand-built mission with a reward object of its own. MissionRig puts such a list into
// the player data before the screen opens, so the popup and the HUD work from known progress. A
// claim changes the player data at once, while the top bar follows only after the reward's flight,
// so the popup tests check the two at different moments.
std::shared_ptr<MissionDetail> Mission(MissionType type, int current, int target, ItemData reward, bool received = false) {
  auto m = std::make_shared<MissionDetail>();
  m->type = type;
  m->currentValue = current;
  m->valueTarget = target;
  m->reward = std::make_shared<ItemData>(reward);
  m->isReceived = received;
  return m;
}

TEST(MissionRules, TheDescriptionTakesTheTargetOnlyForTheLiteralSlot) {
  struct Case {
    const char* text;
    int target;
    const char* shown;
  };
  // Only the exact text {0} is replaced, wherever it occurs. Doubled braces are no escape as they
  // would be in a format string: with target 7, {{0}} becomes {7}.
  const Case cases[] = {
      {"Grab {0} coins from the machine", 10, "Grab 10 coins from the machine"},
      {"{0} of {0}", 3, "3 of 3"},
      {"No target here", 4, "No target here"},
      {"Braces {1} {x} {} and {{0}} stay", 7, "Braces {1} {x} {} and {7} stay"},
      {"", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MissionRules::Describe(c.text, c.target), c.shown) << c.text;
}

TEST(MissionRules, TheBarFillsAsAFractionClampedToFull) {
  struct Case {
    int current, max;
    float fill;
  };
  // The fraction is clamped at both ends: 25/10 gives 1 and -3/10 gives 0. A maximum of zero or
  // less counts as full, so nothing is divided by it.
  const Case cases[] = {{0, 10, 0}, {5, 10, 0.5f}, {10, 10, 1}, {25, 10, 1}, {-3, 10, 0}, {1, 0, 1}, {0, -2, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MissionRules::Fill(c.current, c.max), c.fill) << c.current << "/" << c.max;
}

TEST(MissionRules, AClaimPaysOnlyACompletedUnclaimedMissionAndOnce) {
  PlayScreenRig rig;  // the player data and catalog
  DataManager& d = rig.data();
  // From 10 gold one claim of 50 makes 60, and a second payment would show as 110.
  d.SetGold(10);
  d.SetDiamond(0);
  auto done = Mission(MissionType::CollectCoin, 10, 10, {ItemType::Gold, 50});
  auto short1 = Mission(MissionType::CollectEgg, 2, 3, {ItemType::Gold, 50});
  auto claimed = Mission(MissionType::ResetMachine, 1, 1, {ItemType::Diamond, 2}, true);
  auto noReward = Mission(MissionType::ResetMachine, 1, 1, {});
  // The helper always attaches a reward, so it is taken off again here.
  noReward->reward = nullptr;
  EXPECT_EQ(MissionRules::StateOf(*done), MissionRules::RowState::Claim);
  EXPECT_EQ(MissionRules::StateOf(*short1), MissionRules::RowState::Progress);
  // The received flag outranks the progress: this mission stands at 1 of 1 and still offers no
  // claim.
  EXPECT_EQ(MissionRules::StateOf(*claimed), MissionRules::RowState::Finished);
  EXPECT_TRUE(MissionRules::Claim(*done, d));
  EXPECT_FALSE(MissionRules::Claim(*done, d));  // the second tap
  EXPECT_FALSE(MissionRules::Claim(*short1, d));
  EXPECT_FALSE(MissionRules::Claim(*claimed, d));
  EXPECT_EQ(d.Gold(), 60);
  EXPECT_EQ(d.Diamond(), 0);
  EXPECT_TRUE(MissionRules::Claim(*noReward, d));  // marked, pays nothing
  // A mission without a reward has to be marked too, or it would go on offering its claim.
  EXPECT_TRUE(noReward->isReceived);
  EXPECT_EQ(d.Gold(), 60);
  EXPECT_EQ(MissionRules::StateOf(*done), MissionRules::RowState::Finished);
}

TEST(Missions, TheShippedTemplatesGiveOneMissionPerTierThenTheFinalOne) {
  PlayScreenRig rig;
  std::vector<int> tiers;
  // The distinct tiers are read from the catalog, so the test follows the shipped templates. The
  // final mission is left out because it is added after the tiers, and templates with a negative
  // tier are passed over.
  for (const MissionItemInfo& t : rig.catalog->missionInfo.missions)
    if (t.type != MissionType::FinishAllMission && t.tier() >= 0 && std::find(tiers.begin(), tiers.end(), t.tier()) == tiers.end())
      tiers.push_back(t.tier());
  std::sort(tiers.begin(), tiers.end());
  // With fewer than two tiers the order of the list would not be tested.
  ASSERT_GE(tiers.size(), 2u);
  for (int day = 0; day < 4; ++day) {
    MissionData& m = *rig.data().missionData;
    m.CheckAndGenerateMissions();
    ASSERT_EQ(m.missions.size(), tiers.size() + 1);
    for (size_t i = 0; i < tiers.size(); ++i) {
      const MissionItemInfo* info = m.missions[i]->myInfo();
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->tier(), tiers[i]);
      EXPECT_EQ(m.missions[i]->currentValue, 0);
    }
    EXPECT_EQ(m.missions.back()->type, MissionType::FinishAllMission);
    EXPECT_EQ(m.missions.back()->valueTarget, MissionData::numberOfMission);
    // This is 24 hours in seconds, so the next pass asks for the missions of a new day.
    rig.Clock(86400);
  }
}

// The play screen with a known list of today's missions.
class MissionRig : public PlayScreenRig {
 public:
  explicit MissionRig(std::vector<std::shared_ptr<MissionDetail>> missions) {
    // The list and its reset time are set before Open. A reset at the next midnight makes the list
    // count as today's, so the screen keeps it and generates none of its own.
    data().missionData->missions = List<std::shared_ptr<MissionDetail>>(std::move(missions));
    data().missionData->timeReset = now.Now().Date().AddDays(1);
    Open();
  }
  PopupMissionController* Popup() {
    // The popup is looked up by name at each call, and the result is null while no such object is
    // found.
    GameObject* o = engine.Find("PopupMission");
    return o ? o->GetComponent<PopupMissionController>() : nullptr;
  }
  void OpenPopup() {
    hud->OnShowMenuClick();
    // Name lookup before :: passes over functions, so Popup here is the alias for the enum and not
    // the method above.
    Click(&hud->ButtonOf(Popup::Mission)->gameObject());
    Frames(30);
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_NE(Popup(), nullptr);
  }
  std::vector<MissionListItemController*> Rows() {
    std::vector<MissionListItemController*> rows;
    // Rows are kept for reuse, so inactive ones are left out. The order stays that of the list.
    for (auto* r : Popup()->missionList->items)
      if (r->gameObject().activeSelf()) rows.push_back(r);
    return rows;
  }
};

TEST(Missions, ThePopupShowsOneRowPerKnownMissionWithOneOfItsThreeControls) {
  // The unknown kind stands second on purpose: it gets no row and leaves no gap, so five missions
  // give four rows and rows[1] shows the third mission.
  MissionRig rig({Mission(MissionType::CollectCoin, 4, 10, {ItemType::Gold, 50}),
                  Mission(static_cast<MissionType>(42), 0, 3, {ItemType::Gold, 50}),  // a kind the catalog lost
                  Mission(MissionType::ResetMachine, 1, 1, {ItemType::Diamond, 2}),
                  Mission(MissionType::CollectEgg, 3, 3, {ItemType::Gold, 50}, true),
                  Mission(MissionType::FinishAllMission, 1, 3, {ItemType::Diamond, 5})});
  rig.OpenPopup();
  auto rows = rig.Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->txtDescription->text(), "Grab 10 coins from the machine");
  EXPECT_EQ(rows[0]->progressBar->txtProgress->text(), "4/10");
  // The bar is filled by moving its right anchor, and 4 of 10 puts it at 0.4.
  EXPECT_NEAR(RectTransform::Of(rows[0]->progressBar->imgFill->gameObject()).anchorMax().x, 0.4f, 1e-4);
  // The visible controls are joined into one string, so two at once would read "barclaim" and none
  // would read as empty. Both fail the comparisons below.
  auto shown = [](MissionListItemController* r) {
    return std::string(r->imgFinished->activeSelf() ? "done" : "") + (r->progressBar->gameObject().activeSelf() ? "bar" : "") +
           (r->btnClaim->gameObject().activeSelf() ? "claim" : "");
  };
  EXPECT_EQ(shown(rows[0]), "bar");
  EXPECT_EQ(shown(rows[1]), "claim");
  EXPECT_EQ(shown(rows[2]), "done");
  EXPECT_EQ(shown(rows[3]), "bar");
  EXPECT_FALSE(rows[0]->specialBackground->activeSelf());
  EXPECT_TRUE(rows[3]->specialBackground->activeSelf());
  // Rows stack downwards without overlapping.
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_LE(RectTransform::Of(rows[i]->gameObject()).anchoredPosition().y + MissionListController::kRowHeight,
              RectTransform::Of(rows[i - 1]->gameObject()).anchoredPosition().y);
  // Shown again: the same rows, reused.
  rig.Popup()->OnCloseClicked();
  rig.Frames(30);
  rig.OpenPopup();
  // This counts all the items, hidden ones included, so rows built anew on reopening would show
  // here as 8.
  EXPECT_EQ(rig.Popup()->missionList->items.size(), 4u);
}

TEST(Missions, AClaimPaysOnceShowsTheRewardAndTheTopBarCountsWhenTheFlightLands) {
  MissionRig rig({Mission(MissionType::ResetMachine, 1, 1, {ItemType::Diamond, 2}),
                  Mission(MissionType::FinishAllMission, 0, 3, {ItemType::Diamond, 5})});
  rig.data().SetDiamond(7);
  // The balance was set directly, so the top bar is brought to 7 before the claim.
  rig.hud->RefreshTopBar(false);
  rig.OpenPopup();
  EXPECT_TRUE(rig.hud->btnMissionNoti->activeSelf());  // the unfolded menu's badge
  MissionListItemController* row = rig.Rows()[0];
  rig.Click(&row->btnClaim->gameObject());
  // The first claim hides the button, so the second tap goes straight to the handler. The balance
  // must be 7 + 2 = 9, not 11.
  row->OnClaimClick();  // a double tap
  EXPECT_EQ(rig.data().Diamond(), 9);
  EXPECT_TRUE(rig.data().missionData->missions[0]->isReceived);
  EXPECT_TRUE(row->imgFinished->activeSelf());
  EXPECT_FALSE(row->btnClaim->gameObject().activeSelf());
  EXPECT_GE(rig.audio->CountPlayed("congrats"), 1);
  auto* reward = PopupRewardController::Instance(rig.engine);
  ASSERT_TRUE(reward && reward->isOpen());
  // A mission's reward is shown without the offer to double it.
  EXPECT_FALSE(reward->btnDoubleReward->gameObject().activeSelf());
  // The diamonds are already in the player data, and the wait is only for the flight that brings
  // the counter to the same number.
  rig.Seconds(3);
  EXPECT_EQ(rig.hud->txtDiamond->text(), "9");
  rig.Popup()->OnCloseClicked();
  rig.Frames(30);
  EXPECT_FALSE(rig.hud->btnMissionNoti->activeSelf());  // refreshed on close
}

TEST(Missions, ACompletedMissionShowsTheBadgeAndANoticeOnTheHud) {
  // The mission is one coin short, so the single coin added below completes it.
  MissionRig rig({Mission(MissionType::CollectCoin, 9, 10, {ItemType::Gold, 50}),
                  Mission(MissionType::FinishAllMission, 0, 3, {ItemType::Diamond, 5})});
  EXPECT_FALSE(rig.hud->btnMissionAvalable->activeSelf());
  rig.data().missionData->AddValueToMission(MissionType::CollectCoin, 1);
  rig.Frames(2);
  EXPECT_TRUE(rig.hud->btnMissionAvalable->activeSelf());  // the folded menu's badge
  bool notice = false;
  // The notice is found by its object name and its text together, and one match among all the
  // objects is enough.
  for (GameObject* o : rig.engine.objects())
    if (o->name() == "text2" && o->activeInHierarchy())
      if (auto* t = o->GetComponent<Text>()) notice = notice || t->text() == PlayScreenMainUIController::kMissionDoneText;
  EXPECT_TRUE(notice);
  // Completing a mission counts towards the final one at once, before its own reward is claimed.
  EXPECT_EQ(rig.data().missionData->missions[1]->currentValue, 1);
}

}  // namespace
}  // namespace fz
