/*
 * Registers a demo scene and builds it on request: a camera, two world sprites, a label in the
 * world and the widget screen. Register must run before the scene is asked for by name, and it
 * also makes known the controller that drives the widgets.
 */
#include "app/UiDemoScene.h"

#include "app/UiDemoController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Layouts.h"

namespace fz {

void UiDemoScene::Register(Engine& engine) {
  engine.scenes().Register(kName, &UiDemoScene::Build);
  engine.Service<Layouts>().RegisterController<UiDemoController>("UiDemoController");
}

void UiDemoScene::Build(Scene& scene) {
  Engine& e = scene.engine();
  // Lives until the function returns, so everything below is created within the scope.
  Engine::BuildScope scope(e);
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();

  GameObject* creature = scene.CreateGameObject("Creature");
  creature->transform().SetPosition({-2.7f, -8.25f, 0});
  creature->transform().SetLocalScale({0.8f, 0.8f, 1});
  creature->AddComponent<SpriteRenderer>("fuzzlet/1");

  GameObject* coin = scene.CreateGameObject("Coin");
  coin->transform().SetPosition({3.9f, -8.4f, 0});
  coin->transform().SetLocalRotation(-20);
  auto* sr = coin->AddComponent<SpriteRenderer>("prize/coin");
  sr->SetFlipX(true);

  Layouts& layouts = e.Service<Layouts>();
  // The label is placed only if its layout was built; a failure here does not keep the widget
  // screen from being built.
  if (Layouts::Result label = layouts.Build("ui_demo_world")) label.root->transform().SetPosition({0.6f, -8.1f, 0});
  layouts.Build("ui_demo");
}

}  // namespace fz
