#pragma once
// Builds one layout's widget tree from its JSON: a node per object with its name, rectangle,
// parts and children, other layouts included by name, references between widgets resolved by
// name once the tree exists, and the controllers named by the nodes bound to their widgets.
// Every problem is collected with the place it was found.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutWidgetReader.h"

namespace fz {

class Engine;
class GameObject;
class Layouts;
class LayoutFields;
class RectTransform;
class Transform;

class LayoutBuilder {
 public:
  LayoutBuilder(Engine& engine, Layouts& layouts, std::string source);

  // The tree under parent (null with errors when the root itself cannot be made).
  GameObject* Build(const nlohmann::json& node, Transform* parent);
  // Widget references by name; call once the tree is complete.
  void ResolveReferences();
  // BindWidgets of every LayoutBound component in the tree.
  void BindControllers(GameObject& root);

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  std::string message() const;

 private:
  struct Ref {
    Handle<GameObject> owner;
    std::string where;
    std::string target;
    LayoutWidgetReader::Apply apply;
  };
  GameObject* Node(const nlohmann::json& j, Transform* parent, const std::string& path, int depth);
  void ReadRect(LayoutFields& f, RectTransform& rt);
  GameObject* FindNear(GameObject& owner, const std::string& name) const;

  Engine& engine_;
  Layouts& layouts_;
  std::string source_;
  GameObject* root_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<Ref> refs_;
  std::vector<std::string> including_;
};

}  // namespace fz
