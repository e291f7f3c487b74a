#pragma once
// Builds scenes by name. A load is asynchronous: it is started by LoadSceneAsync, goes on
// for a few frames with rising progress, then replaces the loaded scene (the survivors
// stay) and calls the sceneLoaded listeners.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace fz {

class Engine;
class Scene;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr int kLoadFrames = 3;  // frames of loading before activation

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  std::vector<std::string> Names() const;

  // Starts loading; an unknown name logs an error and returns nullptr.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Replaces the scene at the start of the next frame.
  void LoadScene(const std::string& name);
  // Replaces the scene now (start-up and tests).
  bool LoadSceneNow(const std::string& name);

  Scene* activeScene() const { return active_.get(); }
  std::string activeSceneName() const;
  Scene& survivors() { return *survivors_; }
  bool loading() const { return pending_ != nullptr; }

  int AddSceneLoadedListener(std::function<void(Scene&)> fn);
  void RemoveSceneLoadedListener(int id);

  // Engine side: advance the pending load by one frame.
  void Advance();
  // Engine side: tear everything down (quit).
  void UnloadAll();

 private:
  void Activate(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> survivors_;
  std::shared_ptr<AsyncOperation> pending_;
  int pendingFrames_ = 0;
  std::vector<std::pair<int, std::function<void(Scene&)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace fz
