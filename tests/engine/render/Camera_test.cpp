// The orthographic world camera: 20.48 units tall on 9:16, world and screen both ways, the
// main camera's choice and the pointer's world position.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

TEST(CameraView, MapsWorldToReferencePixelsAndBack) {
  CameraView v;  // centred on the origin
  struct Case {
    Vec2 world, screen;
  } cases[] = {
      {{0, 0}, {540, 960}},
      {{0, 10.24f}, {540, 0}},          // top edge
      {{0, -10.24f}, {540, 1920}},      // bottom edge
      {{-5, 0}, {540 - 468.75f, 960}},  // the machine's left wall
      {{5, 0}, {540 + 468.75f, 960}},
      {{-5.76f, 10.24f}, {0, 0}},  // top-left corner of the view
  };
  for (auto& c : cases) {
    Vec2 s = v.WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.01f);
    EXPECT_NEAR(s.y, c.screen.y, 0.01f);
    Vec2 w = v.ScreenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  }
  EXPECT_NEAR(v.width(), 11.52f, 1e-4f);
  Vec2 vp = v.WorldToViewport({5.76f, -10.24f});
  EXPECT_NEAR(vp.x, 1, 1e-5f);
  EXPECT_NEAR(vp.y, 0, 1e-5f);
}

TEST(Camera, TheTaggedCameraIsMainAndItsTransformMovesTheView) {
  test::UiTestScene scene;
  Engine& e = scene.engine();
  EXPECT_EQ(Camera::main(e), nullptr);
  GameObject* other = e.CreateGameObject("Other");
  other->AddComponent<Camera>();
  GameObject* main = e.CreateGameObject("Main Camera");
  main->SetTag("MainCamera");
  main->transform().SetPosition({2, 3, -10});
  auto* cam = main->AddComponent<Camera>();
  cam->SetOrthographicSize(5);
  EXPECT_EQ(Camera::main(e), cam);

  Vec3 s = cam->WorldToScreenPoint({2, 3, 0});
  EXPECT_NEAR(s.x, 540, 0.01f);
  EXPECT_NEAR(s.y, 960, 0.01f);
  Vec3 top = cam->ScreenToWorldPoint({540, 0, 0});
  EXPECT_NEAR(top.y, 8, 1e-4f);

  // The pointer's world position goes through the main camera.
  scene.input().InjectPointerDown({540, 0});
  scene.Frames();
  EXPECT_NEAR(scene.input().pointerWorldPosition().x, 2, 1e-4f);
  EXPECT_NEAR(scene.input().pointerWorldPosition().y, 8, 1e-4f);

  main->SetActive(false);
  EXPECT_EQ(Camera::main(e), other->GetComponent<Camera>());
}

}  // namespace
}  // namespace fz
