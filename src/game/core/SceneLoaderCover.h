#pragma once
// What the scene loader shows while a scene loads: a cover with two fades and a progress
// bar. This plain cover has no look: its fades end at once and its bar is a number. The
// real one (an animator with the "FadeIn" and "FadeOut" triggers and states, and a slider
// tweened over 0.2 s) derives from it.
#include <algorithm>
#include <string>

#include "engine/routine/Routine.h"

namespace fz {

class SceneLoaderCover {
 public:
  virtual ~SceneLoaderCover() = default;
  virtual void SetProgress(float value) { progress_ = std::clamp(value, 0.0f, 1.0f); }
  virtual float progress() const { return progress_; }
  // Moves the bar to value over seconds (game time); the loader does not wait for it.
  virtual void TweenProgress(float value, float /*seconds*/) { SetProgress(value); }
  // Sets the trigger and ends when its state is current and has played to its end.
  virtual Routine Fade(std::string trigger);

 private:
  float progress_ = 0;
};

}  // namespace fz
