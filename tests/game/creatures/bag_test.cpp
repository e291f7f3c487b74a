// The creature bag on a headless screen with the real catalog and layouts: pages, the drag
// and drop between bag cells and slots (through real pointer input), the refusal for the
// last slot creature, the topmost rule, the detail and info popups with their element
// matchups, release and heal.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/creatures/CreatureRig.h"
#include "game/creatures/ElementMatchups.h"
#include "game/creatures/FuzzletBagRules.h"
#include "game/creatures/FuzzletDragEffectController.h"
#include "game/creatures/FuzzletElementsView.h"
#include "game/creatures/PopupFuzzletBagCellController.h"
#include "game/creatures/PopupFuzzletBagController.h"
#include "game/creatures/PopupFuzzletBagDetailController.h"
#include "game/creatures/PopupFuzzletInfoController.h"
#include "game/creatures/PopupGalleryDetailElementController.h"
#include "game/data/FuzzletBagData.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/SharedPopups.h"

namespace fz {
namespace {

TEST(FuzzletBagRulesTest, PagesNeverDivideByZeroAndWrapRound) {
  struct Case {
    int records, perPage, pages;
  };
  // Part pages round up, so 10 records at 9 per page make 2. No records, a negative count or a
  // page size of 0 still give 1 page, so there is a page to stand on.
  for (Case c : {Case{45, 9, 5}, Case{0, 9, 1}, Case{1, 9, 1}, Case{9, 9, 1}, Case{10, 9, 2}, Case{5, 0, 1}, Case{-3, 9, 1}})
    EXPECT_EQ(FuzzletBagRules::PageCount(c.records, c.perPage), c.pages) << c.records << "/" << c.perPage;
  // 45 records make pages 0 to 4, so going back from 0 lands on 4 and going on from 4 lands on 0.
  EXPECT_EQ(FuzzletBagRules::PreviousPage(0, 45, 9), 4);
  EXPECT_EQ(FuzzletBagRules::PreviousPage(3, 45, 9), 2);
  EXPECT_EQ(FuzzletBagRules::NextPage(4, 45, 9), 0);
  EXPECT_EQ(FuzzletBagRules::NextPage(1, 45, 9), 2);
  // An empty bag stays on page 0 either way.
  EXPECT_EQ(FuzzletBagRules::PreviousPage(0, 0, 9), 0);
  EXPECT_EQ(FuzzletBagRules::NextPage(0, 0, 9), 0);
}

TEST(ElementMatchupsTest, TripleSwapsAndChartLookups) {
  // The first element becomes the current one and the second the left one; SwapLeft exchanges the
  // two, Fire and Water here. With a single element the left side is None.
  ElementTriple t = ElementTriple::Of({StoneType::Fire, StoneType::Water, StoneType::Grass});
  t.SwapLeft();
  EXPECT_EQ(t.currentType, StoneType::Water);
  EXPECT_EQ(t.leftType, StoneType::Fire);
  EXPECT_EQ(ElementTriple::Of({StoneType::Ice}).leftType, StoneType::None);
  BattleInfo chart;
  chart.typeAdvantages = {{StoneType::Fire, {StoneType::Water, StoneType::Rock}},
                          {StoneType::Grass, {StoneType::Fire}},
                          {StoneType::Ice, {StoneType::Fire, StoneType::Steel}}};
  EXPECT_EQ(ElementMatchups::Stronger(StoneType::Fire, chart), (std::vector<StoneType>{StoneType::Water, StoneType::Rock}));
  // Weaker reads the chart backwards: it collects the keys whose lists contain Fire, here Grass
  // and Ice. Stronger above gives Fire's own list.
  EXPECT_EQ(ElementMatchups::Weaker(StoneType::Fire, chart), (std::vector<StoneType>{StoneType::Grass, StoneType::Ice}));
  EXPECT_TRUE(ElementMatchups::Stronger(StoneType::Dark, chart).empty());
}

// The rig's constructor has already set up the player data, the engine and three slots when SetUp
// runs; SetUp adds the shared, bag, detail and info popups. The popup pointers own nothing: the
// objects go when the rig shuts the engine down.
class BagTest : public ::testing::Test, public test::CreatureRig {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(SharedPopups::Create(engine, &error)) << error;
    Layouts& layouts = engine.Service<Layouts>();
    bag = layouts.BuildWith<PopupFuzzletBagController>(PopupFuzzletBagController::kLayout, nullptr, &error);
    ASSERT_TRUE(bag) << error;
    detail = layouts.BuildWith<PopupFuzzletBagDetailController>(PopupFuzzletBagDetailController::kLayout, nullptr, &error);
    ASSERT_TRUE(detail) << error;
    info = layouts.BuildWith<PopupFuzzletInfoController>(PopupFuzzletInfoController::kLayout, nullptr, &error);
    ASSERT_TRUE(info) << error;
    data->tutorialStage = TutorialStage::Done;
    // One locked slot would put the locked notice in place of the bag's contents, so all of them
    // are opened.
    for (auto& f : data->fuzzletDatas) f->isUnlocked = true;
    data->fuzzletBagData->InitIfNeeded();
    Frames(1);
  }
  FuzzletData& Bag(int i) { return *data->fuzzletBagData->slotDatas[static_cast<size_t>(i)]->fuzzletData; }
  // Writes the record only. With the bag already open, a test has to call bag->Refresh() before
  // the cell shows it.
  FuzzletData& PutInBag(int i, int id, int level = 1) {
    FuzzletData& f = Bag(i);
    f.Reset();
    f.isUnlocked = true;
    f.fuzzletId = id;
    f.RandomAttackAndHp(DataManager::Context().Rng());
    f.SetLevel(level, DataManager::Context().Rng());
    return f;
  }
  // bagOpen is the answer the rig gives to isCreatureBagOpen, so it is set along with Show.
  // RefreshFuzzlet brings the filled slots on screen and itself logs a "refresh slots" entry.
  void Open() {
    bag->Show();
    bagOpen = true;
    RefreshFuzzlet();
    Seconds(0.5);
  }
  // i counts cells on the page being shown, not records: on page index 4, cell 8 is record 4 * 9 +
  // 8 = 44.
  Vec2 CellPoint(int i) { return ui.CenterOf(&bag->cellControllers[static_cast<size_t>(i)]->gameObject()); }
  // Slots stand in the world and not on a canvas, so their position goes through the renderer's
  // view to become a pointer position.
  Vec2 SlotPoint(int i) {
    Vec3 p = slots[i]->transform().position();
    return ui.renderer().view().WorldToScreen({p.x, p.y});
  }
  PopupNoticeController* Notice() { return PopupNoticeController::instance(engine); }
  bool NoticeOpen() { return Notice() && Notice()->gameObject().activeSelf(); }
  // Counts the pictures that follow a drag; anything above 0 after a drop is a leftover.
  int DragPictures() { return static_cast<int>(engine.FindObjectsOfType<FuzzletDragEffectController>(true).size()); }

