#include "game/core/SceneLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/PressBackKeyController.h"

namespace fz {

std::function<void()> SceneLoader::OnSceneLoaded;
Handle<SceneLoader> SceneLoader::instance_;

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
  loader->gameObject().SetActive(true);
  loader->loading_ = loader->StartRoutine(loader->C_Load(name));
  return loader->loading_;
}

bool SceneLoader::isLoading() { return instance_ && instance_->gameObject().activeSelf(); }

SceneLoader* SceneLoader::Instance(Engine& engine) {
  if (instance_) return instance_.get();
  SceneLoader* found = engine.FindObjectOfType<SceneLoader>(true);
  if (found) found->Keep();
  return found;
}

void SceneLoader::Reset() { OnSceneLoaded = nullptr; }

void SceneLoader::Awake() {
  if (instance_ && instance_ != this) {
    engine().Destroy(&gameObject());
    Hide();
    return;
  }
  Keep();
  Hide();
}

void SceneLoader::Keep() {
  instance_ = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void SceneLoader::Hide() { gameObject().SetActive(false); }

Routine SceneLoader::C_Load(std::string name) {
  if (auto* keys = PressBackKeyController::instance()) keys->ClearAllCallback();
  cover_->SetProgress(0);
  co_await NextFrame{};
  co_await cover_->Fade(kFadeIn);

  auto op = engine().scenes().LoadSceneAsync(name);
  if (!op) {  // unknown scene: already logged; stay where we are
    Hide();
    co_return;
  }
  while (!op->isDone) {
    cover_->SetProgress(std::max(cover_->progress(), op->progress));
    co_await NextFrame{};
  }
  cover_->TweenProgress(1, kFillSeconds);
  co_await NextFrame{};
  co_await Wait(kFillSeconds);

  co_await cover_->Fade(kFadeOut);
  co_await NextFrame{};
  if (OnSceneLoaded) OnSceneLoaded();
  Hide();
}

}  // namespace fz
