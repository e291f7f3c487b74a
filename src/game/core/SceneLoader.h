#pragma once
// Changes scenes behind a cover: LoadLevel shows the cover, empties the back-key stack,
// fades in, loads the scene asynchronously while the progress bar follows the load, fills
// the bar, fades out, calls OnSceneLoaded and hides again. Long-lived: the first loader
// survives scene changes (hidden except while loading), a later copy removes itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentSingleton.h"
#include "game/core/SceneLoaderCover.h"

namespace fz {

class Engine;

class SceneLoader : public Component, public PersistentSingleton<SceneLoader> {
 public:
  static constexpr const char* kFadeIn = "FadeIn";
  static constexpr const char* kFadeOut = "FadeOut";
  static constexpr float kFillSeconds = 0.2f;

  // Called after each load has finished; may be unset. The running game's one callback.
  static std::function<void()>& OnSceneLoaded();

  // Starts loading name on the loader and returns the running routine. Without a loader
  // the scene is loaded plainly (with a warning); while a load runs, another is refused.
  static RoutineHandle LoadLevel(Engine& engine, const std::string& name);
  // A loader exists and is shown.
  static bool isLoading();
  // The registered loader; else finds one in the loaded scenes, registers it and keeps it.
  static SceneLoader* Instance(Engine& engine) { return Find(engine); }

  // The look of the cover (anim and slider); a plain one until set.
  void SetCover(std::unique_ptr<SceneLoaderCover> cover) { cover_ = cover ? std::move(cover) : std::make_unique<SceneLoaderCover>(); }
  SceneLoaderCover& cover() { return *cover_; }

  void Awake() override;

 private:
  Routine C_Load(std::string name);
  void Hide();

  std::unique_ptr<SceneLoaderCover> cover_ = std::make_unique<SceneLoaderCover>();
  RoutineHandle loading_;
};

}  // namespace fz
