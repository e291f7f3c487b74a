#pragma once
// The menu screen built as the game builds it, headless on manual clocks: the long-lived
// objects (back key, scene loader, catalog, ads, shared popups), the test player (its data in
// a scratch directory, every game static reset around the rig), a sound manager that records
// what it plays, and the "MenuScreen" scene with its island, walkers, display and popups. The
// play screen is there too, with a fake machine standing in for the claw machine, so a test
// can go there and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/menu/FuzzletController.h"
#include "game/menu/MenuScreenMainUIController.h"
#include "game/menu/MenuScreenManager.h"
#include "game/scenes/MenuScreenScene.h"
#include "game/scenes/PlayScreenScene.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/SharedPopups.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/VideoAdsPlatform.h"
#include "support/TestPlayer.h"

namespace fz::test {

class MenuScreenRig {
 public:
  MenuScreenRig() {
    engine.Service<Input>();
    engine.Service<Renderer>().LoadAssets(FUZZLET_ASSET_DIR);
    engine.Service<EventSystem>();
    engine.Service<AnimatorSystem>().SetAssetDir(FUZZLET_ASSET_DIR);
    engine.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    auto rec = std::make_unique<RecordingAudio>();
    audio = rec.get();
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec))).LoadIndex(FUZZLET_ASSET_DIR);
    engine.Service<VideoAdsPlatform>().Install(AdsMode::Off);

    GameObject* keep = engine.CreateGameObject("Singletons");
    engine.DontDestroyOnLoad(keep);
    {
      Engine::BuildScope scope(engine);
      catalog = keep->AddComponent<GameInformation>();
      catalog->assetDir = FUZZLET_ASSET_DIR;
    }
    EXPECT_TRUE(catalog->loaded());
    std::string error;
    backKey = engine.CreateGameObject("PressBackKeyController", &keep->transform())->AddComponent<PressBackKeyController>();
    engine.CreateGameObject("SceneLoader", &keep->transform())->AddComponent<SceneLoader>();
    engine.CreateGameObject("VideoAdsManager", &keep->transform())->AddComponent<VideoAdsManager>();
    EXPECT_TRUE(SharedPopups::Create(engine, &error)) << error;

    player.SetUp(&engine.random(), catalog);
    DataManager& d = DataManager::Instance();
    d.tutorialStage = TutorialStage::Done;
    d.didShowTipEvolve = true;
    d.characterData->InitCharacterAtIndex(0);

    MenuScreenScene::Register(engine);
    PlayScreenScene::Register(engine);
  }
  ~MenuScreenRig() { engine.Shutdown(); }

  DataManager& data() { return DataManager::Instance(); }
  // A creature in slot index (unlocked).
  void PutInSlot(int index, int fuzzletId, int level = 1) {
    auto& slot = data().fuzzletDatas[static_cast<size_t>(index)];
    slot->isUnlocked = true;
    slot->fuzzletId = fuzzletId;
    slot->SetLevel(level);
  }
  void Open(int frames = 3) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow(MenuScreenScene::kName));
    manager = MenuScreenManager::Instance();
    ASSERT_NE(manager, nullptr);
    ui = manager->mainUIController.get();
    ASSERT_NE(ui, nullptr);
    Frames(frames);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  FuzzletController& Walker(int index) { return *manager->GetFuzzletAtIndex(index); }

  // Reference pixels of a world point, and the pointer there.
  Vec2 ScreenOf(Vec3 world) {
    Vec3 p = Camera::main(engine)->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void PointerDownAt(Vec3 world) {
    engine.Service<Input>().InjectPointerDown(ScreenOf(world));
    Frames(1);
  }
  void PointerMoveTo(Vec3 world) {
    engine.Service<Input>().InjectPointerMove(ScreenOf(world));
    Frames(1);
  }
  void PointerUpAt(Vec3 world) {
    engine.Service<Input>().InjectPointerUp(ScreenOf(world));
    Frames(1);
  }
  // Picks the walker up by its middle and carries it by offset (world units) in steps.
  void CarryBy(FuzzletController& walker, Vec2 offset, int steps = 10) {
    Vec3 at = walker.transform().position() + Vec3{0, 0.8f, 0};
    PointerDownAt(at);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      PointerMoveTo(at + Vec3{offset.x * t, offset.y * t, 0});
    }
  }
  void Release(FuzzletController& walker) { PointerUpAt(walker.transform().position()); }
  // A tap on an active widget through the normal input path.
  void Click(GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy()) << widget->path();
    Rect r = UiSystem::ScreenBounds(RectTransform::Of(*widget));
    Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    engine.Service<Input>().InjectPointerDown(c);
    Frames(1);
    engine.Service<Input>().InjectPointerUp(c);
    Frames(1);
  }
  void Click(const std::string& name) { Click(engine.Find(name)); }
  void BackKey() {
    engine.Service<Input>().InjectKey(Key::Escape, true);
    Frames(1);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(1);
  }
  GameObject* Find(const std::string& name) { return engine.Find(name); }
  bool Active(const std::string& name) {
    GameObject* o = engine.Find(name);
    return o && o->activeInHierarchy();
  }
  RecordingLinkOpener& links() { return *engine.Service<PlatformServices>().recordedLinks(); }

  TestPlayer player{DateTime::FromCivil(2026, 5, 2, 12, 0, 0)};
  ManualTimeSource clock;
  Engine engine{clock, 777};
  RecordingAudio* audio = nullptr;
  GameInformation* catalog = nullptr;
  PressBackKeyController* backKey = nullptr;
  MenuScreenManager* manager = nullptr;
  MenuScreenMainUIController* ui = nullptr;
};

}  // namespace fz::test
