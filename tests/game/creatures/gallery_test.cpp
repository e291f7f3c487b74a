// The gallery on a headless screen with the real catalog and layouts: the order of a line's
// forms, the page it opens on, the one-time rewards, paging by arrows, swipes and keys, the
// unlock animation (whole again after an interruption), and nested details with the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/creatures/CreatureRig.h"
#include "game/creatures/GalleryPage.h"
#include "game/creatures/PopupGalleryController.h"
#include "game/creatures/PopupGalleryDetailController.h"
#include "game/creatures/PopupGalleryItemController.h"
#include "game/ui/SharedPopups.h"

namespace fz {
namespace {

class GalleryTest : public ::testing::Test, public test::CreatureRig {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(SharedPopups::Create(engine, &error)) << error;
    Layouts& layouts = engine.Service<Layouts>();
    gallery = layouts.BuildWith<PopupGalleryController>(PopupGalleryController::kLayout, nullptr, &error);
    ASSERT_TRUE(gallery) << error;
    detail = layouts.BuildWith<PopupGalleryDetailController>(PopupGalleryDetailController::kLayout, nullptr, &error);
    ASSERT_TRUE(detail) << error;
    data->tutorialStage = TutorialStage::Done;
    Frames(1);
  }
  FuzzletInfo& Form(int id) { return *catalog.fuzzletInfos.Find(id); }
  std::vector<int> Ids(const GalleryPage::Forms& forms) {
    std::vector<int> ids;
    for (const FuzzletInfo* f : forms) ids.push_back(f ? f->id : 0);
    return ids;
  }
  int Lines() { return static_cast<int>(catalog.fuzzletInfos.level1Fuzzlets().size()); }
  int Details() { return static_cast<int>(engine.FindObjectsOfType<PopupGalleryDetailController>(true).size()); }
  void Open(int id = -1) {
    gallery->Show(id);
    Seconds(0.5);
  }
  PopupGalleryItemController& Item(int i) { return *gallery->itemControllers[static_cast<size_t>(i)]; }
  bool PageWhole() {
    for (auto* item : gallery->itemControllers)
      if (item->transform().localScale().x != 1) return false;
    return gallery->lineContainer->alpha() == 1 && gallery->notUnlockedContainer->alpha() == 1 &&
           gallery->notUnlockedContainer->transform().localScale().x == 1;
  }

