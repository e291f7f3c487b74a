// The story screen: the character choice, the story pages with their dots, and the way on to
// the sky dive, through taps on the real layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/tutorial/OnboardingRig.h"
#include "game/tutorial/StoryPanelController.h"
#include "game/tutorial/StoryScreenController.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

// Walks through two nested stacks of panels: the root's shows the character choice and then the
// story, and the story's own shows its pages. Pushing a page starts a slide during which story
// taps are ignored, so the tests call Settle between steps. The tutorial stage stays put through
// all of this and moves on when the tap after the last page starts the load of the sky dive.
class StoryScreen : public ::testing::Test {
 protected:
  // The catalog change has to come in through the constructor: the rig makes the player while it
  // is being built, before SetUp opens the scene.
  explicit StoryScreen(const std::function<void(GameCatalog&)>& change = {}) : rig(change) {}
  void SetUp() override { rig.Open(Constants::kStoryScreen); }

  StoryScreenController* root() { return rig.engine.FindObjectOfType<StoryScreenController>(true); }
  StoryPanelController* story() { return rig.engine.FindObjectOfType<StoryPanelController>(true); }
  bool Sliding() { return root()->isTransitioning() || story()->isTransitioning(); }
  void Settle() { ASSERT_TRUE(rig.Until([&] { return !Sliding(); })); }
  // Chooses (or keeps) a card and confirms, then waits for the story's first page.
  void Choose(bool girl) {
    if (girl) rig.Tap("toggleGirl");
    rig.Tap("btnOkay");
    Settle();
  }
  std::vector<bool> Dots() {
    std::vector<bool> on;
    // Each dot's own flag is read, so the answer does not depend on whether the panel around it is
    // shown.
    for (Image* dot : story()->pageIndicators) on.push_back(dot->gameObject().activeSelf());
    return on;
  }
  std::vector<std::string> StoryStack() {
    std::vector<std::string> names;
    // Names run from the bottom of the stack to the top, so back() is the page on show; empty
    // entries are skipped.
    for (const auto& p : story()->panelControllers)
      if (p) names.push_back(p->gameObject().name());
    return names;
  }

  test::OnboardingRig rig;
};

struct Choice {
  bool girl;
  int id;
};
// Each Choice gets a fixture and rig of its own, so the second run starts without the first one's
// character.
class CharacterChoice : public StoryScreen, public ::testing::WithParamInterface<Choice> {};

TEST_P(CharacterChoice, GivesTheChosenCharacterAndOpensTheStory) {
  const Choice c = GetParam();
  EXPECT_EQ(root()->topPanel()->gameObject().name(), "SelectCharacter");
  int clicks = rig.Played("buttonClick");
  Choose(c.girl);
  if (c.girl) EXPECT_GE(rig.Played("buttonClick"), clicks + 2) << "the toggle and OK each click";
  const CharacterData& ch = *rig.data().characterData;
  EXPECT_EQ(ch.equipedCharacter, c.id);
  EXPECT_EQ(ch.unlockedCharacter.vector(), std::vector<int>{c.id});
  EXPECT_EQ(ch.viewedCharacter.vector(), std::vector<int>{c.id});
  EXPECT_EQ(root()->topPanel(), story());
  EXPECT_FALSE(rig.Active("SelectCharacter"));
  EXPECT_EQ(StoryStack(), std::vector<std::string>{"Page1"});
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::SelectCharacterAndShowStory);
}

// Catalog position 0 is the boy (id 1), position 1 the girl (id 2).
INSTANTIATE_TEST_SUITE_P(BoyOrGirl, CharacterChoice, ::testing::Values(Choice{false, 1}, Choice{true, 2}),
                         [](const auto& info) { return std::string(info.param.girl ? "Girl" : "Boy"); });

class StoryWithOneCharacter : public StoryScreen {
 protected:
  // Cutting the catalog to one entry leaves the boy at position 0 and nothing at position 1 for
  // the girl.
  StoryWithOneCharacter()
      : StoryScreen([](GameCatalog& c) { c.characterInfos.characterInfos.resize(1); }) {}
};

