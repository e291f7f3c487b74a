#pragma once
// The scene loader's look: a full-screen sky with the logo and a progress bar that fades in
// over the old scene and out over the new one.
#include "engine/core/Object.h"
#include "game/core/SceneLoaderCover.h"

namespace fz {

class CanvasGroup;
class Engine;
class Slider;

class LoadingCover : public SceneLoaderCover {
 public:
  static constexpr float kFadeSeconds = 0.25f;  // real time: a paused game still loads
  LoadingCover(Engine& engine, CanvasGroup* group, Slider* bar);
  void SetProgress(float value) override;
  void TweenProgress(float value, float seconds) override;
  Routine Fade(std::string trigger) override;

 private:
  Engine& engine_;
  Handle<CanvasGroup> group_;
  Handle<Slider> bar_;
};

}  // namespace fz
