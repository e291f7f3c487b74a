/*
 * Builds a scene from a camera and one layout, and gives the navigator in that layout its first
 * page. The navigator puts the page on its stack in its own Start.
 */
#include "game/ui/PanelDemoScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layouts.h"
#include "game/ui/Panel1Controller.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

void PanelDemoScene::Register(Engine& engine) { engine.scenes().Register(kName, &PanelDemoScene::Build); }

void PanelDemoScene::Build(Scene& scene) {
  Engine& e = scene.engine();
  Engine::BuildScope scope(e);
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();

  Layouts::Result r = e.Service<Layouts>().Build(kLayout);
  // A failed build is logged and leaves a scene with just the camera.
  if (!r) {
    Log::Error("panel demo: {}", r.error);
    return;
  }
  auto* nav = r.root->GetComponent<PanelNavigationController>();
  Transform* first = r.root->transform().Find("Panel1");
  if (!nav || !first) {
    Log::Error("panel demo: {} needs a navigator with the page Panel1", kLayout);
    return;
  }
  // Must be set before the navigator's Start, which reads it once; a Panel1 object without a
  // Panel1Controller leaves it null, and Start then warns.
  nav->initialPanel = first->gameObject().GetComponent<Panel1Controller>();
}

}  // namespace fz
