// The coin shop on the play screen: opened by the gold counter and by the application
// manager on either tab, the gold packs bought for diamonds, the not-enough route to the
// diamond tab, the colours after diamonds were spent elsewhere, and the layering over a
// priced dialog.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ApplicationManager.h"
#include "game/data/GameCatalog.h"
#include "game/economy/CoinShop.h"
#include "game/economy/PopupShopController.h"
#include "game/economy/PopupShopGoldController.h"
#include "game/economy/PopupShopGoldRowController.h"
#include "game/machine/PlayScreenRig.h"
#include "game/ui/Constraints.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "game/ui/PopupRewardSpecialController.h"

namespace fz {
namespace {

using Popup = PlayScreenMainUIController::Popup;
using test::PlayScreenRig;

struct ShopRig : PlayScreenRig {
  ShopRig() {
    Open();
    shop = engine.FindObjectOfType<PopupShopController>(true);
  }
  PopupShopGoldRowController* row(int i) { return shop->shopGoldController->rows[i]; }
  const ShopGoldInfo& pack(int i) { return catalog->shopInfo.shopGoldInfos[i]; }
  bool giftOpen() {
    auto* gift = PopupRewardSpecialController::Instance(engine);
    return gift && gift->gameObject().activeInHierarchy();
  }
  void CloseGift() {
    PopupRewardSpecialController::Instance(engine)->OnCloseClicked();
    Seconds(1);
  }
  PopupShopController* shop = nullptr;
};

TEST(CoinShopTest, TheGoldCounterOpensTheGoldTabAndAPackIsBought) {
  ShopRig rig;
  ASSERT_NE(rig.shop, nullptr);
  ASSERT_TRUE(rig.hud->HasPopupOpener(Popup::ShopGold));
  rig.data().SetDiamond(25);
  rig.Click(&rig.hud->ButtonOf(Popup::ShopGold)->gameObject());
  rig.Seconds(0.5);
  ASSERT_TRUE(rig.shop->isOpen());
  EXPECT_EQ(rig.shop->currentTab(), ShopTab::Gold);
  EXPECT_TRUE(rig.shop->shopGoldController->gameObject().activeSelf());
  EXPECT_FALSE(rig.shop->diamondTab->activeSelf());

  const int gold = rig.data().Gold();
  rig.Click(&rig.row(0)->btnBuy->gameObject());
  EXPECT_EQ(rig.data().Diamond(), 25 - rig.pack(0).diamondCost);
  EXPECT_EQ(rig.data().Gold(), gold + rig.pack(0).goldReceived);
  EXPECT_TRUE(rig.giftOpen());
  // Every row is coloured again for the diamonds left.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(rig.row(i)->txtDiamondCost->color(), Constraints::PriceColor(rig.data().Diamond(), rig.pack(i).diamondCost)) << i;

  // A second press while the gift shows is ignored.
  rig.shop->shopGoldController->rows[0]->OnClickBuy();
  EXPECT_EQ(rig.data().Diamond(), 25 - rig.pack(0).diamondCost);
  // The gold flies to the top bar and the counter shows it once it lands.
  rig.Seconds(4);
  EXPECT_EQ(rig.hud->txtGold->text(), std::to_string(rig.data().Gold()));
}

TEST(CoinShopTest, TooFewDiamondsChargeNothingAndLeadToTheDiamondTab) {
  ShopRig rig;
  rig.data().SetDiamond(5);
  rig.data().SetGold(40);
  ASSERT_TRUE(rig.engine.Service<CorePorts>().shop->openPlayScreenShop(CorePorts::kShopTabGold, nullptr));
  rig.Seconds(0.5);
  EXPECT_EQ(rig.row(0)->txtDiamondCost->color(), Constraints::NOT_ENOUGH_MONEY_COLOR);
  rig.Click(&rig.row(0)->btnBuy->gameObject());
  EXPECT_EQ(rig.data().Diamond(), 5);
  EXPECT_EQ(rig.data().Gold(), 40);
  EXPECT_FALSE(rig.giftOpen());
  EXPECT_EQ(rig.shop->currentTab(), ShopTab::Diamond);
  EXPECT_TRUE(rig.shop->diamondTab->activeSelf());
  EXPECT_FALSE(rig.shop->shopGoldController->gameObject().activeSelf());
  // The diamond tab sells nothing and leads back to the gold tab.
  rig.Click(&rig.shop->btnToGold->gameObject());
  EXPECT_EQ(rig.shop->currentTab(), ShopTab::Gold);
}

TEST(CoinShopTest, ReopenedAfterDiamondsWereSpentElsewhereShowsTheRightColours) {
  ShopRig rig;
  rig.data().SetDiamond(200);
  rig.shop->Show(ShopTab::Gold);
  rig.Seconds(0.5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.row(i)->txtDiamondCost->color(), Color::White()) << i;
  rig.shop->OnCloseClicked();
  rig.Seconds(1);
  rig.data().SetDiamond(15);  // spent on something else meanwhile
  rig.shop->Show(ShopTab::Gold);
  rig.Seconds(0.5);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(rig.row(i)->txtDiamondCost->color(), Constraints::PriceColor(15, rig.pack(i).diamondCost)) << i;
}

TEST(CoinShopTest, RowsWithoutACatalogPackAreHidden) {
  ShopRig rig;
  rig.catalog->shopInfo.shopGoldInfos.resize(2);
  rig.shop->Show(ShopTab::Gold);
  rig.Frames(2);
  EXPECT_TRUE(rig.row(0)->gameObject().activeSelf());
  EXPECT_TRUE(rig.row(1)->gameObject().activeSelf());
  EXPECT_FALSE(rig.row(2)->gameObject().activeSelf());
  EXPECT_FALSE(rig.row(3)->gameObject().activeSelf());
}

TEST(CoinShopTest, GoldStopsAtItsCapAndTheDiamondsAreTakenInFull) {
  ShopRig rig;
  DataManager& d = rig.data();
  d.SetGold(DataManager::MAX_GOLD - 10);
  d.SetDiamond(100);
  EXPECT_TRUE(CoinShop::Buy(d, ShopGoldInfo{200, 10}));
  EXPECT_EQ(d.Gold(), DataManager::MAX_GOLD);
  EXPECT_EQ(d.Diamond(), 90);
  EXPECT_TRUE(CoinShop::Buy(d, ShopGoldInfo{2147483000, 10}));
  EXPECT_EQ(d.Gold(), DataManager::MAX_GOLD);
  EXPECT_FALSE(CoinShop::Buy(d, ShopGoldInfo{1, 91}));
  EXPECT_EQ(d.Diamond(), 80);
}

TEST(CoinShopTest, NotEnoughDiamondsAnywhereOpensTheDiamondTabAboveThePricedDialogAndItsGiftAboveTheShop) {
  ShopRig rig;
  rig.engine.CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
  rig.Frames(1);
  rig.data().SetDiamond(3);
  auto* dialog = PopupNoticeWithPriceController::instance(rig.engine);
  ASSERT_NE(dialog, nullptr);
  dialog->Show("Buy it?", 50, Currency::Diamond);
  rig.Seconds(0.5);
  dialog->onButtonOkClick();
  rig.Seconds(0.5);
  ASSERT_TRUE(rig.shop->isOpen());
  EXPECT_EQ(rig.shop->currentTab(), ShopTab::Diamond);
  EXPECT_TRUE(dialog->isOpen());
  const int shopOrder = rig.shop->gameObject().GetComponent<Canvas>()->sortingOrder();
  EXPECT_GT(shopOrder, dialog->gameObject().GetComponent<Canvas>()->sortingOrder());

  rig.data().SetDiamond(70);
  rig.shop->toggleGold->SetIsOn(true);
  rig.Click(&rig.row(0)->btnBuy->gameObject());
  auto* gift = PopupRewardSpecialController::Instance(rig.engine);
  ASSERT_TRUE(rig.giftOpen());
  EXPECT_GT(gift->gameObject().GetComponent<Canvas>()->sortingOrder(), shopOrder);
  rig.CloseGift();
  // The back key closes the shop and the dialog's price is coloured again.
  rig.shop->OnCloseClicked();
  rig.Seconds(1);
  EXPECT_FALSE(rig.shop->gameObject().activeSelf());
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_EQ(dialog->txtPrice->color(), Color::White());
}

// Feature popups draw under the reward and gift popups they open and under the notices; the
// coin shop, which opens from a priced dialog, above that dialog.
TEST(CoinShopTest, LayersOfTheShopsAndCharacters) {
  ShopRig rig;
  auto order = [&](const char* name) {
    for (GameObject* g : rig.engine.objects())
      if (g->name() == name && g->GetComponent<Canvas>()) return g->GetComponent<Canvas>()->sortingOrder();
    ADD_FAILURE() << "no popup " << name;
    return 0;
  };
  const int reward = order("PopupReward"), gift = order("PopupRewardSpecial"), notice = order("PopupNotice"),
            price = order("PopupNoticeWithPrice");
  for (const char* feature : {"PopupBagShopStone", "PopupBag", "PopupCharacter"}) {
    SCOPED_TRACE(feature);
    EXPECT_LT(order(feature), reward);
    EXPECT_LT(order(feature), gift);
    EXPECT_LT(order(feature), notice);
  }
  EXPECT_GT(order("PopupCharacterGachaReward"), order("PopupCharacter"));
  EXPECT_GT(order("PopupShop"), price);
  EXPECT_LT(order("PopupShop"), notice);
}

}  // namespace
}  // namespace fz
