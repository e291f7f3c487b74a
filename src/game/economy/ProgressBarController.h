#pragma once
// A progress bar with its text: "current/max" and the fill reaching current / max of the
// bar (clamped to full).
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Image;
class Text;

class ProgressBarController : public Component, public LayoutBound {
 public:
  Image* imgFill = nullptr;
  Text* txtProgress = nullptr;

  void SetData(int current, int max);
  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
