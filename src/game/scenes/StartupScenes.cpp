/*
 * Registers the splash scene and builds it when the engine asks for it: a camera, the splash
 * layout, an object holding a list of prefabs, and last the splash controller. Each prefab pairs a
 * name with a function that fills the object it is given, so writing the list creates nothing yet.
 * Order in the list matters, because later entries use what earlier ones leave behind, as the
 * rating entry does with the catalog. A layout that cannot be built is logged and the building
 * goes on without it.
 */
#include "game/scenes/StartupScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "game/core/ApplicationManager.h"
#include "game/core/AutoLoadSingleTonObjects.h"
#include "game/core/Constants.h"
#include "game/core/LoadingCover.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/core/SplashScreenController.h"
#include "game/data/GameInformation.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/ConsentManager.h"
#include "game/services/RateUsManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/tutorial/BlockInteractionMaskController.h"
#include "game/ui/PopupConsentController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupRateUsController.h"
#include "game/ui/SharedPopups.h"

namespace fz {

namespace {

void AddCamera(Scene& scene) {
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
}

void BuildLayout(Engine& engine, const char* layout, Transform* parent = nullptr) {
  if (auto r = engine.Service<Layouts>().Build(layout, parent); !r) Log::Error("layout {}: {}", layout, r.error);
}

// Adds the SceneLoader even when its layout fails, so the game still has a loader, only with no
// cover set on it.
void BuildSceneLoader(GameObject& obj) {
  Engine& engine = obj.engine();
  Layouts::Result r = engine.Service<Layouts>().Build("scene_loader", &obj.transform());
  auto* loader = obj.AddComponent<SceneLoader>();
  if (!r) {
    Log::Error("layout scene_loader: {}", r.error);
    return;
  }
  // The loader owns the cover, while the group and slider handed to the cover belong to the layout
  // built under this same object.
  loader->SetCover(std::make_unique<LoadingCover>(engine, r.root->GetComponent<CanvasGroup>(),
                                                  r.root->GetComponentInChildren<Slider>(true)));
}

}  // namespace

void StartupScenes::BuildSplash(Scene& scene, const std::string& assetDir) {
  AddCamera(scene);
  BuildLayout(scene.engine(), "splash");
  GameObject* loaderObj = scene.CreateGameObject("AutoLoadSingleTonObjects");
  auto* autoLoad = loaderObj->AddComponent<AutoLoadSingleTonObjects>();
  // The catalog first: the player data reads it when the application manager wakes.
  autoLoad->singletonObjects = {
      Prefab{"GameInformation", [assetDir](GameObject& o) { o.AddComponent<GameInformation>()->assetDir = assetDir; }},
      Prefab{"SceneLoader", &BuildSceneLoader},
      Prefab{"PressBackKeyController", [](GameObject& o) { o.AddComponent<PressBackKeyController>(); }},
      Prefab{"ApplicationManager", [](GameObject& o) { o.AddComponent<ApplicationManager>(); }},
      Prefab{"VideoAdsManager", [](GameObject& o) { o.AddComponent<VideoAdsManager>(); }},
      Prefab{"BlockInteractionMask",
             [](GameObject& o) {
               // The layout is built under the object before the controller is added, so its
               // widgets are already there when the component arrives.
               if (auto r = o.engine().Service<Layouts>().Build(BlockInteractionMaskController::kLayout, &o.transform()); !r)
                 Log::Error("layout {}: {}", BlockInteractionMaskController::kLayout, r.error);
               o.AddComponent<BlockInteractionMaskController>();
             }},
      Prefab{"SharedPopups",
             [](GameObject& o) {
               std::string error;
               // A notice popup that is already registered means the shared popups exist, so
               // building the splash again does not create a second set.
               if (!PopupNoticeController::registered() && !SharedPopups::Create(o.engine(), &error))
                 Log::Error("shared popups: {}", error);
             }},
      Prefab{"ServicePopups",
             [](GameObject& o) {
               // Listed ahead of the consent and rating managers, whose questions these popups
               // belong to.
               PopupConsentController::Install(o.engine());
               PopupRateUsController::Install(o.engine());
             }},
      Prefab{"ConsentManager", [](GameObject& o) { o.AddComponent<ConsentManager>(); }},
      Prefab{"RateUsManager",
             [](GameObject& o) {
               auto* rate = o.AddComponent<RateUsManager>();
               // Needs the GameInformation entry earlier in the list. Without a catalog both
               // fields keep their defaults, and the manager may then find no page to rate the
               // game on.
               if (GameInformation* info = GameInformation::Instance()) {
                 rate->androidBundleIdentifier = info->applicationIdentifier;
                 rate->ratingWebPage = info->ratingWebPage;
               }
             }},
      Prefab{"AnalyticsInit", [](GameObject& o) { o.AddComponent<AnalyticsInit>(); }},
  };
  scene.CreateGameObject("SplashScreenController")->AddComponent<SplashScreenController>();
}

void StartupScenes::Register(Engine& engine, const std::string& assetDir) {
  auto& scenes = engine.scenes();
  // The lambda holds its own copy of assetDir, because it runs after Register has returned and a
  // reference could dangle by then.
  scenes.Register(Constants::kSplashScene, [assetDir](Scene& s) { BuildSplash(s, assetDir); });
}

}  // namespace fz
