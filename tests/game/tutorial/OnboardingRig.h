#pragma once
// The onboarding scenes built as the game builds them, headless on manual clocks: the
// catalog, the scene loader and the back key that survive scene loads, the test player, a
// sound manager that records what it plays, the story and the sky dive from their layouts,
// and an empty play screen to arrive at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Layouts.h"
#include "game/core/Constants.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/scenes/Game.h"
#include "game/scenes/OnboardingScenes.h"
#include "support/TestPlayer.h"
#include "support/UiTestScene.h"

namespace fz::test {

class OnboardingRig {
 public:
  // catalogChange edits the catalog before the player is made (a missing character, say).
  explicit OnboardingRig(const std::function<void(GameCatalog&)>& catalogChange = {}) {
    engine.Service<AnimatorSystem>().SetAssetDir(FUZZLET_ASSET_DIR);
    engine.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    auto rec = std::make_unique<RecordingAudio>();
    audio = rec.get();
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec))).LoadIndex(FUZZLET_ASSET_DIR);

    GameObject* keep = engine.CreateGameObject("Singletons");
    engine.DontDestroyOnLoad(keep);
    {
      Engine::BuildScope scope(engine);
      catalog = keep->AddComponent<GameInformation>();
      catalog->assetDir = FUZZLET_ASSET_DIR;
    }
    EXPECT_TRUE(catalog->loaded());
    if (catalogChange) catalogChange(*catalog);
    engine.CreateGameObject("PressBackKeyController", &keep->transform())->AddComponent<PressBackKeyController>();
    engine.CreateGameObject("SceneLoader", &keep->transform())->AddComponent<SceneLoader>();
    player.SetUp(&engine.random(), catalog);

    Game::RegisterUiControllers(engine.Service<Layouts>());
    OnboardingScenes::Register(engine);
    engine.scenes().Register(Constants::kGamePlayScene, [](Scene&) {});
  }
  ~OnboardingRig() { engine.Shutdown(); }

  DataManager& data() { return DataManager::Instance(); }
  void Frames(int n = 1) { ui.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames until pred holds (at most limit); whether it did.
  bool Until(const std::function<bool()>& pred, int limit = 900) {
    for (int i = 0; i < limit && !pred(); ++i) Frames();
    return pred();
  }
  // Loads a scene through the loader, as the game does, and waits for the cover to go.
  void Open(const char* scene) {
    SceneLoader::LoadLevel(engine, scene);
    ASSERT_TRUE(Until([&] { return engine.scenes().activeSceneName() == scene && !SceneLoader::isLoading(); }));
  }
  GameObject* Find(const std::string& name) { return engine.Find(name); }
  bool Active(const std::string& name) { return Find(name) != nullptr; }
  void Tap(const std::string& name) {
    GameObject* w = Find(name);
    ASSERT_NE(w, nullptr) << name;
    ui.Tap(ui.CenterOf(w));
  }
  void Key(fz::Key key) {
    engine.Service<Input>().InjectKey(key, true);
    Frames();
    engine.Service<Input>().InjectKey(key, false);
    Frames();
  }
  int Played(const std::string& clip) const { return audio->CountPlayed(clip); }

  TestPlayer player;
  UiTestScene ui;
  Engine& engine = ui.engine();
  RecordingAudio* audio = nullptr;
  GameInformation* catalog = nullptr;
};

}  // namespace fz::test
