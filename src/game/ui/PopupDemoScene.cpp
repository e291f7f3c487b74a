/*
 * Builds the gallery scene from the bottom up: camera, back-key controller, video ads manager,
 * shared popups, and last the gallery screen that opens them. Pieces that already exist from an
 * earlier scene are reused. State joins the popups' report with the gallery's.
 */
#include "game/ui/PopupDemoScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layouts.h"
#include "game/core/PressBackKeyController.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupDemoController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/SharedPopups.h"

namespace fz {

void PopupDemoScene::Register(Engine& engine) { engine.scenes().Register(kName, &PopupDemoScene::Build); }

void PopupDemoScene::Build(Scene& scene) {
  Engine& e = scene.engine();
  Engine::BuildScope scope(e);
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();

  // Long-lived pieces a first scene would bring; each survives the scene.
  if (!PressBackKeyController::instance())
    scene.CreateGameObject("PressBackKeyController")->AddComponent<PressBackKeyController>();
  if (!VideoAdsManager::Instance(e)) scene.CreateGameObject("VideoAdsManager")->AddComponent<VideoAdsManager>();
  std::string error;
  // The notice popup stands for the whole set: if it is registered, none of the shared popups are
  // created again. A failure is logged and the build goes on to the gallery screen.
  if (!PopupNoticeController::registered() && !SharedPopups::Create(e, &error))
    Log::Error("popup gallery: {}", error);
  if (!e.Service<Layouts>().BuildWith<PopupDemoController>(kLayout, nullptr, &error))
    Log::Error("popup gallery: {}", error);
}

nlohmann::json PopupDemoScene::State(Engine& engine) {
  nlohmann::json s = SharedPopups::State(engine);
  // The key is left out when no gallery is found, so a reader has to allow for its absence.
  if (auto* demo = engine.FindObjectOfType<PopupDemoController>()) s["gallery"] = demo->State();
  return s;
}

}  // namespace fz
