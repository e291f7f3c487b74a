#pragma once
// Hands a controller the widgets of its layout by name, the way it names its fields
// ("txtName", "btnCatch"). A name may be a path ("Panel/btnOk") below the controller's
// object. A widget that is missing, named twice, or lacks the wanted component is recorded as
// an error naming it; the layout loader turns those into a failed load.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace fz {

class WidgetBinder {
 public:
  WidgetBinder(GameObject& root, std::string who);

  // The component T on the widget called name.
  template <class T>
  bool Bind(T*& field, const std::string& name) {
    field = nullptr;
    GameObject* w = Find(name, TypeName<T>(), true);
    if (!w) return false;
    field = w->GetComponent<T>();
    if (!field) Fail(name, TypeName<T>(), "has no");
    return field != nullptr;
  }
  template <class T>
  bool Bind(Handle<T>& field, const std::string& name) {
    T* raw = nullptr;
    bool ok = Bind(raw, name);
    field = raw;
    return ok;
  }
  bool Bind(GameObject*& field, const std::string& name);
  bool Bind(Handle<GameObject>& field, const std::string& name);
  // As Bind, but a missing widget only leaves the field null.
  template <class T>
  bool BindOptional(T*& field, const std::string& name) {
    field = nullptr;
    GameObject* w = Find(name, TypeName<T>(), false);
    if (w) field = w->GetComponent<T>();
    if (w && !field) Fail(name, TypeName<T>(), "has no");
    return field != nullptr;
  }
  bool BindOptional(GameObject*& field, const std::string& name) {
    field = Find(name, "GameObject", false);
    return field != nullptr;
  }

  // Takes over the errors of a binder over a part of this tree (a nested controller's).
  void AddErrors(const WidgetBinder& part) { errors_.insert(errors_.end(), part.errors_.begin(), part.errors_.end()); }

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

  // "Button" for fz::Button.
  template <class T>
  static std::string TypeName() {
    return Demangle(typeid(T).name());
  }
  static std::string Demangle(const char* mangled);

 private:
  GameObject* Find(const std::string& name, const std::string& type, bool required);
  void Fail(const std::string& name, const std::string& type, const char* how);

  GameObject& root_;
  std::string who_;
  std::vector<std::string> errors_;
};

}  // namespace fz
