#pragma once
// The menu screen built as the game builds it (on the common ScreenRig): the "MenuScreen"
// scene with its island, walkers, display and popups. The real play screen is registered
// too, so a test can go there and back.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/menu/FuzzletController.h"
#include "game/menu/MenuScreenMainUIController.h"
#include "game/menu/MenuScreenManager.h"
#include "game/scenes/MenuScreenScene.h"
#include "game/scenes/PlayScreenScene.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingLinkOpener.h"
#include "support/ScreenRig.h"

namespace fz::test {

class MenuScreenRig : public ScreenRig {
 public:
  MenuScreenRig() {
    MenuScreenScene::Register(engine);
    PlayScreenScene::Register(engine);
  }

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
  void BackKey() {
    engine.Service<Input>().InjectKey(Key::Escape, true);
    Frames(1);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(1);
  }
  bool Active(const std::string& name) {
    GameObject* o = engine.Find(name);
    return o && o->activeInHierarchy();
  }
  RecordingLinkOpener& links() { return *engine.Service<PlatformServices>().recordedLinks(); }

  MenuScreenManager* manager = nullptr;
  MenuScreenMainUIController* ui = nullptr;
};

}  // namespace fz::test
