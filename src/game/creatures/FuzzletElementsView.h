#pragma once
// The element part of the creature and gallery popups (layout "fuzzlet_matchups", built into
// them): the current element's picture, the buttons that make the left or right element the
// current one, and the elements stronger and weaker than the current one, one picture each
// up to the pictures there are.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/creatures/ElementMatchups.h"

namespace fz {

class Button;
class Image;

class FuzzletElementsView : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "fuzzlet_matchups";
  static constexpr int kImages = 4;  // pictures per list

  std::vector<Image*> imgWeakerTypes;
  std::vector<Image*> imgStrongerTypes;
  Image* imgCurrentType = nullptr;
  Image* imgLeftType = nullptr;
  Image* imgRightType = nullptr;
  Button* btnLeftType = nullptr;
  Button* btnRightType = nullptr;
  ElementTriple types;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void SetTypes(const std::vector<StoneType>& elements) { types = ElementTriple::Of(elements); }
  void Refresh();
  void OnLeftTypeClicked();
  void OnRightTypeClicked();

 private:
  bool wired_ = false;
};

}  // namespace fz
