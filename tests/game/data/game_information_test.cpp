// The catalog component as the game uses it: the first one created is the catalog and
// survives scene changes, a later copy removes its own object, and waking loads the files.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "game/data/GameInformation.h"

namespace fz {
namespace {

// Builds an engine on a hand-driven clock and gathers each Error line logged while a test runs, so
// a test can demand silence or exactly one complaint.
class GameInformationTest : public testing::Test {
 protected:
  void SetUp() override {
    logId_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    // Shut down while the listener is still registered, so errors logged on the way down still
    // reach errors_. The listener captures this, so it has to be removed before the fixture dies.
    engine_.Shutdown();
    Log::RemoveListener(logId_);
  }
  // A scene holding one catalog object that loads from dir.
  void RegisterScene(const std::string& name, const std::string& dir) {
    // The lambda copies dir because it runs only when the scene is loaded, after RegisterScene has
    // returned. assetDir is set after AddComponent, so it counts only because waking, which loads
    // the files, waits until the scene is built.
    engine_.scenes().Register(name, [dir](Scene& scene) {
      scene.CreateGameObject("GameInformation")->AddComponent<GameInformation>()->assetDir = dir;
    });
  }

  ManualTimeSource clock_;
  // Takes clock_ in its constructor, so clock_ has to stay declared above it.
  Engine engine_{clock_};
  std::vector<std::string> errors_;
  int logId_ = 0;
};

TEST_F(GameInformationTest, FirstCatalogSurvivesAndALaterCopyRemovesItself) {
  RegisterScene("First", FUZZLET_ASSET_DIR);
  RegisterScene("Second", FUZZLET_ASSET_DIR);
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("First"));
  GameInformation* first = GameInformation::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->loaded());
  EXPECT_EQ(first->fuzzletInfos.fuzzletInfos.front().fuzzletNane, "Valentine");

  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Second"));
  // Gives the copy's removal a frame to take effect before the catalogs are counted.
  engine_.Step(1.0 / 60);
  EXPECT_EQ(GameInformation::Instance(), first);
  auto all = engine_.FindObjectsOfType<GameInformation>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all.front(), first);
  // The catalog sits among the survivors and not in "First", which is why loading "Second" left it
  // alone.
  EXPECT_EQ(first->gameObject().scene(), &engine_.scenes().survivors());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(GameInformationTest, ItIsTheCatalogBeforeItWakes) {
  // While this scope lives, new components do not wake. That separates the two moments: the
  // component is the catalog as soon as it is added, but has loaded nothing.
  Engine::BuildScope scope(engine_);
  auto* info = engine_.CreateGameObject("GameInformation")->AddComponent<GameInformation>();
  EXPECT_EQ(GameInformation::Instance(), info);
  EXPECT_FALSE(info->loaded());
}

// The engine's own state holds the catalog: a fresh engine starts without one.
TEST_F(GameInformationTest, DestroyingOrResettingForgetsIt) {
  auto* obj = engine_.CreateGameObject("GameInformation");
  auto* info = obj->AddComponent<GameInformation>();
  EXPECT_EQ(GameInformation::Instance(), info);
  engine_.Destroy(obj);
  engine_.Step(1.0 / 60);
  EXPECT_EQ(GameInformation::Instance(), nullptr);

  auto* again = engine_.CreateGameObject("GameInformation")->AddComponent<GameInformation>();
  EXPECT_EQ(GameInformation::Instance(), again);
  // Here the object is still alive, so the reset alone must clear the catalog, unlike the Destroy
  // above.
  GameStatics::ResetForTest();
  EXPECT_EQ(GameInformation::Instance(), nullptr);
  ManualTimeSource otherClock;
  Engine other(otherClock);
  EXPECT_EQ(GameInformation::Instance(), nullptr) << "a second engine is a fresh game";
}

TEST_F(GameInformationTest, ABrokenCatalogIsLoggedInOneLineAndKeepsTheDefaults) {
  RegisterScene("Broken", testing::TempDir() + "/no_assets_here");
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Broken"));
  GameInformation* info = GameInformation::Instance();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->loaded());
  EXPECT_TRUE(info->fuzzletInfos.fuzzletInfos.empty());
  // Nothing was read, so 20 is the value the record starts with.
  EXPECT_EQ(info->fuzzletInfos.slot2UnlockPrice, 20);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("catalog/fuzzlets.json: the file cannot be read"), std::string::npos) << errors_[0];

  std::string error;
  // A failed load is not final: the same component can be filled later from a good directory.
  EXPECT_TRUE(info->LoadFrom(FUZZLET_ASSET_DIR, &error)) << error;
  EXPECT_EQ(info->fuzzletInfos.fuzzletInfos.size(), 128u);
  EXPECT_EQ(info->GetRatingURL(), "market://details?id=com.fuzzlet.game");
}

// Tests of other features stand a catalog up without any scene.
TEST(GameInformationStandalone, AnObjectWithoutSceneIsTheCatalogWhileItLives) {
  GameStatics::ResetForTest();
  {
    // No engine or game object takes part: constructing it makes it the catalog and leaving this
    // block's scope clears it again.
    GameInformation catalog;
    std::string error;
    ASSERT_TRUE(catalog.LoadFrom(FUZZLET_ASSET_DIR, &error)) << error;
    EXPECT_EQ(GameInformation::Instance(), &catalog);
    EXPECT_EQ(GameInformation::Instance()->fuzzletInfos.level1Fuzzlets().size(), 16u);
  }
  EXPECT_EQ(GameInformation::Instance(), nullptr);
  GameStatics::ResetForTest();
}

}  // namespace
}  // namespace fz