  PopupFuzzletBagController* bag = nullptr;
  PopupFuzzletBagDetailController* detail = nullptr;
  PopupFuzzletInfoController* info = nullptr;
};

TEST_F(BagTest, DragOntoSlotsMovesOrSwapsWholeRecords) {
  Put(0, 9, 3);
  FuzzletData& fire = PutInBag(0, 6, 4);
  fire.isDefeated = true;
  // Level, defeat and HP must travel with the creature. HP is copied now because cell 0 holds the
  // other creature after the swap.
  float hp = fire.hp;
  PutInBag(1, 1, 2);
  Open();
  // Onto an occupied slot: the two swap, the bag cell gets the slot's creature.
  ui.Drag(CellPoint(0), SlotPoint(0));
  Frames(1);
  EXPECT_EQ(data->fuzzletDatas[0]->fuzzletId, 6);
  EXPECT_EQ(data->fuzzletDatas[0]->level, 4);
  EXPECT_TRUE(data->fuzzletDatas[0]->isDefeated);
  EXPECT_FLOAT_EQ(data->fuzzletDatas[0]->hp, hp);
  EXPECT_EQ(Bag(0).fuzzletId, 9);
  EXPECT_EQ(Bag(0).level, 3);
  EXPECT_EQ(audio->CountPlayed("tapOnEgg"), 1);
  // Onto an empty slot: it moves and leaves its cell empty.
  ui.Drag(CellPoint(1), SlotPoint(2));
  Frames(1);
  EXPECT_EQ(data->fuzzletDatas[2]->fuzzletId, 1);
  EXPECT_FALSE(Bag(1).hasFuzzlet());
  EXPECT_FALSE(bag->cellControllers[1]->hasFuzzletContainer->activeSelf());
  // Open logged one of these itself, so at least one more came from the drops.
  EXPECT_GE(Count("refresh slots"), 2);
  EXPECT_EQ(DragPictures(), 0);
}

TEST_F(BagTest, TheLastSlotCreatureStaysUnlessItSwaps) {
  Put(1, 1, 2);
  Open();
  // Slot 1 holds the only slot creature and an empty cell has nothing to give in return, so the
  // move is refused and both records stay.
  ui.Drag(SlotPoint(1), CellPoint(0));
  Frames(2);
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, 1);
  EXPECT_FALSE(Bag(0).hasFuzzlet());
  ASSERT_TRUE(NoticeOpen());
  EXPECT_EQ(Notice()->_message->text(), "You need at least one fuzzlet for your adventure");
  // Closed first, since a popup above the bag keeps presses from reaching it.
  Notice()->onButtonDoneClick();
  Seconds(0.5);
  // Onto an occupied cell it swaps.
  PutInBag(2, 9);
  bag->Refresh();
  ui.Drag(SlotPoint(1), CellPoint(2));
  Frames(1);
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, 9);
  EXPECT_EQ(Bag(2).fuzzletId, 1);
}

