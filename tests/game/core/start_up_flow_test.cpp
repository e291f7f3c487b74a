/*
 * Starts the game from a splash scene and follows it to the first screen. The fixture registers a
 * builder that makes the long-lived objects from templates and then the splash controller, which
 * picks a scene by tutorial stage and has the SceneLoader load it. The loader works behind a
 * RecordingCover, whose log and progress values show the order of fades, scene switch and report.
 * StartGame loads the splash, and Arrived tells when the loader is done with the next scene.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ApplicationManager.h"
#include "game/core/AutoLoadSingleTonObjects.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SplashScreenController.h"
#include "game/core/CoreFixture.h"

namespace fz {
namespace {

// Writes down what the loader does with its cover, in order.
struct RecordingCover : SceneLoaderCover {
  explicit RecordingCover(std::vector<std::string>* log, Engine* engine) : log(log), engine(engine) {}
  // The base runs first so that progress() keeps working; the value is then kept for the check
  // that progress never falls.
  void SetProgress(float v) override {
    SceneLoaderCover::SetProgress(v);
    values.push_back(v);
  }
  void TweenProgress(float v, float seconds) override {
    log->push_back(fmt::format("tween {} {}", v, seconds));
    SceneLoaderCover::TweenProgress(v, seconds);
  }
  Routine Fade(std::string trigger) override {
    // The scene name shows on which side of the switch a fade ran: the fade in comes before it,
    // the fade out after.
    log->push_back(trigger + " in " + engine->scenes().activeSceneName());
    co_await NextFrame{};  // a fade takes time
  }
  std::vector<std::string>* log;
  Engine* engine;
  std::vector<float> values;
};

class StartUpFlow : public test::CoreFixture {
 protected:
  StartUpFlow() {
    // The splash scene as the game lays it out: the object creator with its templates,
    // and the router.
    builders[Constants::kSplashScene] = [this](Scene& s) {
      auto* creator = s.CreateGameObject("Singletons")->AddComponent<AutoLoadSingleTonObjects>();
      creator->singletonObjects = {
          Prefab{"ApplicationManager", [](GameObject& o) { o.AddComponent<ApplicationManager>(); }},
          std::nullopt,  // an unset slot is skipped
          Prefab{"SceneLoader", [this](GameObject& o) {
                   auto* loader = o.AddComponent<SceneLoader>();
                   auto cover = std::make_unique<RecordingCover>(&log, &engine);
                   // Taken before the move, since the loader owns the cover from then on.
                   cover_ = cover.get();
                   loader->SetCover(std::move(cover));
                 }},
          Prefab{"BackKey", [](GameObject& o) { o.AddComponent<PressBackKeyController>(); }},
      };
      s.CreateGameObject("Splash")->AddComponent<SplashScreenController>();
    };
  }
  // Loads directly, without the SceneLoader, because the splash is what creates the loader.
  void StartGame() { engine.scenes().LoadSceneNow(Constants::kSplashScene); }
  // Both halves are needed: the scene has already changed while the loader still fades out, and
  // the loader is idle before the splash has routed.
  bool Arrived() { return engine.scenes().activeSceneName() != Constants::kSplashScene && !SceneLoader::isLoading(); }

  std::vector<std::string> log;
  RecordingCover* cover_ = nullptr;
};

TEST_F(StartUpFlow, SplashRoutesByTutorialStage) {
  struct Case {
    int stage;
    const char* scene;
  };
  // Stages 2 to 6 share the play screen; 0, 1 and -1 each have a scene of their own.
  const Case table[] = {{0, "StoryScreen"}, {1, "CharacterSkyDiveScreen"}, {-1, "MenuScreen"},
                        {2, "PlayScreen"},  {3, "PlayScreen"},             {4, "PlayScreen"},
                        {5, "PlayScreen"},  {6, "PlayScreen"}};
  for (const auto& c : table) EXPECT_STREQ(SplashScreenController::SceneForStage(c.stage), c.scene) << c.stage;

  // The whole start for one of them, through the real objects.
  data.stage = -1;
  // The stage has to be set before this, because the splash routes by it in its first frame.
  StartGame();
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  EXPECT_EQ(engine.scenes().activeSceneName(), "MenuScreen");
  EXPECT_EQ(data.accesses, 1);
}

TEST_F(StartUpFlow, NewPlayerStartsInTheStoryAndTheLongLivedObjectsSurvive) {
  data.stage = 0;
  StartGame();
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  EXPECT_EQ(engine.scenes().activeSceneName(), "StoryScreen");
  ASSERT_NE(ApplicationManager::ins(), nullptr);
  ASSERT_NE(PressBackKeyController::instance(), nullptr);
  EXPECT_NE(SceneLoader::Instance(engine), nullptr);
  EXPECT_NE(AutoLoadSingleTonObjects::ins(), nullptr);

  // Entering the splash again makes no second set.
  StartGame();
  Frame();
  EXPECT_EQ(engine.FindObjectsOfType<ApplicationManager>(true).size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<SceneLoader>(true).size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<PressBackKeyController>(true).size(), 1u);
  // The same count as after a single start, so the second splash added nothing to it.
  EXPECT_EQ(data.accesses, 1);
}

TEST_F(StartUpFlow, LaterCopiesOfLongLivedObjectsRemoveThemselves) {
  StartGame();
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  // Registered after the first arrival, so the copies are met by the LoadLevel below and not
  // during the start.
  builders[Constants::kMainMenuScene] = [](Scene& s) {
    s.CreateGameObject("Copy")->AddComponent<ApplicationManager>();
    s.CreateGameObject("Copy")->AddComponent<SceneLoader>();
    s.CreateGameObject("Copy")->AddComponent<PressBackKeyController>();
  };
  auto* first = ApplicationManager::ins();
  SceneLoader::LoadLevel(engine, Constants::kMainMenuScene);
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  EXPECT_EQ(engine.FindObjectsOfType<ApplicationManager>(true).size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<SceneLoader>(true).size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<PressBackKeyController>(true).size(), 1u);
  // A count of one does not tell which object survived; the pointer shows that it is the original.
  EXPECT_EQ(ApplicationManager::ins(), first);
  EXPECT_EQ(data.accesses, 1);
}

TEST_F(StartUpFlow, LoaderFadesInLoadsWithRisingProgressFillsFadesOutThenReports) {
  int loadedCalls = 0;
  SceneLoader::OnSceneLoaded() = [&] {
    ++loadedCalls;
    log.push_back("loaded, shown=" + std::to_string(SceneLoader::isLoading()));
  };
  data.stage = 1;
  StartGame();
  Frame();  // the splash routes in its first frame
  ASSERT_TRUE(SceneLoader::isLoading());

  // A second load while one runs is refused.
  SceneLoader::LoadLevel(engine, Constants::kMainMenuScene);
  ASSERT_TRUE(FramesUntil([&] { return !SceneLoader::isLoading(); }));

  EXPECT_EQ(engine.scenes().activeSceneName(), "CharacterSkyDiveScreen");
  // A second load would add its own FadeIn here. The report comes last, while the loader still
  // counts as loading, hence shown=1.
  EXPECT_EQ(log, (std::vector<std::string>{"FadeIn in SplashScreen", "tween 1 0.2", "FadeOut in CharacterSkyDiveScreen",
                                           "loaded, shown=1"}));
  EXPECT_EQ(loadedCalls, 1);
  ASSERT_FALSE(cover_->values.empty());
  EXPECT_EQ(cover_->values.front(), 0.0f);
  for (size_t i = 1; i < cover_->values.size(); ++i) EXPECT_GE(cover_->values[i], cover_->values[i - 1]);
  EXPECT_FLOAT_EQ(cover_->progress(), 1.0f);
}

TEST_F(StartUpFlow, EveryLoadEmptiesTheBackKeyStack) {
  StartGame();
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  auto* keys = PressBackKeyController::instance();
  keys->RegisterNewCallback(BackKeyHandler::FromFunction([] {}));
  // Two entries, so that removing just the top one would not pass.
  keys->RegisterNewCallback(BackKeyHandler::FromFunction([] {}));
  SceneLoader::LoadLevel(engine, Constants::kGamePlayScene);
  // No frame has run since LoadLevel, so the call itself emptied the stack.
  EXPECT_TRUE(keys->onKeyBackClicked.empty());
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  EXPECT_EQ(engine.scenes().activeSceneName(), "PlayScreen");
}

TEST_F(StartUpFlow, UnknownSceneLeavesThePlayerWhereTheyAre) {
  StartGame();
  ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
  std::string here = engine.scenes().activeSceneName();
  SceneLoader::LoadLevel(engine, "NoSuchScreen");
  // Waits for the loader to go idle, not for a scene change that never comes; a loader stuck on
  // the unknown name would fail here.
  ASSERT_TRUE(FramesUntil([&] { return !SceneLoader::isLoading(); }, 30));
  EXPECT_EQ(engine.scenes().activeSceneName(), here);
}

TEST_F(StartUpFlow, WithoutALoaderTheSceneStillLoads) {
  // The splash is never built here, so no loader exists and LoadLevel has to bring up the scene
  // without one.
  engine.scenes().LoadSceneNow(Constants::kStoryScreen);
  SceneLoader::LoadLevel(engine, Constants::kCharacterSkyDive);
  ASSERT_TRUE(FramesUntil([&] { return engine.scenes().activeSceneName() == Constants::kCharacterSkyDive; }, 30));
}

}  // namespace
}  // namespace fz
