/*
 * Runs a scene change as one routine on a hidden, long-lived object. LoadLevel activates that
 * object and starts C_Load, which drives the cover and hides the object again at its end. The
 * object's active flag doubles as the busy state that isLoading reads, so each way out of the
 * routine has to pass through Hide.
 */
#include "game/core/SceneLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/PressBackKeyController.h"

namespace fz {

namespace {
struct LoadedCallback {
  std::function<void()> fn;
};
}  // namespace

std::function<void()>& SceneLoader::OnSceneLoaded() { return GameStatics::Of<LoadedCallback>().fn; }

RoutineHandle SceneLoader::LoadLevel(Engine& engine, const std::string& name) {
  SceneLoader* loader = Instance(engine);
  if (!loader) {
    Log::Warning("no scene loader: loading {} without its cover", name);
    engine.scenes().LoadScene(name);
    return {};
  }
  if (isLoading()) {
    Log::Warning("scene {} not loaded: {} is still loading", name, engine.scenes().activeSceneName());
    return loader->loading_;
  }
  // From here isLoading() is true, so a second LoadLevel gets the running routine's handle instead
  // of starting another.
  loader->gameObject().SetActive(true);
  loader->loading_ = loader->StartRoutine(loader->C_Load(name));
  return loader->loading_;
}

bool SceneLoader::isLoading() {
  SceneLoader* loader = registered();
  return loader && loader->gameObject().activeSelf();
}

void SceneLoader::Awake() {
  if (KeepFirst(this)) Hide();
}

void SceneLoader::Hide() { gameObject().SetActive(false); }

// The name is taken by value, so the routine owns its copy across the waits.
Routine SceneLoader::C_Load(std::string name) {
  if (auto* keys = PressBackKeyController::instance()) keys->ClearAllCallback();
  cover_->SetProgress(0);
  co_await NextFrame{};
  co_await cover_->Fade(kFadeIn);

  auto op = engine().scenes().LoadSceneAsync(name);
  if (!op) {  // unknown scene: already logged; stay where we are
    // Hiding also ends the busy state, so a later LoadLevel is accepted; the loaded callback does
    // not run on this path.
    Hide();
    co_return;
  }
  while (!op->isDone) {
    // The bar never moves back here: at 0.6, a reported 0.4 leaves it at 0.6.
    cover_->SetProgress(std::max(cover_->progress(), op->progress));
    co_await NextFrame{};
  }
  cover_->TweenProgress(1, kFillSeconds);
  co_await NextFrame{};
  co_await Wait(kFillSeconds);

  co_await cover_->Fade(kFadeOut);
  co_await NextFrame{};
  // The loader is still shown during the callback, so a LoadLevel made from inside it is refused.
  if (auto loaded = OnSceneLoaded()) loaded();  // a copy: it may set another
  Hide();
}

}  // namespace fz
