#pragma once
// A controller on a widget inside another controller's layout (a slot in the slot row, a
// bubble in a slot): the outer controller's BindWidgets puts it on the named widget and binds
// its widgets below that widget, so the layout files name no controllers and build alone.
// A missing widget fails the outer binding with the inner one's message.
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutBound.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

class NestedController {
 public:
  template <class T>
  static T* Attach(WidgetBinder& outer, const std::string& name) {
    GameObject* widget = nullptr;
    if (!outer.Bind(widget, name)) return nullptr;
    T* c = widget->GetComponent<T>();
    if (!c) c = widget->AddComponent<T>();
    if constexpr (std::is_base_of_v<LayoutBound, T>) {
      WidgetBinder inner(*widget, WidgetBinder::TypeName<T>() + " '" + name + "'");
      c->BindWidgets(inner);
      outer.AddErrors(inner);
    }
    return c;
  }
};

}  // namespace fz