TEST_F(BagTest, NothingToPickOrNowhereToDropChangesNothing) {
  Put(1, 1);
  FuzzletData& ghost = PutInBag(0, 1);
  // Changed after PutInBag, so that stats and level were drawn for a known id.
  ghost.fuzzletId = 99999;  // no longer in the catalog
  Open();
  EXPECT_FALSE(bag->cellControllers[0]->hasFuzzletContainer->activeSelf());
  ui.Drag(CellPoint(0), SlotPoint(0));  // unknown form
  ui.Drag(CellPoint(1), SlotPoint(0));  // empty cell
  ui.Drag(SlotPoint(0), CellPoint(3));  // empty slot
  PutInBag(4, 9);
  bag->Refresh();
  ui.Drag(CellPoint(4), {540, 40});  // dropped outside every receiver
  Frames(1);
  EXPECT_EQ(Bag(0).fuzzletId, 99999);
  EXPECT_FALSE(data->fuzzletDatas[0]->hasFuzzlet());
  EXPECT_EQ(Bag(4).fuzzletId, 9);
  // The sound comes with picking up, and of the four drags only the last one lifts a creature.
  EXPECT_EQ(audio->CountPlayed("tapOnEgg"), 1);
  EXPECT_FALSE(NoticeOpen());
  EXPECT_EQ(DragPictures(), 0);
}

TEST_F(BagTest, DragsOnlyWhileTopmostAndEndsWhenTheBagCloses) {
  Put(0, 9);
  PutInBag(0, 6);
  Open();
  // A notice above the bag: the press does not reach it.
  Notice()->Show("Error", "above", "Okay");
  Seconds(0.5);
  ui.Drag(CellPoint(0), SlotPoint(0));
  Frames(1);
  EXPECT_EQ(Bag(0).fuzzletId, 6);
  EXPECT_EQ(DragPictures(), 0);
  Notice()->onButtonDoneClick();
  Seconds(0.5);
  // A drag held while the bag closes: the picture goes and nothing is dropped.
  Input& in = engine.Service<Input>();
  // Press, move and release are sent one by one instead of with ui.Drag, so that the bag can close
  // in the middle.
  in.InjectPointerDown(CellPoint(0));
  Frames(1);
  in.InjectPointerMove(SlotPoint(0));
  Frames(1);
  EXPECT_EQ(DragPictures(), 1);
  bag->OnCloseClicked();
  Frames(1);
  EXPECT_EQ(DragPictures(), 0);
  // The release lands on an occupied slot, so a drag that was still alive would show below as a
  // swap of 6 and 9.
  in.InjectPointerUp(SlotPoint(0));
  Seconds(0.5);
  EXPECT_EQ(Bag(0).fuzzletId, 6);
  EXPECT_EQ(data->fuzzletDatas[0]->fuzzletId, 9);
}

TEST_F(BagTest, FortyFiveRecordsMakeFivePagesThatWrap) {
  Put(0, 9);
  // Index 44 is the last record: page 44 / 9 = 4, cell 44 - 36 = 8.
  PutInBag(44, 6);
  Open();
  ASSERT_EQ(data->fuzzletBagData->slotDatas.count(), 45);
  EXPECT_EQ(bag->txtPage->text(), "1/5");
  // Left from the first page wraps to the last. page counts from 0 and its label from 1, so 4
  // reads "5/5".
  Tap("btnLeft");
  Frames(1);
  EXPECT_EQ(bag->page, 4);
  EXPECT_EQ(bag->txtPage->text(), "5/5");
  EXPECT_TRUE(bag->cellControllers[8]->hasFuzzletContainer->activeSelf());
  // A drag on the last page takes the last page's record.
  ui.Drag(CellPoint(8), SlotPoint(2));
  Frames(1);
  EXPECT_EQ(data->fuzzletDatas[2]->fuzzletId, 6);
  Tap("btnRight");
  Frames(1);
  EXPECT_EQ(bag->txtPage->text(), "1/5");
  // Reopening starts at the first page.
  bag->OnArrowLeftClicked();
  // The arrow has just moved to page 4, so the 0 after reopening cannot be a leftover.
  bag->OnCloseClicked();
  Seconds(0.5);
  Open();
  EXPECT_EQ(bag->page, 0);
}

