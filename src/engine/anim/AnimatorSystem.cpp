/*
 * Evaluates the registered animators once per frame and caches the controllers they share.
 * Register and Unregister may be called from inside Update, so a pass never shrinks the list:
 * leaving animators become null slots, swept out afterwards.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/tween/TweenManager.h"

namespace fz {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine), assetDir_(Paths::DefaultAssetDir()) {
  // Animators pose after the tweens of the same frame.
  engine_.Service<TweenManager>();
  hook_ = engine_.AddHook(FramePhase::Late, [this] { Update(); });
}

// The hook's lambda captures this, so it must not outlive the system.
AnimatorSystem::~AnimatorSystem() { engine_.RemoveHook(hook_); }

std::shared_ptr<const AnimatorController> AnimatorSystem::Controller(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  std::string error;
  auto c = AnimatorController::Load(assetDir_ + "/anim/" + name + ".json", &error);
  if (!c) Log::Error("animation: {}", error);
  // A null result is cached too, so later calls return nullptr without reading the file again.
  cache_[name] = c;  // a broken file is reported once
  return c;
}

void AnimatorSystem::Register(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimatorSystem::Unregister(Animator* a) {
  auto it = std::find(animators_.begin(), animators_.end(), a);
  if (it == animators_.end()) return;
  if (updating_) {
    *it = nullptr;
    dirty_ = true;
  } else {
    animators_.erase(it);
  }
}

void AnimatorSystem::Update() {
  const Time& time = engine_.time();
  updating_ = true;
  // Animators enabled during this pass start on the next frame.
  size_t n = animators_.size();
  // Walks by index because Register may grow the vector and invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (a) a->Evaluate(a->unscaledTime() ? time.unscaledDeltaTime() : time.deltaTime());
  }
  updating_ = false;
  if (dirty_) {
    std::erase(animators_, nullptr);
    dirty_ = false;
  }
}

}  // namespace fz
