// The side menu and the feature buttons: which presses fold the menu, what is shown folded
// and unfolded, the badges, and buttons that stay hidden until their feature wires them.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PlayScreenRig.h"
#include "game/machine/SideMenuBadges.h"

namespace fz {
namespace {

using Popup = PlayScreenMainUIController::Popup;
using test::PlayScreenRig;

// Relies on Popup being numbered from 0 without gaps up to Count, so a popup added before Count
// joins every loop over this list without an edit.
std::vector<Popup> AllPopups() {
  std::vector<Popup> all;
  for (int i = 0; i < static_cast<int>(Popup::Count); ++i) all.push_back(static_cast<Popup>(i));
  return all;
}

// Compares addresses, not names: hiddenButtons holds the very GameObjects that ButtonOf leads to.
// A popup whose button is not in that list stays on screen while the menu is folded.
bool InMenu(PlayScreenMainUIController& hud, Popup p) {
  for (GameObject* b : hud.hiddenButtons)
    if (b == &hud.ButtonOf(p)->gameObject()) return true;
  return false;
}

// Folding and refreshing are independent of each other: Mission refreshes the badges on close but
// leaves the menu open, while Setting folds it and asks for no callback. StoneShop is marked false
// for refreshing although it does get a close callback, because that callback updates a different
// badge and has its own branch below.
TEST(HudSideMenuTest, WhichButtonsFoldTheMenu) {
  struct Case {
    Popup popup;
    bool folds;
    bool refreshesBadges;  // its popup's close refreshes the menu
  };
  const Case cases[] = {
      {Popup::FuzzletBag, false, false}, {Popup::StoneShop, true, false}, {Popup::Gallery, true, true},
      {Popup::Spinner, true, true},      {Popup::Mission, false, true},   {Popup::Character, true, true},
      {Popup::Setting, true, false},     {Popup::ShopGold, true, false},  {Popup::Boost, false, false},
      {Popup::Reset, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PlayScreenMainUIController::ButtonName(c.popup));
    // A new rig for each row, so the fold state, the openers and the player data changed by one
    // button cannot reach the next.
    PlayScreenRig rig;
    rig.Open();
    PlayScreenMainUIController& hud = *rig.hud;
    int opened = 0;
    PlayScreenMainUIController::Callback closed;
    // Stands in for the real popup: it counts the opening and keeps the close callback, so that
    // the test decides when the popup "closes".
    hud.SetPopupOpener(c.popup, [&](PlayScreenMainUIController::Callback onClosed) {
      ++opened;
      closed = std::move(onClosed);
    });
    EXPECT_EQ(PlayScreenMainUIController::FoldsMenu(c.popup), c.folds);
    // The menu has to be unfolded first, both because some of these buttons are inactive while it
    // is folded and because otherwise there would be no fold to observe.
    hud.OnShowMenuClick();
    rig.Click(&hud.ButtonOf(c.popup)->gameObject());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(hud.isButtonsShowed, !c.folds);
    if (c.refreshesBadges) {
      // A spin made meanwhile: the menu's badges follow once the popup has closed.
      hud.SetPopupOpener(Popup::Spinner, [](PlayScreenMainUIController::Callback) {});
      // The free-spin badge belongs to the folded menu. A press on Mission leaves the menu open,
      // so it is folded here by hand; for the other rows it is folded already.
      hud.OnHideMenuClick();
      rig.data().spinnerData->spinnedCount = 0;
      hud.RefreshButtons();
      EXPECT_TRUE(hud.btnFreeSpin->activeSelf());
      // The count is changed without a RefreshButtons call, so the badge is still lit from before
      // and can go out only through the close callback.
      rig.data().spinnerData->spinnedCount = 1;
      ASSERT_TRUE(closed);
      closed();
      EXPECT_FALSE(hud.btnFreeSpin->activeSelf());
    } else if (c.popup == Popup::StoneShop) {
      ASSERT_TRUE(closed);  // the new-packages badge is looked at again
      rig.data().bagShopStoneData->isCheckedNewPackages = true;
      closed();
      EXPECT_FALSE(hud.btnBagNewStonePackagesIndicator->activeSelf());
    } else {
      // For these buttons the opener receives an empty callback, so a feature that closes its
      // popup must test the callback before calling it.
      EXPECT_FALSE(closed);
    }
  }
}

// The prizes must be at rest first, because the screen point is worked out once and then used for
// a press some frames later.
TEST(HudSideMenuTest, ATapOnAPrizeFoldsTheMenu) {
  PlayScreenRig rig;
  rig.Open(3, true);
  rig.Seconds(4);  // the machine fills and settles
  auto& prizes = rig.manager->logicHandler->activeModelList;
  ASSERT_FALSE(prizes.empty());
  Vec2 at = rig.engine.Service<Renderer>().view().WorldToScreen(prizes.back()->transform().position().xy());
  rig.hud->OnShowMenuClick();
  // Press and release go in at the same point with a frame between them, so the input is seen as a
  // tap in two separate frames and not as a drag.
  rig.engine.Service<Input>().InjectPointerDown(at);
  rig.Frames(1);
  rig.engine.Service<Input>().InjectPointerUp(at);
  rig.Frames(2);
  EXPECT_FALSE(rig.hud->isButtonsShowed);
  EXPECT_TRUE(rig.hud->btnShowMenu->gameObject().activeSelf());
}

// A button is visible when two conditions hold: its feature has an opener, and it is either
// outside hiddenButtons or the menu is unfolded. The steps change one condition at a time.
TEST(HudSideMenuTest, FeatureButtonsStayHiddenUntilWiredAndMenuButtonsOnlyShowUnfolded) {
  PlayScreenRig rig;
  rig.Open();
  PlayScreenMainUIController& hud = *rig.hud;
  // The screen wires the features built so far; take them off to see the bare menu.
  for (Popup p : {Popup::Reset, Popup::Mission, Popup::Spinner, Popup::FuzzletBag, Popup::Gallery, Popup::StoneShop,
                  Popup::Character, Popup::ShopGold, Popup::Boost})
    EXPECT_TRUE(hud.HasPopupOpener(p)) << hud.ButtonName(p);
  // A null opener counts as not wired, and SetPopupOpener applies the change to the button at
  // once, with no refresh or frame in between.
  for (Popup p : AllPopups()) hud.SetPopupOpener(p, nullptr);
  for (Popup p : AllPopups()) EXPECT_FALSE(hud.ButtonOf(p)->gameObject().activeSelf()) << hud.ButtonName(p);
  EXPECT_TRUE(hud.btnShowMenu->gameObject().activeSelf());
  EXPECT_FALSE(hud.btnHideMenu->gameObject().activeSelf());
  // Unfolded with nothing wired: only the fold button.
  rig.Click(&hud.btnShowMenu->gameObject());
  EXPECT_TRUE(hud.isButtonsShowed);
  EXPECT_FALSE(hud.btnShowMenu->gameObject().activeSelf());
  EXPECT_TRUE(hud.btnHideMenu->gameObject().activeSelf());
  for (GameObject* b : hud.hiddenButtons) EXPECT_FALSE(b->activeSelf()) << b->name();

  // Wiring happens while the menu is unfolded, so the menu's buttons must appear straight away,
  // without folding and unfolding again.
  for (Popup p : AllPopups()) hud.SetPopupOpener(p, [](PlayScreenMainUIController::Callback) {});
  for (Popup p : AllPopups()) EXPECT_TRUE(hud.ButtonOf(p)->gameObject().activeSelf()) << hud.ButtonName(p);
  rig.Click(&hud.btnHideMenu->gameObject());
  EXPECT_FALSE(hud.isButtonsShowed);
  for (Popup p : AllPopups())
    EXPECT_EQ(hud.ButtonOf(p)->gameObject().activeSelf(), !InMenu(hud, p)) << hud.ButtonName(p);
  // The loop above takes hiddenButtons as it finds it and would also pass with a shorter list, so
  // the size is pinned separately.
  ASSERT_EQ(hud.hiddenButtons.size(), 4u);
  // Unwiring hides it again.
  hud.SetPopupOpener(Popup::Gallery, nullptr);
  EXPECT_FALSE(hud.ButtonOf(Popup::Gallery)->gameObject().activeSelf());
}

// Compute is a pure function of its input, so no screen is needed. Folded, the news is gathered on
// the menu button's badges; unfolded, it moves to each feature's own badge. The gallery badge is
// the same in both states. A free spin (count 0) beats a video spin when folded: count 0 with a
// video gives freeSpin alone, count 2 with a video gives showMenuNoti. Unfolded, either one lights
// spinNoti.
TEST(HudSideMenuTest, BadgesGoToTheFoldedButtonOrToEachFeature) {
  using In = SideMenuBadges::Input;
  struct Case {
    const char* what;
    In in;
    bool freeSpin, showMenuNoti, hasNewCharacter, missionAvailable, spinNoti, characterNoti, missionNoti, gallery;
  };
  // Leaves the four wired flags at their defaults, which the rows with lit badges need to be on.
  // News means more unlocked than viewed: 5 creatures with 4 viewed lights the gallery, 2 with 2
  // does not.
  auto in = [](bool unfolded, int spins, bool video, int chars, int viewedChars, bool mission, int creatures,
               int viewed) {
    In i;
    i.unfolded = unfolded;
    i.spinnedCount = spins;
    i.haveNewSpinVideo = video;
    i.unlockedCharacters = chars;
    i.viewedCharacters = viewedChars;
    i.missionClaimable = mission;
    i.unlockedFuzzlets = creatures;
    i.viewedFuzzlets = viewed;
    return i;
  };
  const Case cases[] = {
      {"nothing new", in(false, 1, false, 1, 1, false, 2, 2), false, false, false, false, false, false, false, false},
      {"free spin folded", in(false, 0, true, 1, 1, false, 2, 2), true, false, false, false, false, false, false, false},
      {"video spin folded", in(false, 2, true, 1, 1, false, 2, 2), false, true, false, false, false, false, false, false},
      {"all news folded", in(false, 1, false, 3, 2, true, 5, 4), false, false, true, true, false, false, false, true},
      {"free spin unfolded", in(true, 0, false, 1, 1, false, 2, 2), false, false, false, false, true, false, false, false},
      {"video spin unfolded", in(true, 1, true, 1, 1, false, 2, 2), false, false, false, false, true, false, false, false},
      {"all news unfolded", in(true, 1, false, 2, 0, true, 3, 1), false, false, false, false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideMenuBadges b = SideMenuBadges::Compute(c.in);
    EXPECT_EQ(b.freeSpin, c.freeSpin);
    EXPECT_EQ(b.showMenuNoti, c.showMenuNoti);
    EXPECT_EQ(b.hasNewCharacter, c.hasNewCharacter);
    EXPECT_EQ(b.missionAvailable, c.missionAvailable);
    EXPECT_EQ(b.spinNoti, c.spinNoti);
    EXPECT_EQ(b.characterNoti, c.characterNoti);
    EXPECT_EQ(b.missionNoti, c.missionNoti);
    EXPECT_EQ(b.galleryNoti, c.gallery);
  }
  // A feature that is not wired shows nothing.
  In unwired = in(false, 0, true, 3, 0, true, 5, 0);
  // The input is folded and has news for all four features, such as 3 characters with none viewed,
  // so only these flags can keep the badges dark.
  unwired.spinnerWired = unwired.characterWired = unwired.missionWired = unwired.galleryWired = false;
  SideMenuBadges none = SideMenuBadges::Compute(unwired);
  EXPECT_FALSE(none.freeSpin || none.showMenuNoti || none.hasNewCharacter || none.missionAvailable || none.galleryNoti);
}

TEST(HudSideMenuTest, ACompletedMissionLightsTheMenuWhileTheScreenLives) {
  PlayScreenRig rig;
  rig.Open();
  PlayScreenMainUIController& hud = *rig.hud;
  hud.SetPopupOpener(Popup::Mission, [](PlayScreenMainUIController::Callback) {});
  ASSERT_FALSE(rig.data().missionData->missions.empty());  // made at start-up
  EXPECT_FALSE(hud.btnMissionAvalable->activeSelf());
  // Reaching the target makes the mission claimable as long as isReceived is false. Writing the
  // fields raises no event, so the test invokes it by hand to make the HUD look again.
  auto& m = *rig.data().missionData->missions[0];
  m.currentValue = m.valueTarget;
  MissionData::onMissionCompleted().Invoke();
  EXPECT_TRUE(hud.btnMissionAvalable->activeSelf());
  hud.OnShowMenuClick();
  EXPECT_TRUE(hud.btnMissionNoti->activeSelf());
  // A received mission is no longer claimable even though its value still equals the target, so
  // the next event must put the badge out.
  m.isReceived = true;
  MissionData::onMissionCompleted().Invoke();
  EXPECT_FALSE(hud.btnMissionNoti->activeSelf());
  // The event is reached through the class, not through a screen, so a listener left behind would
  // outlive its HUD. The count is compared with the one before because others may be listening
  // too.
  const int listeners = MissionData::onMissionCompleted().count();
  hud.gameObject().SetActive(false);
  EXPECT_EQ(MissionData::onMissionCompleted().count(), listeners - 1);
}

}  // namespace
}  // namespace fz
