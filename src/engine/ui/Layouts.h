#pragma once
// The layout files under the UI folder (<assetDir>/ui/<name>.json): builds a widget tree from
// one, adds the controllers its nodes name (registered here by name), and binds each
// controller's widgets before anything wakes. A broken file, a misspelt key, a reference to a
// missing widget or a controller whose widget is missing or of the wrong kind fails the
// whole load with a message naming it; nothing half-built is left behind.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace fz {

class Component;
class GameObject;
class Transform;

class Layouts : public EngineService {
 public:
  using Factory = std::function<Component*(GameObject&)>;
  struct Result {
    GameObject* root = nullptr;
    std::string error;
    explicit operator bool() const { return root != nullptr; }
  };

  explicit Layouts(Engine& engine);
  ~Layouts() override;

  void SetDirectory(std::string uiDir);
  const std::string& directory() const { return dir_; }
  // Names of every layout file in the directory, sorted.
  std::vector<std::string> Names() const;

  void RegisterController(const std::string& name, Factory make);
  // Runs on the root of every layout built from now on, before anything in it wakes (the
  // game gives every button its press sound this way).
  void SetOnBuilt(std::function<void(GameObject&)> onBuilt) { onBuilt_ = std::move(onBuilt); }
  template <class T>
  void RegisterController(const std::string& name) {
    RegisterController(name, [](GameObject& g) -> Component* { return g.AddComponent<T>(); });
  }

  // Builds <dir>/<name>.json under parent.
  Result Build(const std::string& name, Transform* parent = nullptr);
  // Builds from JSON text; source names it in messages.
  Result BuildFromText(std::string_view json, const std::string& source, Transform* parent = nullptr);
  // Builds the layout and puts a T on its root, bound with the rest.
  template <class T>
  T* BuildWith(const std::string& name, Transform* parent = nullptr, std::string* error = nullptr) {
    T* made = nullptr;
    Result r = BuildImpl(name, nullptr, parent, [&](GameObject& root) { made = root.AddComponent<T>(); });
    if (!r && error) *error = r.error;
    return r ? made : nullptr;
  }

  // Builder side: a layout's parsed JSON (null, with an error appended, when unusable), and
  // a registered controller added to obj (false when the name is unknown).
  const nlohmann::json* Find(const std::string& name, std::vector<std::string>* errors, const std::string& where);
  bool AddController(const std::string& name, GameObject& obj);

 private:
  Result BuildImpl(const std::string& name, const nlohmann::json* json, Transform* parent,
                   const std::function<void(GameObject&)>& extra);

  Engine& engine_;
  std::string dir_;
  std::map<std::string, Factory> factories_;
  std::function<void(GameObject&)> onBuilt_;
  std::map<std::string, std::shared_ptr<nlohmann::json>> cache_;
};

}  // namespace fz
