/*
 * Each enabling starts one routine that waits, fades the group through a tween and then hides the
 * object; with no group it skips the fade.
 */
#include "game/core/AutoFadeOutAndDisable.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace fz {

void AutoFadeOutAndDisable::OnEnable() { StartRoutine(C_FadeOut()); }

Routine AutoFadeOutAndDisable::C_FadeOut() {
  co_await Wait(duration);
  if (canvasGroup) {
    // Shared with the tween's callback, which may still run after this routine has been stopped.
    auto done = std::make_shared<bool>(false);
    Handle<CanvasGroup> g = canvasGroup;
    engine()
        .Service<TweenManager>()
        .Fade([g] { return g ? g->alpha() : 0.0f; }, [g](float a) { if (g) g->SetAlpha(a); }, 0, kFadeSeconds)
        .SetTarget(*canvasGroup)
        .OnComplete([done] { *done = true; });
    // A destroyed group also ends the wait, so the object is still hidden.
    co_await WaitUntil([done, g] { return *done || !g; });
  }
  gameObject().SetActive(false);
  // Restored only after hiding, so the full notice does not flash up again.
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

}  // namespace fz
