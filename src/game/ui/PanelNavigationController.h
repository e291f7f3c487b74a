#pragma once
// A stack of full-screen panels, itself a panel. A push slides the top panel out to the left
// and the new one in from the right; a pop slides the top out to the right and the one below
// back in from a quarter width on the left. While a slide runs an invisible mask over the
// panels takes every tap, and pushes and pops are refused, so the stack and the mask always
// end a slide together. Only the top panel is active once a move has finished. The four
// notifications it hears go on to its top panel.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "game/ui/PanelController.h"

namespace fz {

class GameObject;

class PanelNavigationController : public PanelController {
 public:
  using MoveEvent = UiEvent<PanelNavigationController&, PanelController&>;

  bool isRootPanel = true;                // the initial panel hears will and did appear at start
  Handle<PanelController> initialPanel;   // goes to the bottom of the stack at start
  bool autoDestroyPopedPanel = true;      // popped panels are destroyed (else only hidden)
  MoveEvent willMoveToPanelController;    // before a push or pop, with the panel that becomes the top
  MoveEvent didMoveToPanelController;     // after it
  float navigationTime = 0.6f;            // seconds of a slide
  Handle<GameObject> transparentMask;     // swallows input while a slide runs
  std::vector<Handle<PanelController>> panelControllers;  // the stack, bottom first

  PanelController* topPanel() const;
  PanelController* nextToTopPanel() const;
  PanelController* rootPanel() const;
  bool isTransitioning() const;

  void pushPanelController(PanelController* panel, bool animated, Callback callback = {});
  void PopPanelController(bool animated, Callback callback = {});
  void PopToPanelController(PanelController* panel, bool animated, Callback callback = {});

  // Puts panel on top of the stack as an active child that fills the navigator, drawn last.
  void AddChildPanel(PanelController* panel);
  void RemoveChildPanel(PanelController* panel);
  bool Contains(const PanelController* panel) const;

  // Slides of the anchored x over navigationTime; callback on the frame after the slide.
  void FoldFromRight(RectTransform& rect, Callback callback);
  void FoldToRight(RectTransform& rect, Callback callback);
  void FoldToLeft(RectTransform& rect, Callback callback, float distance = 1);
  void FoldFromLeft(RectTransform& rect, Callback callback, float distance = 1);
  // Alpha 0 to 1 over 2 x fadeTime (out-quart); alpha 1 to 0 over fadeTime / 2 (in-quart).
  // Callback on the frame after the fade.
  void FadeIn(PanelController& panel, Callback callback, float fadeTime = 0.5f);
  void FadeOut(PanelController& panel, Callback callback, float fadeTime = 0.5f);

  void PanelWillAppear() override;
  void PanelDidAppear() override;
  void PanelWillDisappear() override;
  void PanelDidDisappear() override;

  // The stack by name, top last, the top's presented panel and whether a slide runs.
  nlohmann::json State() const;
  // The State of every active navigator.
  static nlohmann::json StateOfAll(Engine& engine);

  void Awake() override;
  void Start() override;

 private:
  // A slide of rect's anchored x to `to` (from `from` when given); done on the next frame.
  TweenHandle Slide(RectTransform& rect, std::optional<float> from, float to, Callback done);
  // Runs fn on the next frame, unless this navigator is gone by then.
  void OnNextFrame(Callback fn);
  bool RefuseWhileSliding(const char* what) const;
  // The end of every animated move: the mask down, the slides stopped, the caller told.
  void EndSlide(PanelController* top, const Callback& callback);
  void ShowMask(bool on);
  void Discard(PanelController& panel);
  void Compact();
  float width();

  std::vector<TweenHandle> slides_;
  bool started_ = false;
};

}  // namespace fz
