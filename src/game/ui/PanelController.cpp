/*
 * Runs the life of a page: building it from a layout, attaching it to a parent, fading it and
 * telling it about each stage. PresentPanel and DismissPanel work on a second panel linked both
 * ways through presentedPanel and presentingPanel, while ShowOnPanel and Hide work on the panel
 * itself. Animated calls return at once and finish in the fade's completion, so they hold handles
 * and check them there; unanimated calls do everything before returning.
 */
#include "game/ui/PanelController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"

namespace fz {

void PanelController::PanelWillAppear() {
  if (presentedPanel) presentedPanel->PanelWillAppear();
  Run(onPanelWillAppear);
}

void PanelController::PanelDidAppear() {
  if (presentedPanel) presentedPanel->PanelDidAppear();
  // Set before the callback runs, so a handler already sees the panel as visible.
  isVisible = true;
  Run(onPanelDidAppear);
}

void PanelController::PanelWillDisappear() {
  if (presentedPanel) presentedPanel->PanelWillDisappear();
  isVisible = false;
  Run(onPanelWillDissappear);
}

void PanelController::PanelDidDisappear() {
  if (presentedPanel) presentedPanel->PanelDidDisappear();
  Run(onPanelDidDissappear);
}

RectTransform& PanelController::rectTransform() {
  if (!rect_) rect_ = &RectTransform::Of(gameObject());
  return *rect_;
}

CanvasGroup& PanelController::canvasGroup() {
  // Looked up once and cached; a group is added only when the object has none.
  if (!group_) group_ = gameObject().GetComponent<CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<CanvasGroup>();
  return *group_;
}

void PanelController::Attach(PanelController& panel, Transform& parent) {
  GameObject& obj = panel.gameObject();
  obj.transform().SetParent(&parent, false);
  obj.transform().SetLocalScale({1, 1, 1});
  RectTransform& rt = panel.rectTransform();
  // Anchors on the parent's corners with zero offsets make the panel as large as its parent,
  // whatever size its layout gave it.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  obj.transform().SetAsLastSibling();
  obj.SetActive(true);
}

PanelController* PanelController::Instantiate(Engine& engine, const std::string& layout, Transform* parent) {
  Layouts::Result r = engine.Service<Layouts>().Build(layout, parent);
  if (!r) {
    Log::Error("panel {}: {}", layout, r.error);
    return nullptr;
  }
  auto* panel = r.root->GetComponent<PanelController>();
  if (!panel) {
    Log::Error("panel {}: its root has no panel", layout);
    // The layout was already built under parent, so it is destroyed here rather than left there
    // without an owner.
    engine.Destroy(r.root);
  }
  return panel;
}

TweenHandle PanelController::FadeGroup(PanelController& panel, float from, float to, float seconds, Ease ease,
                                       Callback done) {
  // Written at once, so the panel does not show its former alpha until the tween's first step.
  panel.canvasGroup().SetAlpha(from);
  Handle<PanelController> target(&panel);
  return engine()
      .Service<TweenManager>()
      .FloatValue(from, to, seconds,
                  [target](float a) {
                    if (target) target->canvasGroup().SetAlpha(a);
                  })
      .SetEase(ease)
      .SetTarget(*this)
      .OnComplete(std::move(done));
}

void PanelController::FadeIn(PanelController& panel, Callback callback) {
  FadeGroup(panel, 0.1f, 1, fadeTime, Ease::OutQuint, std::move(callback));
}

void PanelController::FadeOut(PanelController& panel, Callback callback) {
  FadeGroup(panel, 1, 0, fadeTime, Ease::InQuint, std::move(callback));
}

void PanelController::PresentPanel(PanelController* panel, bool animated, Callback OnFinished) {
  if (!panel) {
    Log::Warning("{}: there is no panel to present", gameObject().name());
    return;
  }
  // Clears the links to the old panel before the new ones are set. This panel hears will appear
  // and did appear on the way, and the old panel is deactivated, not destroyed.
  if (presentedPanel) DismissPanel(false);
  Attach(*panel, transform());
  presentedPanel = panel;
  panel->presentingPanel = this;
  panel->PanelWillAppear();
  Handle<PanelController> shown(panel);
  if (animated) {
    FadeIn(*panel, [shown, OnFinished = std::move(OnFinished)] {
      // OnFinished runs even when the panel was destroyed during the fade; only its notification
      // is skipped.
      if (shown) shown->PanelDidAppear();
      Run(OnFinished);
    });
    return;
  }
  panel->PanelDidAppear();
  panel->canvasGroup().SetAlpha(1);
  Run(OnFinished);
}

void PanelController::DismissPanel(bool animated, Callback OnFinished) {
  PanelController* presented = presentedPanel.get();
  if (!presented) {
    Run(OnFinished);
    return;
  }
  PanelWillAppear();  // reaches the presented panel first
  presented->PanelWillDisappear();
  // The links go before this panel hears did appear, so the panel that leaves does not hear it.
  auto unlink = [self = Handle<PanelController>(this)](PanelController* gone) {
    if (gone) gone->presentingPanel.reset();
    // The link is cleared only while it still names the panel that left, so one presented in the
    // meantime keeps its place.
    if (self && self->presentedPanel == gone) self->presentedPanel.reset();
  };
  if (!animated) {
    presented->PanelDidDisappear();
    presented->gameObject().SetActive(false);
    unlink(presented);
    PanelDidAppear();
    Run(OnFinished);
    return;
  }
  // Takes input away from the leaving panel while it fades; the completion gives it back so the
  // panel can be presented again.
  presented->canvasGroup().SetInteractable(false);
  Handle<PanelController> gone(presented);
  FadeOut(*presented, [self = Handle<PanelController>(this), gone, unlink, OnFinished = std::move(OnFinished)] {
    if (gone) {
      // Here the panel is already inactive when it hears did disappear, while in the unanimated
      // branch it is still active.
      gone->gameObject().SetActive(false);
      gone->PanelDidDisappear();
      gone->canvasGroup().SetInteractable(true);
    }
    unlink(gone.get());
    if (self) self->PanelDidAppear();
    Run(OnFinished);
  });
}

void PanelController::ShowOnPanel(RectTransform& rect, bool animated, Callback OnFinished) {
  // Sent before Attach, so a handler runs while the panel still has its former parent and size.
  PanelWillAppear();
  Attach(*this, rect.transform());
  if (animated) {
    FadeIn(*this, [self = Handle<PanelController>(this), OnFinished = std::move(OnFinished)] {
      if (self) self->PanelDidAppear();
      Run(OnFinished);
    });
    return;
  }
  PanelDidAppear();
  canvasGroup().SetAlpha(1);
  Run(OnFinished);
}

void PanelController::Hide(bool animated, Callback OnFinished) {
  auto unlink = [](PanelController& p) {
    // Hide also serves a panel that nobody presents: by is then null and only its own link is
    // reset. The presenter gets no notification from here.
    if (PanelController* by = p.presentingPanel.get(); by && by->presentedPanel == &p) by->presentedPanel.reset();
    p.presentingPanel.reset();
  };
  if (!animated) {
    PanelWillDisappear();
    gameObject().SetActive(false);
    PanelDidDisappear();
    unlink(*this);
    Run(OnFinished);
    return;
  }
  canvasGroup().SetInteractable(false);
  PanelWillDisappear();
  FadeOut(*this, [self = Handle<PanelController>(this), unlink, OnFinished = std::move(OnFinished)] {
    if (self) {
      self->canvasGroup().SetInteractable(true);
      self->gameObject().SetActive(false);
      // The fade ended at 0; restoring 1 on the inactive panel lets a later activation show it in
      // full.
      self->canvasGroup().SetAlpha(1);
      self->PanelDidDisappear();
      unlink(*self);
    }
    Run(OnFinished);
  });
}

}  // namespace fz