// A choice the catalog cannot give used to leave the player with no character at all.
TEST_F(StoryWithOneCharacter, AChoiceTheCatalogCannotGiveFallsBackToTheFirstCharacter) {
  test::LogCapture logs;
  Choose(true);
  EXPECT_EQ(rig.data().characterData->equipedCharacter, 1);
  EXPECT_EQ(rig.data().characterData->unlockedCharacter.vector(), std::vector<int>{1});
  EXPECT_EQ(logs.Count(LogLevel::Warning, "the first character is given"), 1);
  EXPECT_EQ(root()->topPanel(), story());
}

TEST_F(StoryScreen, EachTapPushesTheNextPageAndTheTapAfterTheLastLeavesForTheSkyDive) {
  Choose(false);
  ASSERT_EQ(story()->pages.size(), 4u);
  EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false, false}));
  for (int page = 1; page < 4; ++page) {
    rig.Tap("btnContinue");
    // The index, the sound and the dots change at the tap, before the slide ends. For page 1 that
    // means index 1, one popupOpen so far and dots off, on, off, off; the page then on top is
    // Page2, as names count from 1.
    EXPECT_EQ(story()->currentPage, page);
    EXPECT_EQ(rig.Played("popupOpen"), page);
    std::vector<bool> dots(4, false);
    dots[static_cast<size_t>(page)] = true;
    EXPECT_EQ(Dots(), dots);
    Settle();
    EXPECT_EQ(StoryStack().back(), "Page" + std::to_string(page + 1));
    EXPECT_EQ(story()->topPanel(), story()->pages[static_cast<size_t>(page)]);
    EXPECT_FALSE(story()->pages[static_cast<size_t>(page - 1)]->gameObject().activeSelf());
  }
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::SelectCharacterAndShowStory);
  rig.Tap("btnContinue");
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::FlyToRabbitIsland);
  EXPECT_TRUE(SceneLoader::isLoading());
  EXPECT_EQ(rig.Played("popupOpen"), 3) << "the last tap opens no page";
  ASSERT_TRUE(rig.Until([&] { return rig.engine.scenes().activeSceneName() == Constants::kCharacterSkyDive; }));
}

// Fast taps at the end used to start the load again (refused with a warning) and count on
// past the last page; taps while a page slides in would skip a page.
TEST_F(StoryScreen, TapsDuringASlideWhileLoadingOrAfterTheEndDoNothing) {
  Choose(false);
  rig.Tap("btnContinue");
  ASSERT_TRUE(story()->isTransitioning());
  // A direct click and Enter both arrive after the first tap's slide began, so the index must stay
  // at 1.
  story()->OnClick();
  rig.Key(Key::Enter);
  EXPECT_EQ(story()->currentPage, 1);
  Settle();
  // Two clicks go from index 1 to 3, the last page; without Settle the second would fall into the
  // first one's slide and be dropped.
  for (int i = 0; i < 2; ++i) {
    story()->OnClick();
    Settle();
  }
  ASSERT_EQ(story()->currentPage, 3);
  test::LogCapture logs;
  // The first click takes the index from 3 to 4 and starts the load; the one right behind it and
  // the one a frame later must neither raise it further nor ask for a second load.
  story()->OnClick();
  story()->OnClick();
  rig.Frames();
  story()->OnClick();
  EXPECT_EQ(story()->currentPage, 4);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "still loading"), 0);
  ASSERT_TRUE(rig.Until([&] { return !SceneLoader::isLoading(); }));
  EXPECT_EQ(rig.engine.scenes().activeSceneName(), Constants::kCharacterSkyDive);
}

TEST_F(StoryScreen, TapsWhileASceneLoadsDoNothing) {
  Choose(false);
  // This load does not come from the story, which is still at page 0, so the loader's state alone
  // has to stop the click.
  SceneLoader::LoadLevel(rig.engine, Constants::kGamePlayScene);
  ASSERT_TRUE(SceneLoader::isLoading());
  story()->OnClick();
  EXPECT_EQ(story()->currentPage, 0);
  EXPECT_EQ(rig.Played("popupOpen"), 0);
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::SelectCharacterAndShowStory);
}

}  // namespace
}  // namespace fz
