#pragma once
// One element badge of a creature's detail: the element's round picture.
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Image;
struct StoneInfo;

class PopupGalleryDetailElementController : public Component, public LayoutBound {
 public:
  Image* imgElement = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void SetData(const StoneInfo& stone);
};

}  // namespace fz
