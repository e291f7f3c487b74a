/*
 * Keeps a stack of panels in panelControllers, root at the front and top at the back, and slides
 * between neighbours. A push or pop sends the "will" notifications, raises the mask, waits
 * briefly, slides both panels and then finishes with the "did" notifications and EndSlide. The
 * mask's active state doubles as the lock: while it is up, pushes and pops are refused. Unanimated
 * moves, and moves before Start, do the same steps at once without mask or slides. Entries are
 * handles, so a panel destroyed elsewhere leaves an empty entry until Compact drops it.
 */
#include "game/ui/PanelNavigationController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformExtensions.h"

namespace fz {

// The mask is made as the navigator wakes, so that a push in the very first frame finds it.
void PanelNavigationController::Awake() {
  GameObject* mask = engine().CreateGameObject("TransparentMask", &transform());
  RectTransform& rt = RectTransform::Of(*mask);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  mask->transform().SetLocalScale({1, 1, 1});
  // Alpha 0 keeps the mask invisible even while it is active.
  mask->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  mask->SetActive(false);
  transparentMask = mask;
}

void PanelNavigationController::Start() {
  started_ = true;
  PanelController* initial = initialPanel.get();
  if (!initial) {
    Log::Warning("{}: the initial panel is missing", gameObject().name());
    return;
  }
  // It may have been pushed before Start; adding it again would put it on the stack twice.
  if (Contains(initial)) return;
  // A panel pushed before the first frame stays on top: the initial one goes under it.
  PanelController* bottom = rootPanel();
  AddChildPanel(initial);
  // AddChildPanel put the initial panel last both in the stack and among the siblings. Both places
  // are corrected so that it lies below the former root, and it stays inactive and unnotified
  // until a pop reveals it.
  if (bottom) {
    panelControllers.pop_back();
    panelControllers.insert(panelControllers.begin(), initial);
    initial->transform().SetSiblingIndex(bottom->transform().GetSiblingIndex());
    initial->gameObject().SetActive(false);
    return;
  }
  // For a navigator that is not the root, the initial panel hears these through the navigator's
  // own PanelWillAppear and PanelDidAppear, which pass them to the top panel.
  if (isRootPanel) {
    initial->PanelWillAppear();
    initial->PanelDidAppear();
  }
}

// Push, pop and pop-to call this first, so that they can rely on every entry being a live panel.
void PanelNavigationController::Compact() {
  std::erase_if(panelControllers, [](const Handle<PanelController>& p) { return !p; });
}

PanelController* PanelNavigationController::topPanel() const {
  for (auto it = panelControllers.rbegin(); it != panelControllers.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

PanelController* PanelNavigationController::nextToTopPanel() const {
  // Empty entries do not count as the top, so the answer is the second live panel from the back.
  bool seenTop = false;
  for (auto it = panelControllers.rbegin(); it != panelControllers.rend(); ++it) {
    if (!*it) continue;
    if (seenTop) return it->get();
    seenTop = true;
  }
  return nullptr;
}

PanelController* PanelNavigationController::rootPanel() const {
  for (const auto& p : panelControllers)
    if (p) return p.get();
  return nullptr;
}

bool PanelNavigationController::isTransitioning() const { return transparentMask && transparentMask->activeSelf(); }

bool PanelNavigationController::Contains(const PanelController* panel) const {
  return panel && std::any_of(panelControllers.begin(), panelControllers.end(),
                              [panel](const Handle<PanelController>& p) { return p.get() == panel; });
}

bool PanelNavigationController::RefuseWhileSliding(const char* what) const {
  if (!isTransitioning()) return false;
  Log::Warning("{}: {} refused, a slide is running", gameObject().name(), what);
  return true;
}

void PanelNavigationController::ShowMask(bool on) {
  if (!transparentMask) return;
  transparentMask->SetActive(on);
  // Attach makes a new panel the last sibling, so the mask has to be moved behind it in the order
  // again to lie over it.
  if (on) transparentMask->transform().SetAsLastSibling();
}

void PanelNavigationController::EndSlide(PanelController* top, const Callback& callback) {
  // The mask goes down before the callback, so the callback may start the next push or pop. For
  // the same reason slides_ is emptied first: slides started by the callback must survive.
  ShowMask(false);
  for (TweenHandle& s : slides_) s.Kill();
  slides_.clear();
  Run(callback);
  if (top) didMoveToPanelController.Invoke(*this, *top);
}

void PanelNavigationController::AddChildPanel(PanelController* panel) {
  if (!panel) return;
  Attach(*panel, transform());
  panel->panelNavigationController = this;
  panelControllers.emplace_back(panel);
}

void PanelNavigationController::RemoveChildPanel(PanelController* panel) {
  // A null panel, such as an expired handle, is ignored; its empty entry is left to Compact.
  if (!panel) return;
  panel->panelNavigationController.reset();
  std::erase_if(panelControllers, [panel](const Handle<PanelController>& p) { return p.get() == panel; });
}

void PanelNavigationController::Discard(PanelController& panel) {
  // A panel that is kept stays an inactive child of the navigator, outside the stack, for its
  // holder to push again or destroy.
  if (autoDestroyPopedPanel)
    engine().Destroy(&panel.gameObject());
  else
    panel.gameObject().SetActive(false);
}

float PanelNavigationController::width() { return RectTransformExtensions::GetWidth(rectTransform()); }

void PanelNavigationController::OnNextFrame(Callback fn) {
  // A zero-delay call takes fn out of the tween completion that asked for it, and the target ties
  // it to this navigator.
  engine().Service<TweenManager>().DelayedCall(0, std::move(fn)).SetTarget(*this);
}

TweenHandle PanelNavigationController::Slide(RectTransform& rect, std::optional<float> from, float to, Callback done) {
  Handle<RectTransform> target(&rect);
  // Without a start value the slide begins wherever the rectangle stands. Only x moves; y is
  // carried over on each step.
  if (from) rect.SetAnchoredPosition({*from, rect.anchoredPosition().y});
  TweenHandle slide = engine()
                          .Service<TweenManager>()
                          .FloatTo([target] { return target ? target->anchoredPosition().x : 0.0f; },
                                   [target](float x) {
                                     if (target) target->SetAnchoredPosition({x, target->anchoredPosition().y});
                                   },
                                   to, navigationTime)
                          .SetTarget(*this)
                          .OnComplete([this, done = std::move(done)] { OnNextFrame(done); });
  // Kept so that EndSlide can stop a partner slide that is still running.
  slides_.push_back(slide);
  return slide;
}

void PanelNavigationController::FoldFromRight(RectTransform& rect, Callback callback) {
  Slide(rect, width(), 0, std::move(callback));
}

void PanelNavigationController::FoldToRight(RectTransform& rect, Callback callback) {
  Handle<RectTransform> target(&rect);
  Slide(rect, std::nullopt, width(), [target, callback = std::move(callback)] {
    // Put back in place before the callback, which deactivates or discards the panel in the same
    // call, so a panel pushed again later starts from its normal position.
    if (target) target->SetAnchoredPosition({0, 0});
    Run(callback);
  });
}

void PanelNavigationController::FoldToLeft(RectTransform& rect, Callback callback, float distance) {
  Handle<RectTransform> target(&rect);
  Slide(rect, std::nullopt, -width() * distance, [target, callback = std::move(callback)] {
    // The panel left of the screen returns to x = 0 for the pop that will reveal it.
    if (target) target->SetAnchoredPosition({0, 0});
    Run(callback);
  });
}

void PanelNavigationController::FoldFromLeft(RectTransform& rect, Callback callback, float distance) {
  // distance is a share of the navigator's width: with width 800 and distance 0.25 the panel
  // starts at -200 and ends at 0.
  Slide(rect, -width() * distance, 0, std::move(callback));
}

void PanelNavigationController::FadeIn(PanelController& panel, Callback callback, float seconds) {
  // seconds is scaled: 0.5 gives a fade-in of 1 second, and FadeOut turns the same 0.5 into 0.25.
  FadeGroup(panel, 0, 1, 2 * seconds, Ease::OutQuart, [this, callback = std::move(callback)] { OnNextFrame(callback); });
}

void PanelNavigationController::FadeOut(PanelController& panel, Callback callback, float seconds) {
  FadeGroup(panel, 1, 0, seconds * 0.5f, Ease::InQuart, [this, callback = std::move(callback)] { OnNextFrame(callback); });
}

void PanelNavigationController::pushPanelController(PanelController* panel, bool animated, Callback callback) {
  if (!panel) {
    Log::Warning("{}: there is no panel to push", gameObject().name());
    return;
  }
  if (RefuseWhileSliding("push")) return;
  Compact();
  PanelController* old = topPanel();
  // Pushing the panel that is already on top does nothing, and the callback does not run.
  if (panel == old) return;
  // A panel lying deeper in the stack is moved to the top instead of being entered twice.
  RemoveChildPanel(panel);
  AddChildPanel(panel);
  panel->canvasGroup().SetAlpha(1);
  willMoveToPanelController.Invoke(*this, *panel);
  if (old) old->PanelWillDisappear();
  panel->PanelWillAppear();

  // Before the first frame nothing has been laid out to slide: the panel just shows.
  if (!animated || !started_) {
    // In a push the arriving panel hears did appear before the old one hears did disappear; a pop
    // tells them the other way round. The animated finish keeps the same order.
    panel->PanelDidAppear();
    if (old) {
      old->PanelDidDisappear();
      // The covered panel is deactivated but stays in the stack for a later pop.
      old->gameObject().SetActive(false);
    }
    panel->gameObject().SetActive(true);
    Run(callback);
    didMoveToPanelController.Invoke(*this, *panel);
    return;
  }

  // Attach has already laid the panel over the whole navigator, so without this it would flash in
  // its final place before the slide begins.
  panel->canvasGroup().SetAlpha(0);
  // Raised before the delay rather than with the slides, so a second push or pop within it is
  // refused too.
  ShowMask(true);
  Handle<PanelController> in(panel), out(old);
  // Either panel may be destroyed while the slide runs, hence the handles. The captured navigator
  // relies on the tweens being bound to it as their target.
  auto finish = [this, in, out, callback = std::move(callback)] {
    if (in) in->PanelDidAppear();
    if (out) {
      out->PanelDidDisappear();
      out->gameObject().SetActive(false);
    }
    if (in) in->gameObject().SetActive(true);
    EndSlide(in.get(), callback);
  };
  engine()
      .Service<TweenManager>()
      .DelayedCall(0.01f,
                   [this, in, out, finish = std::move(finish)] {
                     ShowMask(true);
                     if (out) FoldToLeft(out->rectTransform(), {}, 1);
                     if (!in) {
                       // With no arriving panel there is no slide to wait for, and finish must
                       // still run to lower the mask. EndSlide then gets null and sends no
                       // didMoveToPanelController.
                       finish();
                       return;
                     }
                     in->canvasGroup().SetAlpha(1);
                     // Only this slide carries finish; the old panel's slide runs beside it for
                     // the same navigationTime.
                     FoldFromRight(in->rectTransform(), finish);
                   })
      .SetTarget(*this);
}

void PanelNavigationController::PopPanelController(bool animated, Callback callback) {
  if (RefuseWhileSliding("pop")) return;
  Compact();
  PanelController* top = topPanel();
  if (!top) {
    Log::Warning("Can't PopPanelController, Top Panel is null");
    return;
  }
  PanelController* next = nextToTopPanel();
  // The last panel is never popped, so a navigator that has shown a page keeps it; the callback
  // does not run.
  if (!next) {
    Log::Warning("Can't PopPanelController, This is the root Panel");
    return;
  }
  // Push deactivated this panel when it was covered, so it has to be active again before it hears
  // will appear.
  next->gameObject().SetActive(true);
  top->PanelWillDisappear();
  next->PanelWillAppear();
  willMoveToPanelController.Invoke(*this, *next);

  if (!animated || !started_) {
    top->PanelDidDisappear();
    next->canvasGroup().SetAlpha(1);
    next->PanelDidAppear();
    // Removed and discarded before the callback, which therefore finds next as the top panel.
    RemoveChildPanel(top);
    Discard(*top);
    Run(callback);
    didMoveToPanelController.Invoke(*this, *next);
    return;
  }

  // Hidden until its slide starts, since it would otherwise stand in its final place during the
  // delay.
  next->canvasGroup().SetAlpha(0);
  ShowMask(true);
  Handle<PanelController> in(next), out(top);
  auto finish = [this, in, out, callback = std::move(callback)] {
    if (out) out->PanelDidDisappear();
    if (in) in->PanelDidAppear();
    // When the popped panel was destroyed during the slide this is a null call, and only the
    // remaining steps run.
    RemoveChildPanel(out.get());
    if (out) Discard(*out);
    EndSlide(in.get(), callback);
  };
  engine()
      .Service<TweenManager>()
      .DelayedCall(0.01f,
                   [this, in, out, finish = std::move(finish)] {
                     ShowMask(true);
                     if (in) {
                       in->canvasGroup().SetAlpha(1);
                       // The lower panel travels a quarter of the width while the upper one
                       // travels all of it, so it seems to lie further back.
                       FoldFromLeft(in->rectTransform(), {}, 0.25f);
                     }
                     if (!out) {
                       finish();
                       return;
                     }
                     FoldToRight(out->rectTransform(), finish);
                   })
      .SetTarget(*this);
}

void PanelNavigationController::PopToPanelController(PanelController* panel, bool animated, Callback callback) {
  if (!panel) {
    Log::Warning("Can't PopToPanelController,  destinatioPanel is null");
    return;
  }
  Compact();
  if (!Contains(panel)) {
    Log::Warning("Can't PopToPanelController, I do not contain this panel");
    return;
  }
  if (RefuseWhileSliding("pop-to")) return;
  // Already there: popping once more would take the destination itself away.
  if (panel == topPanel()) {
    // The callback still runs, though there is no slide and no notification.
    Run(callback);
    return;
  }
  std::vector<PanelController*> between;
  // Starts one below the top and stops before index 0. For the stack A, B, C, D and the
  // destination A it visits C and B; for the destination B it takes C and breaks at B.
  for (size_t i = panelControllers.size() - 1; i-- > 1;) {
    PanelController* p = panelControllers[i].get();
    if (p == panel) break;
    between.push_back(p);
  }
  // Done after the search because RemoveChildPanel erases from the list being walked. These panels
  // hear no disappear notifications here.
  for (PanelController* p : between) {
    RemoveChildPanel(p);
    Discard(*p);
  }
  // The old top was left in place, so this single pop slides it away and reveals the destination
  // directly beneath it.
  PopPanelController(animated, std::move(callback));
}

void PanelNavigationController::PanelWillAppear() {
  // The base call serves the presented panel and this navigator's own callback; then the top of
  // the stack is told. Panels further down are not, since they are covered. The next three methods
  // work alike.
  PanelController::PanelWillAppear();
  if (PanelController* top = topPanel()) top->PanelWillAppear();
}

void PanelNavigationController::PanelDidAppear() {
  PanelController::PanelDidAppear();
  if (PanelController* top = topPanel()) top->PanelDidAppear();
}

void PanelNavigationController::PanelWillDisappear() {
  PanelController::PanelWillDisappear();
  if (PanelController* top = topPanel()) top->PanelWillDisappear();
}

void PanelNavigationController::PanelDidDisappear() {
  PanelController::PanelDidDisappear();
  if (PanelController* top = topPanel()) top->PanelDidDisappear();
}

nlohmann::json PanelNavigationController::State() const {
  nlohmann::json stack = nlohmann::json::array();
  // Names run from root to top and skip destroyed panels; a missing top or presented panel is
  // written as JSON null.
  for (const auto& p : panelControllers)
    if (p) stack.push_back(p->gameObject().name());
  PanelController* top = topPanel();
  PanelController* presented = top ? top->presentedPanel.get() : nullptr;
  return {{"name", gameObject().name()},
          {"path", gameObject().path()},
          {"stack", std::move(stack)},
          {"top", top ? nlohmann::json(top->gameObject().name()) : nlohmann::json()},
          {"presented", presented ? nlohmann::json(presented->gameObject().name()) : nlohmann::json()},
          {"transitioning", isTransitioning()}};
}

nlohmann::json PanelNavigationController::StateOfAll(Engine& engine) {
  nlohmann::json list = nlohmann::json::array();
  for (PanelNavigationController* nav : engine.FindObjectsOfType<PanelNavigationController>()) list.push_back(nav->State());
  // The registry's order shifts as objects come and go: by path, for stable dumps.
  std::stable_sort(list.begin(), list.end(),
                   [](const nlohmann::json& a, const nlohmann::json& b) { return a["path"] < b["path"]; });
  return list;
}

}  // namespace fz
