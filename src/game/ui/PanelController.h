#pragma once
// A full-screen page. It hears four notifications in a fixed order (will appear, did appear,
// will disappear, did disappear), passes each first to the panel it presents, and can present
// one other panel modally over itself with a fade. A navigator (PanelNavigationController)
// keeps panels in a stack and slides them.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"

namespace fz {

class CanvasGroup;
class Engine;
class PanelNavigationController;
class RectTransform;
class Transform;

class PanelController : public Component {
 public:
  using Callback = std::function<void()>;

  Callback onPanelWillAppear, onPanelDidAppear, onPanelWillDissappear, onPanelDidDissappear;
  Handle<PanelNavigationController> panelNavigationController;  // the navigator whose stack holds it
  Handle<PanelController> presentedPanel;   // presented modally over this one
  Handle<PanelController> presentingPanel;  // the one this panel is presented over
  bool isVisible = false;                   // did appear and not yet will disappear
  float fadeTime = 0.5f;                    // seconds of the panel's own fades

  virtual void PanelWillAppear();
  virtual void PanelDidAppear();
  virtual void PanelWillDisappear();
  virtual void PanelDidDisappear();

  // Presents panel over this one (a panel already presented goes at once, without a fade).
  void PresentPanel(PanelController* panel, bool animated, Callback OnFinished = {});
  // Takes the presented panel away; with none, only OnFinished runs.
  void DismissPanel(bool animated, Callback OnFinished = {});
  // Shows this panel inside rect, filling it.
  void ShowOnPanel(RectTransform& rect, bool animated, Callback OnFinished = {});
  void Hide(bool animated, Callback OnFinished = {});

  // The panel's rectangle and its alpha group, made when missing.
  RectTransform& rectTransform();
  CanvasGroup& canvasGroup();

  // A copy of the layout file `layout` under parent; its root's panel, or null (logged) when
  // the file cannot be built or has no panel on its root.
  static PanelController* Instantiate(Engine& engine, const std::string& layout, Transform* parent);

 protected:
  // Alpha 0.1 to 1 over fadeTime (out-quint), then callback.
  void FadeIn(PanelController& panel, Callback callback);
  // Alpha 1 to 0 over fadeTime (in-quint), then callback.
  void FadeOut(PanelController& panel, Callback callback);
  // An alpha tween on panel's group owned by this panel: it ends quietly with this panel, and
  // a panel destroyed meanwhile is simply not written.
  TweenHandle FadeGroup(PanelController& panel, float from, float to, float seconds, Ease ease, Callback done);
  // Makes panel a child of parent that fills it, drawn last, active.
  static void Attach(PanelController& panel, Transform& parent);
  static void Run(const Callback& fn) {
    if (fn) fn();
  }

 private:
  CanvasGroup* group_ = nullptr;
  RectTransform* rect_ = nullptr;
};

}  // namespace fz
