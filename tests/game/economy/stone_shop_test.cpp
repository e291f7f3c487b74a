// The stone shop and the stone bag on the play screen: the offer and its period, the video
// refresh, purchases (sold out, too little gold, the stone cap, an empty package), the
// countdown text, and the bag with its name bubble and the switch between the two.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ApplicationManager.h"
#include "game/data/BagShopStoneData.h"
#include "game/data/GameCatalog.h"
#include "game/economy/PopupBagController.h"
#include "game/economy/PopupBagShopStoneController.h"
#include "game/economy/PopupBagShopStoneRowController.h"
#include "game/economy/PopupBagStoneController.h"
#include "game/economy/PopupBagStoneInfoController.h"
#include "game/economy/PopupShopController.h"
#include "game/economy/StoneShop.h"
#include "game/machine/PlayScreenRig.h"
#include "game/ui/Constraints.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupNoticeWithPriceController.h"

namespace fz {
namespace {

using Popup = PlayScreenMainUIController::Popup;
using test::PlayScreenRig;

// Unlike the spinner's rig this one opens the screen in its constructor, so the first offer is
// drawn before a test can touch the data. Catalog or save changes made in a test come too late for
// it.
struct StoneRig : PlayScreenRig {
  StoneRig() {
    Open();
    // Both popups are fetched while still closed, hence the true, and the pointers are used for
    // the whole test.
    shop = engine.FindObjectOfType<PopupBagShopStoneController>(true);
    bag = engine.FindObjectOfType<PopupBagController>(true);
  }
  BagShopStoneData& offer() { return *data().bagShopStoneData; }
  void OpenShop() {
    rig().Click(&hud->ButtonOf(Popup::StoneShop)->gameObject());
    Seconds(0.5);
  }
  // Gives the tests' usual rig.Click form inside the struct as well; it is the same object.
  PlayScreenRig& rig() { return *this; }
  PopupBagShopStoneController* shop = nullptr;
  PopupBagController* bag = nullptr;
};

TEST(StoneShopTest, FirstOpeningDrawsFourPackagesOfDistinctStones) {
  StoneRig rig;
  // The screen's stone badge routine draws the first offer, and lights the badge for it.
  EXPECT_EQ(rig.offer().packageDatas.size(), 4u);
  EXPECT_TRUE(rig.hud->btnBagNewStonePackagesIndicator->activeSelf());
  rig.OpenShop();
  ASSERT_TRUE(rig.shop->isOpen());
  ASSERT_EQ(rig.offer().packageDatas.size(), 4u);
  std::set<StoneType> kinds;
  const BagShopStoneInfo& info = rig.catalog->bagShopStoneInfo;
  for (const auto& p : rig.offer().packageDatas) {
    kinds.insert(p->stoneType);
    // Both ends of the range are allowed quantities.
    EXPECT_GE(p->quantity, info.numberOfStoneRange.x);
    EXPECT_LE(p->quantity, info.numberOfStoneRange.y);
    EXPECT_EQ(p->price, p->quantity * info.pricePerStone);
    EXPECT_FALSE(p->isSoldOut);
  }
  EXPECT_EQ(kinds.size(), 4u);
  // Opening the shop marks the offer as seen, and that is what lets the badge go out after
  // closing.
  EXPECT_TRUE(rig.offer().isCheckedNewPackages);
  ASSERT_EQ(rig.shop->items.size(), 4u);
  // Closing the shop puts the badge out.
  rig.shop->OnCloseClicked();
  rig.Seconds(1);
  EXPECT_FALSE(rig.hud->btnBagNewStonePackagesIndicator->activeSelf());
}

TEST(StoneShopTest, TheOfferIsRenewedOnlyAfterItsHour) {
  StoneRig rig;
  BagShopStoneData& offer = rig.offer();
  offer.CheckAndResetData();
  // Packages are compared by pointer, not by content, so a redraw that happened to give the same
  // stone at the same price would still count as new.
  const auto first = offer.packageDatas[0];
  const DateTime drawn = offer.lastResetTime;
  rig.Clock(3600);  // exactly the period: still the same offer
  offer.CheckAndResetData();
  EXPECT_EQ(offer.packageDatas[0], first);
  rig.Clock(1);
  offer.CheckAndResetData();
  EXPECT_NE(offer.packageDatas[0], first);
  // The new period starts at the moment of the check, not at the end of the old hour, so a late
  // check moves all later renewals: 3600 + 1 = 3601.
  EXPECT_EQ(offer.lastResetTime.SecondsSince(drawn), 3601);
  // A renewal by time is unseen again and may light the badge; the video refresh in the next test
  // leaves the offer marked as seen.
  EXPECT_FALSE(offer.isCheckedNewPackages);
}

TEST(StoneShopTest, AVideoRefreshReplacesEveryPackageAndRestartsThePeriod) {
  StoneRig rig;
  rig.data().SetGold(1000);
  rig.OpenShop();
  // One package is sold and a third of the hour passes, so the refresh has something to undo:
  // without a restart 2400 seconds would be left, not 3600.
  rig.Click(&rig.shop->items[0]->btnBuy->gameObject());
  rig.Clock(1200);
  auto before = rig.offer().packageDatas[0];
  // Called directly, without a video; the button and its dialog have their own test.
  StoneShop::RefreshByVideo(rig.offer());
  EXPECT_NE(rig.offer().packageDatas[0], before);
  for (const auto& p : rig.offer().packageDatas) EXPECT_FALSE(p->isSoldOut);
  EXPECT_EQ(rig.offer().nextResetTime().SecondsSince(rig.now.Now()), 3600);
  EXPECT_TRUE(rig.offer().isCheckedNewPackages);
}

TEST(StoneShopTest, TheRefreshButtonAsksForAVideoWithNoPrice) {
  StoneRig rig;
  rig.OpenShop();
  rig.Click(&rig.shop->btnRefresh->gameObject());
  rig.Seconds(0.5);
  auto* dialog = PopupNoticeWithPriceController::instance(rig.engine);
  ASSERT_TRUE(dialog->isOpen());
  EXPECT_EQ(dialog->txtMessage->text(), PopupBagShopStoneController::kRefreshMessage);
  // A refresh has no price in gold, so the dialog offers the video as the only way to accept.
  EXPECT_FALSE(dialog->btnSubmit->gameObject().activeSelf());
  EXPECT_TRUE(dialog->btnVideo->gameObject().activeSelf());
  // The dialog over the shop: cancelling leaves the offer as it was.
  auto first = rig.offer().packageDatas[0];
  dialog->onButtonCancelClick();
  rig.Seconds(1);
  EXPECT_EQ(rig.offer().packageDatas[0], first);
  EXPECT_TRUE(rig.shop->isOpen());
}

TEST(StoneShopTest, BuyingAPackageOnceAndRecolouringTheRest) {
  StoneRig rig;
  rig.OpenShop();
  // A reference to the live list: the purchase must mark the package in place, not replace it.
  auto& packages = rig.offer().packageDatas;
  DataManager& d = rig.data();
  // Just enough for the first package.
  d.SetGold(packages[0]->price);
  const StoneType kind = packages[0]->stoneType;
  // The gold was changed behind the shop's back, so the rows need laying out again before their
  // state matches it.
  rig.shop->Refresh();
  rig.Click(&rig.shop->items[0]->btnBuy->gameObject());
  EXPECT_TRUE(packages[0]->isSoldOut);
  EXPECT_EQ(d.Gold(), 0);
  ASSERT_NE(d.FindStone(kind), nullptr);
  EXPECT_EQ(d.FindStone(kind)->quantity, packages[0]->quantity);
  EXPECT_GT(rig.audio->CountPlayed("congrats"), 0);
  // The purchase used up the last gold, so the three other rows must turn to the colour of a price
  // out of reach without another Refresh() from the test.
  for (size_t i = 1; i < 4; ++i)
    EXPECT_EQ(rig.shop->items[i]->txtPrice->color(), Constraints::NOT_ENOUGH_MONEY_COLOR) << i;
  rig.Seconds(1);
  // The package is sold in the data at once, but its row shows it only after the purchase effect,
  // hence the second of waiting.
  EXPECT_TRUE(rig.shop->items[0]->soldOutContainer->activeSelf());
  // A second purchase of the same package does nothing.
  d.SetGold(500);
  // Goes past the button, with gold to spare, so that only the sold-out mark can be the reason for
  // refusing.
  rig.shop->OnBuy(*rig.shop->items[0]);
  EXPECT_EQ(d.Gold(), 500);
  EXPECT_EQ(d.FindStone(kind)->quantity, packages[0]->quantity);
}

TEST(StoneShopTest, TooLittleGoldChargesNothingAndOpensTheCoinShop) {
  StoneRig rig;
  rig.engine.CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
  rig.data().SetGold(0);
  rig.OpenShop();
  rig.Click(&rig.shop->items[0]->btnBuy->gameObject());
  rig.Seconds(0.5);
  EXPECT_FALSE(rig.offer().packageDatas[0]->isSoldOut);
  auto* coins = rig.engine.FindObjectOfType<PopupShopController>(true);
  ASSERT_TRUE(coins->isOpen());
  EXPECT_EQ(coins->currentTab(), ShopTab::Gold);
  // Gold bought meanwhile: the rows are laid out again when the coin shop closes.
  rig.data().SetGold(1000);
  // The rows keep their old colour while the coin shop lies on top; closing it is what makes the
  // stone shop look at the gold again.
  coins->OnCloseClicked();
  rig.Seconds(1);
  EXPECT_EQ(rig.shop->items[0]->txtPrice->color(), Color::White());
}

TEST(StoneShopTest, APurchaseThatWouldPassTheCapIsRefusedWithANotice) {
  StoneRig rig;
  rig.data().SetGold(1000);
  rig.OpenShop();
  auto& package = *rig.offer().packageDatas[0];
  // One stone too many: with a package of 3 the player holds MAX_STONE - 2, and the purchase would
  // end at MAX_STONE + 1. It is refused as a whole, not cut down to fit, and no gold is taken.
  rig.data().AddStone(package.stoneType, DataManager::MAX_STONE - package.quantity + 1);
  rig.Click(&rig.shop->items[0]->btnBuy->gameObject());
  EXPECT_FALSE(package.isSoldOut);
  EXPECT_EQ(rig.data().Gold(), 1000);
  EXPECT_EQ(rig.data().FindStone(package.stoneType)->quantity, DataManager::MAX_STONE - package.quantity + 1);
  EXPECT_TRUE(PopupNoticeController::isShowing(rig.engine));
  // Exactly up to the cap is allowed.
  rig.data().FindStone(package.stoneType)->quantity = DataManager::MAX_STONE - package.quantity;
  // Now the sum is exactly MAX_STONE, so the limit itself is still a legal amount.
  EXPECT_EQ(StoneShop::Buy(rig.data(), package), StonePurchase::Bought);
  EXPECT_EQ(rig.data().FindStone(package.stoneType)->quantity, DataManager::MAX_STONE);
}

TEST(StoneShopTest, AnEmptyPackageFinishesAtOnce) {
  StoneRig rig;
  rig.OpenShop();
  auto& package = *rig.offer().packageDatas[1];
  package.quantity = 0;
  package.price = 0;
  // The row was laid out with the old figures and has to pick up the zeros first.
  rig.shop->Refresh();
  rig.Click(&rig.shop->items[1]->btnBuy->gameObject());
  EXPECT_TRUE(package.isSoldOut);
  // With no stones to show there is no effect to wait for, so the row is finished straight after
  // the click. The mask must be off too, or the shop would stay locked.
  EXPECT_TRUE(rig.shop->items[1]->soldOutContainer->activeSelf());
  EXPECT_FALSE(rig.shop->items[1]->blockInteractionMask->activeSelf());
}

TEST(StoneShopTest, CountdownText) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Hours appear only when needed, and minutes are padded only behind them: 754 is 12:34, while
  // 7325 = 2 * 3600 + 2 * 60 + 5 is 2:02:05. Negative time, from a check after the end, reads as
  // zero.
  const Case cases[] = {{3600, "0:00"}, {3601, "1:00:01"}, {7325, "2:02:05"}, {59, "0:59"}, {754, "12:34"}, {0, "0:00"}, {-5, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(StoneShop::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(StoneShopTest, TheCountdownRenewsTheOfferWhenItRunsOut) {
  StoneRig rig;
  rig.OpenShop();
  auto first = rig.offer().packageDatas[0];
  rig.Clock(3599);
  // Frames do not move the date, only Clock() does. Just over a second of frames lets the
  // countdown text update, and one second of the 3600 is left.
  rig.Seconds(1.1);
  EXPECT_EQ(rig.shop->txtCountdown->text(), "0:01");
  rig.Clock(2);
  // Now 3601 seconds have passed, one more than the period, and the open shop renews the offer by
  // itself.
  rig.Seconds(1.1);
  EXPECT_NE(rig.offer().packageDatas[0], first);
  // The rows must point at the new packages; a row still tied to an old one would sell something
  // no longer on offer.
  EXPECT_EQ(rig.shop->items[0]->data, rig.offer().packageDatas[0]);
}

TEST(StoneBagTest, CellsShowTheStonesHeldAndTheShopAndBagSwitchInPlace) {
  StoneRig rig;
  const auto& stones = rig.catalog->stoneInfos;
  rig.data().AddStone(stones[2].type, 4);
  // Adding none still creates the record, which separates three states: held, known but used up
  // (grey), and never found (locked).
  rig.data().AddStone(stones[5].type, 0);  // had once, none left
  // Counted before any popup opens. After going from shop to bag and back there may be just one
  // more back-key handler, so each switch has to remove the handler of the popup it hides.
  const size_t keys = rig.backKey->onKeyBackClicked.size();
  rig.OpenShop();
  rig.Click(&rig.shop->btnBack->gameObject());
  EXPECT_FALSE(rig.shop->gameObject().activeSelf());
  ASSERT_TRUE(rig.bag->isOpen());
  ASSERT_EQ(rig.bag->stoneControllers.size(), stones.size());
  auto* held = rig.bag->stoneControllers[2];
  EXPECT_TRUE(held->unlockedContainer->activeSelf());
  EXPECT_EQ(held->txtQuantity->text(), "4");
  EXPECT_EQ(held->imgStoneUIEffect->effectFactor(), 0.0f);
  auto* empty = rig.bag->stoneControllers[5];
  EXPECT_TRUE(empty->unlockedContainer->activeSelf());
  EXPECT_EQ(empty->imgStoneUIEffect->effectFactor(), 1.0f);
  EXPECT_TRUE(rig.bag->stoneControllers[0]->notUnlocked->activeSelf());
  // A selection is counted off the cells.
  std::vector<StoneType> selected{stones[2].type, stones[2].type};
  // Two of the four stones held are selected, so the cell shows 2. The held pointer is read again,
  // so the cell has to survive a second Show().
  rig.bag->Show(&selected, false);
  EXPECT_EQ(held->txtQuantity->text(), "2");

  rig.Click(&rig.bag->btnShopStone->gameObject());
  EXPECT_FALSE(rig.bag->gameObject().activeSelf());
  EXPECT_TRUE(rig.shop->isOpen());
  EXPECT_EQ(rig.backKey->onKeyBackClicked.size(), keys + 1);
}

TEST(StoneBagTest, AHoldOfAFifthOfASecondShowsTheNameUntilReleaseAndAQuickTapNone) {
  StoneRig rig;
  const auto& stones = rig.catalog->stoneInfos;
  rig.data().AddStone(stones[3].type, 2);
  rig.bag->Show();
  // The bag has to finish opening before the cell is measured, or the touch could land beside it.
  rig.Seconds(0.5);
  GameObject& cell = rig.bag->stoneControllers[3]->gameObject();
  Rect r = UiSystem::ScreenBounds(RectTransform::Of(cell));
  Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  Input& in = rig.engine.Service<Input>();
  in.InjectPointerDown(c);
  rig.Seconds(0.1);
  in.InjectPointerUp(c);
  // Waits past the fifth of a second, so a hold timer that kept running after the release would
  // show the bubble here.
  rig.Seconds(0.3);
  EXPECT_FALSE(rig.bag->stoneInfoController->gameObject().activeSelf());
  in.InjectPointerDown(c);
  rig.Seconds(0.3);
  EXPECT_TRUE(rig.bag->stoneInfoController->gameObject().activeSelf());
  EXPECT_TRUE(rig.bag->isShowingStoneInfo);
  EXPECT_EQ(rig.bag->stoneInfoController->txtName->text(), stones[3].stoneName());
  // The bubble has no time limit; it stays as long as the finger does.
  rig.Seconds(1);
  EXPECT_TRUE(rig.bag->stoneInfoController->gameObject().activeSelf());
  in.InjectPointerUp(c);
  rig.Frames(2);
  EXPECT_FALSE(rig.bag->stoneInfoController->gameObject().activeSelf());
  // The bubble goes within two frames of the release, while the flag is given a little longer to
  // clear.
  rig.Seconds(0.2);
  EXPECT_FALSE(rig.bag->isShowingStoneInfo);
}

}  // namespace
}  // namespace fz