  PopupGalleryController* gallery = nullptr;
  PopupGalleryDetailController* detail = nullptr;
};

TEST_F(GalleryTest, ALinesFailedFormGoesToPositionOneAndThePageFollowsIt) {
  FuzzletInfo& l = Form(1);
  // The failed form listed first: it moves to position 1, so A and B are the others.
  l.nextEvolutionForms = {&Form(5), &Form(2), &Form(6)};
  EXPECT_EQ(Ids(GalleryPage::FormsOf(l)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(l.nextEvolutionForms.size(), 3u);
  EXPECT_EQ(l.nextEvolutionForms[1]->id, 5);
  // Listed last, the same page.
  l.nextEvolutionForms = {&Form(2), &Form(6), &Form(5)};
  EXPECT_EQ(Ids(GalleryPage::FormsOf(l)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // A line without a failed form leaves its order and the missing places empty.
  l.nextEvolutionForms = {&Form(2), &Form(6)};
  EXPECT_EQ(Ids(GalleryPage::FormsOf(l)), (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0}));
}

TEST_F(GalleryTest, OpensOnTheFirstLineWithAnUnviewedFormElseWhereItWas) {
  data->unlockedFuzzlets = List<int>{1, 2, 9};
  data->viewedFuzzlets = List<int>{1, 2, 9};
  gallery->page = 3;
  Open();
  EXPECT_EQ(gallery->page, 3);
  gallery->OnCloseClicked();
  Seconds(0.5);
  // A grandchild of the second line, never viewed.
  data->unlockedFuzzlets.push_back(11);
  Open();
  EXPECT_EQ(gallery->page, 1);
  EXPECT_EQ(gallery->txtPage->text(), "2/" + std::to_string(Lines()));
  EXPECT_EQ(gallery->txtFuzzletCount->text(), "4/" + std::to_string(catalog.fuzzletInfos.fuzzletInfos.size()));
  EXPECT_TRUE(Item(2).imgNotice->activeSelf());
  EXPECT_FALSE(Item(0).imgNotice->activeSelf());
  EXPECT_EQ(gallery->txtGetByEvolveFromX->text(), "Evolved from one of the last 2 forms of \"" + Form(1).fuzzletNane + "\"");
}

TEST_F(GalleryTest, ARewardIsTakenOnceAndOnlyGoldOrDiamondsAreOffered) {
  data->unlockedFuzzlets = List<int>{1, 2};
  int diamonds = data->Diamond();
  Open();
  ASSERT_EQ(gallery->page, 0);
  // Form 1 pays one diamond: no number shown.
  ASSERT_TRUE(Item(0).receiveDiamondContainer->gameObject().activeSelf());
  EXPECT_EQ(Item(0).txtRewardQuantity->text(), "");
  EXPECT_EQ(Item(1).txtRewardQuantity->text(), "2");
  Tap("Window/Page/unlockedContainer/item1/receiveDiamondContainer");
  Frames(1);
  EXPECT_EQ(data->Diamond(), diamonds + 1);
  EXPECT_EQ(Count("gem 1") + Count("item 1"), 1);
  EXPECT_FALSE(Item(0).receiveDiamondContainer->gameObject().activeSelf());
  Item(0).OnReceivedDiamondClick();
  EXPECT_FALSE(GalleryPage::TakeReward(*data, Form(1), catalog, nullptr));
  EXPECT_EQ(data->Diamond(), diamonds + 1);
  EXPECT_EQ(std::count(data->receivedDiamondFuzzlets.begin(), data->receivedDiamondFuzzlets.end(), 1), 1);
  gallery->Refresh();
  EXPECT_FALSE(Item(0).receiveDiamondContainer->gameObject().activeSelf());

  // A star reward and a form without a row are not offered.
  catalog.unlockFuzzletRewards = {{0, FormType::Normal, ItemData(ItemType::Star, 3)}};
  EXPECT_EQ(GalleryPage::OfferedReward(Form(2), catalog), nullptr);
  EXPECT_EQ(GalleryPage::OfferedReward(Form(9), catalog), nullptr);
  data->unlockedFuzzlets.push_back(9);
  gallery->page = 1;
  gallery->Refresh();
  EXPECT_FALSE(Item(0).receiveDiamondContainer->gameObject().activeSelf());
  EXPECT_FALSE(GalleryPage::TakeReward(*data, Form(9), catalog, nullptr));
}

TEST_F(GalleryTest, PagesWrapBySwipeArrowAndKeyButNotUnderTheDetail) {
  data->unlockedFuzzlets = List<int>{1};
  data->viewedFuzzlets = List<int>{1};
  Open();
  Tap("btnLeft");
  EXPECT_EQ(gallery->page, Lines() - 1);
  Tap("btnRight");
  EXPECT_EQ(gallery->page, 0);
  ui.Drag({800, 900}, {300, 900}, 4);  // a swipe to the left: the next page
  EXPECT_EQ(gallery->page, 1);
  ui.Drag({300, 900}, {800, 900}, 4);
  EXPECT_EQ(gallery->page, 0);
  Input& in = engine.Service<Input>();
  in.InjectKey(Key::Right, true);
  Frames(1);
  in.InjectKey(Key::Right, false);
  Frames(1);
  EXPECT_EQ(gallery->page, 1);
  // The detail above: swipes and keys are ignored.
  gallery->page = 0;
  gallery->Refresh();
  gallery->OnClick(Item(0));
  Seconds(0.5);
  ASSERT_TRUE(detail->isOpen());
  ui.Drag({800, 900}, {300, 900}, 4);
  in.InjectKey(Key::Left, true);
  Frames(1);
  in.InjectKey(Key::Left, false);
  Frames(1);
  EXPECT_EQ(gallery->page, 0);
}

TEST_F(GalleryTest, AnEmptyCatalogStaysOnPageZero) {
  catalog.fuzzletInfos = FuzzletInfos{};
  Open();
  gallery->OnLeftArrowClick();
  EXPECT_EQ(gallery->page, 0);
  gallery->OnRightArrowClick();
  EXPECT_EQ(gallery->page, 0);
  EXPECT_EQ(gallery->txtPage->text(), "0/0");
}

TEST_F(GalleryTest, UnlockAnimationShowsTheCoverThenPopsTheFormsAndIsWholeAfterAnInterruption) {
  data->unlockedFuzzlets = List<int>{1, 9};
  gallery->Show(9);
  Frames(1);
  EXPECT_EQ(gallery->page, 1);
  EXPECT_TRUE(gallery->notUnlockedContainer->gameObject().activeSelf());
  EXPECT_FALSE(gallery->unlockedContainer->activeSelf());
  Seconds(0.7 + 0.2);  // the cover grows and fades
  EXPECT_GT(gallery->notUnlockedContainer->transform().localScale().x, 1.5f);
  EXPECT_LT(gallery->notUnlockedContainer->alpha(), 1.0f);
  Seconds(0.3);
  EXPECT_TRUE(gallery->unlockedContainer->activeSelf());
  EXPECT_FALSE(gallery->notUnlockedContainer->gameObject().activeSelf());
  EXPECT_LT(Item(7).transform().localScale().x, 1.0f);  // not yet popped
  Seconds(8 * 0.15 + 0.4);
  EXPECT_TRUE(PageWhole());

  // Closed half-way: the next showing is whole.
  gallery->OnCloseClicked();
  Seconds(0.5);
  gallery->Show(9);
  Seconds(0.7 + 0.6);
  gallery->OnCloseClicked();
  Seconds(0.5);
  Open();
  EXPECT_TRUE(PageWhole());
  EXPECT_TRUE(gallery->unlockedContainer->activeSelf());
  Seconds(2);
  EXPECT_TRUE(PageWhole());

  // Not a first form: page 0.
  gallery->OnCloseClicked();
  Seconds(0.5);
  gallery->Show(2);
  EXPECT_EQ(gallery->page, 0);
}

TEST_F(GalleryTest, ANestedDetailTakesTheBackKeyAndGivesItBack) {
  data->unlockedFuzzlets = List<int>{1, 2, 5};
  Open();
  gallery->OnClick(Item(0));
  Seconds(0.5);
  ASSERT_TRUE(detail->isOpen());
  EXPECT_NE(std::find(data->viewedFuzzlets.begin(), data->viewedFuzzlets.end(), 1), data->viewedFuzzlets.end());
  EXPECT_EQ(Count("buttons"), 1);
  // Next forms of 1: 2 and 5 unlocked, 6 locked; a locked one opens nothing.
  ASSERT_TRUE(detail->evolutions[2]->gameObject().activeSelf());
  EXPECT_FALSE(detail->evolutions[2]->isUnlocked);
  EXPECT_FALSE(detail->evolutions[0]->receiveDiamondContainer->gameObject().activeSelf());
  detail->OnEvolutionClicked(*detail->evolutions[2]);
  EXPECT_EQ(Details(), 1);
  size_t keys = backKey->onKeyBackClicked.size();
  detail->OnEvolutionClicked(*detail->evolutions[0]);
  Seconds(0.5);
  ASSERT_EQ(Details(), 2);
  PopupGalleryDetailController* nested = detail->nested();
  ASSERT_NE(nested, nullptr);
  EXPECT_TRUE(nested->isOpen());
  EXPECT_FALSE(detail->gameObject().activeSelf());
  EXPECT_EQ(backKey->onKeyBackClicked.size(), keys);
  // A failed form lists the next forms of the form before it.
  nested->OnEvolutionClicked(*nested->evolutions[0]);  // 2's first next form (3) is locked
  EXPECT_EQ(Details(), 2);
  BackKey();
  Seconds(0.5);
  EXPECT_EQ(Details(), 1);
  EXPECT_TRUE(detail->isOpen());
  EXPECT_EQ(backKey->onKeyBackClicked.size(), keys);
  BackKey();
  Seconds(0.5);
  EXPECT_FALSE(detail->gameObject().activeSelf());
  // The detail's close shows the gallery again.
  EXPECT_TRUE(gallery->isOpen());
  BackKey();
  Seconds(0.5);
  EXPECT_FALSE(gallery->gameObject().activeSelf());
  EXPECT_TRUE(backKey->onKeyBackClicked.empty());
}

TEST_F(GalleryTest, AFailedFormsDetailListsTheFormsOfTheOneBeforeIt) {
  data->unlockedFuzzlets = List<int>{1, 5};
  detail->Show(Form(5));
  Seconds(0.5);
  EXPECT_EQ(detail->txtNo->text(), "5");
  int shown = 0;
  for (auto* e : detail->evolutions) shown += e->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, static_cast<int>(Form(1).nextEvolutionForms.size()));
}

}  // namespace
}  // namespace fz
