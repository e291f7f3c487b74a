#pragma once
// A controller that takes its widgets from its layout by name. The layout loader calls
// BindWidgets once the tree is built and before any Awake, so Awake can use the fields.
namespace fz {

class WidgetBinder;

class LayoutBound {
 public:
  virtual ~LayoutBound() = default;
  virtual void BindWidgets(WidgetBinder& binder) = 0;
};

}  // namespace fz
