/*
 * Resolves a widget name to one object below the root and records failures as text instead of
 * throwing. Binds go through Find, which follows a name with a slash as a path and otherwise
 * searches the whole subtree. Errors pile up in errors_, so a caller can bind every field first
 * and check once.
 */
#include "engine/ui/WidgetBinder.h"

#include <cxxabi.h>

#include <cstdlib>

namespace fz {

namespace {
void Collect(Transform& t, const std::string& name, std::vector<GameObject*>& out) {
  // Only descendants are compared, so a bare name never matches the controller's own object.
  for (Transform* c : t.children()) {
    if (c->gameObject().name() == name) out.push_back(&c->gameObject());
    Collect(*c, name, out);
  }
}
}  // namespace

WidgetBinder::WidgetBinder(GameObject& root, std::string who) : root_(root), who_(std::move(who)) {}

std::string WidgetBinder::Demangle(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string s = status == 0 && d ? d : mangled;
  // __cxa_demangle allocates its result with malloc, so free releases it once s holds a copy;
  // after a failure d is null, which free accepts.
  std::free(d);
  for (const char* noise : {"(anonymous namespace)::", "fz::"})
    for (size_t at; (at = s.find(noise)) != std::string::npos;) s.erase(at, std::string(noise).size());
  return s;
}

void WidgetBinder::Fail(const std::string& name, const std::string& type, const char* how) {
  errors_.push_back(who_ + " needs a " + type + " named '" + name + "', but the widget '" + name + "' " + how + " " +
                    type);
}

GameObject* WidgetBinder::Find(const std::string& name, const std::string& type, bool required) {
  if (name.find('/') != std::string::npos) {
    Transform* t = root_.transform().Find(name);
    if (!t && required) errors_.push_back(who_ + " needs a " + type + " at '" + name + "', but there is none");
    return t ? &t->gameObject() : nullptr;
  }
  std::vector<GameObject*> found;
  Collect(root_.transform(), name, found);
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    if (required) errors_.push_back(who_ + " needs a " + type + " named '" + name + "', but there is none");
    return nullptr;
  }
  // Two or more matches are an error even for an optional widget, because choosing one would be a
  // guess.
  errors_.push_back(who_ + " needs one " + type + " named '" + name + "', but " + std::to_string(found.size()) +
                    " widgets have that name; use a path");
  return nullptr;
}

bool WidgetBinder::Bind(GameObject*& field, const std::string& name) {
  field = Find(name, "widget", true);
  return field != nullptr;
}

bool WidgetBinder::Bind(Handle<GameObject>& field, const std::string& name) {
  GameObject* g = nullptr;
  bool ok = Bind(g, name);
  field = g;
  return ok;
}

}  // namespace fz
