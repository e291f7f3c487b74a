#pragma once
// The root of a UI tree. A screen canvas covers the 1080 x 1920 reference canvas (letterboxed
// into the window): an overlay canvas draws above everything in canvas units with y up and
// the origin at the bottom left; a camera canvas is laid over the main camera's view in world
// units, so its elements have world positions and sort among sprites by layer and order. A
// world canvas is placed by its own Transform (buttons over creatures). A canvas below another
// one only starts a new draw order when overrideSorting is set.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"

namespace fz {

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  RenderMode renderMode() const { return mode_; }
  void SetRenderMode(RenderMode m) { mode_ = m; }
  const std::string& sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  // Distance of a camera canvas in front of the camera, world units.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  // Whether the pointer hits its graphics at all.
  bool raycastable() const { return raycastable_; }
  void SetRaycastable(bool v) { raycastable_ = v; }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // World space -> reference pixels for the graphics of this canvas's tree.
  Affine2 WorldToScreen() const;
  // Lays a root screen canvas over the screen (or the camera's view).
  void DriveRoot();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayer_ = "UI";
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float planeDistance_ = 10;
  bool raycastable_ = true;
};

}  // namespace fz