TEST_F(BagTest, ALockedSlotShowsTheLockedNoticeAndNoDrops) {
  data->fuzzletDatas[2]->isUnlocked = false;
  Put(0, 9);
  PutInBag(0, 6);
  Open();
  EXPECT_TRUE(bag->allFuzzletSlotNotUnlockedContainer->activeSelf());
  EXPECT_FALSE(bag->contentContainer->activeSelf());
  ui.Drag(CellPoint(0), SlotPoint(0));
  EXPECT_EQ(data->fuzzletDatas[0]->fuzzletId, 9);
}

TEST_F(BagTest, CellShowsLevelEvolutionAndDefeat) {
  Put(0, 9);
  // Level 5 is the top for id 1, which brings the MAX label and the evolve button. The other
  // creature is below its top and defeated, which brings the heal button.
  FuzzletData& maxed = PutInBag(0, 1, 5);
  FuzzletData& hurt = PutInBag(1, 9, 3);
  hurt.isDefeated = true;
  (void)maxed;
  Open();
  PopupFuzzletBagCellController& a = *bag->cellControllers[0];
  PopupFuzzletBagCellController& b = *bag->cellControllers[1];
  EXPECT_EQ(a.txtLevel->text(), "Lv:MAX");
  EXPECT_TRUE(a.btnEvolve->gameObject().activeSelf());
  EXPECT_EQ(a.txtEvolution->text(), "1");
  EXPECT_FLOAT_EQ(a.sliderLevel->value(), 10);
  EXPECT_EQ(b.txtLevel->text(), "Lv:3/" + std::to_string(hurt.maxLevel()));
  EXPECT_TRUE(b.btnHeal->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(b.sliderLevel->value(), 0);
  EXPECT_FLOAT_EQ(b.fuzzletIconHsvModifier->range(), 1);
  // Heal from the cell: the dialog, then the video heals it.
  b.OnHealClicked();
  // The rig stores the dialog's callbacks instead of showing it; calling healWatched stands for a
  // video that was watched.
  ASSERT_TRUE(healWatched);
  healWatched();
  EXPECT_FALSE(hurt.isDefeated);
  EXPECT_FALSE(b.btnHeal->gameObject().activeSelf());
}

TEST_F(BagTest, DetailShowsElementsAndSwitchesTheCurrentOne) {
  Put(0, 9);
  // This is the catalog the data manager reads, changed so that id 1 has three elements whatever
  // the real data says.
  catalog.fuzzletInfos.Find(1)->types = {StoneType::Fire, StoneType::Water, StoneType::Grass};
  auto& record = data->fuzzletDatas[0];
  detail->Show(record);
  Seconds(0.5);
  FuzzletElementsView& v = *detail->elements;
  EXPECT_FALSE(v.btnLeftType->gameObject().activeSelf());
  EXPECT_FALSE(v.btnRightType->gameObject().activeSelf());
  EXPECT_TRUE(detail->elementControllers[0]->gameObject().activeSelf());
  EXPECT_FALSE(detail->elementControllers[1]->gameObject().activeSelf());
  EXPECT_EQ(detail->txtEvolutionForm->text(), "Evolution Form: #9");
  EXPECT_NE(std::find(data->viewedFuzzlets.begin(), data->viewedFuzzlets.end(), 9), data->viewedFuzzlets.end());
  detail->OnCloseClicked();
  Seconds(0.5);

  Put(0, 1);
  detail->Show(record);
  Seconds(0.5);
  EXPECT_TRUE(v.btnLeftType->gameObject().activeSelf());
  EXPECT_TRUE(v.btnRightType->gameObject().activeSelf());
  EXPECT_TRUE(detail->elementLeft->gameObject().activeSelf());
  // The tap makes the left element the current one: Fire and Water change places.
  ui.Tap(ui.CenterOf(&v.btnLeftType->gameObject()));
  Frames(1);
  EXPECT_EQ(v.types.currentType, StoneType::Water);
  EXPECT_EQ(v.types.leftType, StoneType::Fire);
  const BattleInfo& chart = DataManager::Context().Catalog().battleInfo;
  // The view has kImages pictures for this list, so the expected number is capped there when the
  // chart names more.
  size_t stronger = std::min<size_t>(ElementMatchups::Stronger(StoneType::Water, chart).size(), FuzzletElementsView::kImages);
  size_t shown = 0;
  for (Image* img : v.imgStrongerTypes) shown += img->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, stronger);
}

