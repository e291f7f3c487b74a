/*
 * Holds at most one pending load and swaps scenes when it comes due. The load requests only record
 * it; Advance counts its frames and then hands over to Activate, which LoadSceneNow reaches
 * directly. Activate removes the old scene before the new one is built, so the two never overlap.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fz {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      survivors_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> out;
  for (auto& [name, b] : builders_) out.push_back(name);
  return out;
}

std::string SceneManager::activeSceneName() const { return active_ ? active_->name() : std::string(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Has(name)) {
    Log::Error("Scene '{}' couldn't be loaded: no such scene", name);
    return nullptr;
  }
  // Replaces a load already pending; the earlier operation then makes no further progress.
  pending_ = std::make_shared<AsyncOperation>();
  pending_->sceneName = name;
  pendingFrames_ = 0;
  return pending_;
}

void SceneManager::LoadScene(const std::string& name) {
  // Starting at the full count skips the waiting frames, so the next Advance can activate.
  if (auto op = LoadSceneAsync(name)) pendingFrames_ = kLoadFrames;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  if (!Has(name)) {
    Log::Error("Scene '{}' couldn't be loaded: no such scene", name);
    return false;
  }
  // Drops a pending load, which would otherwise replace this scene some frames later.
  pending_.reset();
  Activate(name);
  return true;
}

void SceneManager::Advance() {
  if (!pending_) return;
  if (pendingFrames_ < kLoadFrames) {
    ++pendingFrames_;
    // With three loading frames progress reads 0.3, 0.6, 0.9; the fourth call activates, or waits
    // as long as activation is not allowed.
    pending_->progress = 0.9f * static_cast<float>(pendingFrames_) / kLoadFrames;
    return;
  }
  if (!pending_->allowSceneActivation) return;
  auto op = pending_;
  // Cleared before Activate, so a load requested by the builder or a listener becomes the new
  // pending one and is not wiped afterwards. op keeps the finished operation alive.
  pending_.reset();
  Activate(op->sceneName);
  op->progress = 1;
  op->isDone = true;
}

void SceneManager::Activate(const std::string& name) {
  if (active_) {
    // Objects go while their scene and its systems still exist, since their teardown may need
    // them.
    for (GameObject* root : engine_.RootsOf(active_.get())) engine_.DestroyNow(root);
    active_.reset();
  }
  active_ = std::make_unique<Scene>(engine_, name);
  {
    Engine::BuildScope scope(engine_);
    // The name must be registered, as the callers have checked: [] would insert an empty builder,
    // and calling that throws.
    builders_[name](*active_);
  }
  Log::Info("scene loaded: {}", name);
  // Works on a copy so that a listener may add or remove listeners; one removed during this round
  // is still called in it.
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners) fn(*active_);
}

void SceneManager::UnloadAll() {
  pending_.reset();
  // The survivors go last. Both Scene objects stay, emptied of objects and systems.
  for (Scene* s : {active_.get(), survivors_.get()}) {
    if (!s) continue;
    for (GameObject* root : engine_.RootsOf(s)) engine_.DestroyNow(root);
    s->DestroySystems();
  }
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
  listeners_.emplace_back(nextListener_, std::move(fn));
  return nextListener_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace fz
