/*
 * Moves the loading bar and fades the cover. Both progress calls hand the value to the base class
 * first; then one sets the bar at once and the other lets a tween carry it there. The group and
 * the bar are optional, and the tweens reach them through handles that are checked on each use.
 */
#include "game/core/LoadingCover.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/core/SceneLoader.h"

namespace fz {

LoadingCover::LoadingCover(Engine& engine, CanvasGroup* group, Slider* bar)
    : engine_(engine), group_(group), bar_(bar) {}

void LoadingCover::SetProgress(float value) {
  SceneLoaderCover::SetProgress(value);
  // Shows progress() rather than value, so the bar matches what the base class holds.
  if (bar_) bar_->SetValueWithoutNotify(progress());
}

void LoadingCover::TweenProgress(float value, float seconds) {
  // Calls the base version, as this class's own SetProgress would make the bar jump to the end
  // before the tween starts.
  SceneLoaderCover::SetProgress(value);
  if (!bar_) return;
  Handle<Slider> bar = bar_;
  engine_.Service<TweenManager>()
      .FloatTo([bar] { return bar ? bar->value() : 0.0f; },
               [bar](float v) { if (bar) bar->SetValueWithoutNotify(v); }, value, seconds)
      .SetTarget(*bar_)
      .SetUnscaled();
}

Routine LoadingCover::Fade(std::string trigger) {
  if (!group_) co_return;
  float to = trigger == SceneLoader::kFadeIn ? 1.0f : 0.0f;
  // Starts from the opposite end: kFadeIn goes from 0 to 1, any other trigger from 1 to 0.
  group_->SetAlpha(1 - to);
  auto done = std::make_shared<bool>(false);
  Handle<CanvasGroup> g = group_;
  engine_.Service<TweenManager>()
      .Fade([g] { return g ? g->alpha() : 0.0f; }, [g](float a) { if (g) g->SetAlpha(a); }, to, kFadeSeconds)
      .SetTarget(*group_)
      .SetUnscaled()
      .OnComplete([done] { *done = true; });
  // Also ends when the group is destroyed, so a load does not wait on a fade that has nothing left
  // to show.
  co_await WaitUntil([done, g] { return *done || !g; });
}

}  // namespace fz