TEST_F(BagTest, DetailReleasesABagCreatureOnceAndRefusesTheLastSlotOne) {
  Put(1, 1);
  FuzzletData& extra = PutInBag(0, 9);
  (void)extra;
  int gold = data->Gold();
  int price = Info(9).sellPrice;
  detail->Show(data->fuzzletBagData->slotDatas[0]->fuzzletData);
  Seconds(0.5);
  detail->OnReleaseClicked();
  // The second call comes before the popup has gone. The record is already empty, so the price is
  // paid once and one flight starts.
  detail->OnReleaseClicked();
  EXPECT_EQ(data->Gold(), gold + price);
  EXPECT_FALSE(Bag(0).hasFuzzlet());
  EXPECT_EQ(Count("gold "), 1);
  Seconds(0.5);
  EXPECT_FALSE(detail->gameObject().activeSelf());
  // Unequal counts would mean the screen stays blocked after the popup has gone.
  EXPECT_EQ(Count("mask on"), Count("mask off"));

  detail->Show(data->fuzzletDatas[1]);
  Seconds(0.5);
  detail->OnReleaseClicked();
  EXPECT_TRUE(data->fuzzletDatas[1]->hasFuzzlet());
  ASSERT_TRUE(NoticeOpen());
  EXPECT_EQ(Notice()->_message->text(), "You need at least one fuzzlet for your adventure");
}

TEST_F(BagTest, InfoOfADefeatedCreatureShowsNoHpAndHeals) {
  FuzzletData& f = Put(1, 1, 3);
  f.hp = 12.5f;  // halfway goes to even
  f.isDefeated = true;
  info->Show(data->fuzzletDatas[1]);
  Seconds(0.5);
  // Defeat shows as 0 current HP although the record holds 12.5, which reads as 12 behind the
  // slash.
  EXPECT_EQ(info->txtHp->text(), "0/12");
  EXPECT_FLOAT_EQ(info->sliderHp->value(), 0);
  EXPECT_TRUE(info->btnHeal->gameObject().activeSelf());
  EXPECT_EQ(info->txtDescription->text(), "Next Evolution is lv" + std::to_string(f.maxLevel()));
  EXPECT_EQ(info->txtLevel->text(), "3/" + std::to_string(f.maxLevel()));
  info->OnHealClick();
  ASSERT_TRUE(healWatched);
  healWatched();
  EXPECT_FALSE(f.isDefeated);
  EXPECT_EQ(info->txtHp->text(), "12/12");
  EXPECT_FLOAT_EQ(info->sliderHp->value(), 1);
  EXPECT_FALSE(info->btnHeal->gameObject().activeSelf());
  // A creature without HP shows 0/0 on an empty bar.
  f.hp = 0;
  info->Refresh();
  EXPECT_EQ(info->txtHp->text(), "0/0");
  // With 0 on both sides there is no ratio to show, so the bar has to be set to 0 without
  // dividing.
  EXPECT_FLOAT_EQ(info->sliderHp->value(), 0);
  // The last slot creature stays.
  info->OnReleaseClick();
  EXPECT_TRUE(f.hasFuzzlet());
  EXPECT_TRUE(NoticeOpen());
}

TEST_F(BagTest, InfoReleasesASlotCreatureOnce) {
  Put(0, 9);
  // A second slot creature is what makes releasing the first one allowed.
  Put(1, 1);
  int gold = data->Gold();
  info->Show(data->fuzzletDatas[0]);
  Seconds(0.5);
  info->OnReleaseClick();
  info->OnReleaseClick();
  EXPECT_EQ(data->Gold(), gold + Info(9).sellPrice);
  EXPECT_FALSE(data->fuzzletDatas[0]->hasFuzzlet());
  // The prefix ends in the index, so "refresh slots" entries are not counted.
  EXPECT_EQ(Count("refresh slot 0"), 1);
  Seconds(0.5);
  EXPECT_FALSE(info->gameObject().activeSelf());
}

}  // namespace
}  // namespace fz
