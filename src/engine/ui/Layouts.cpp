/*
 * Loads and caches layout JSON and runs every build through BuildImpl. The order there is fixed:
 * the tree, the caller's extra component, references, controller bindings, then the onBuilt hook,
 * with the steps after the extra one running only while the builder has no errors. A build ends
 * either with the root handed back or with the tree destroyed and the messages both logged and
 * returned.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/LayoutBuilder.h"

namespace fz {

Layouts::Layouts(Engine& engine) : engine_(engine) {}
Layouts::~Layouts() = default;

void Layouts::SetDirectory(std::string uiDir) {
  dir_ = std::move(uiDir);
  // Entries are keyed by name without the folder, so old ones would otherwise be served for the
  // new folder.
  cache_.clear();
}

std::vector<std::string> Layouts::Names() const {
  std::vector<std::string> out;
  // With an error code passed in, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir_, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

void Layouts::RegisterController(const std::string& name, Factory make) { factories_[name] = std::move(make); }

bool Layouts::AddController(const std::string& name, GameObject& obj) {
  auto it = factories_.find(name);
  if (it == factories_.end()) return false;
  it->second(obj);
  return true;
}

const nlohmann::json* Layouts::Find(const std::string& name, std::vector<std::string>* errors,
                                    const std::string& where) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  std::string path = dir_ + "/" + name + ".json";
  auto text = Files::Read(path);
  std::string why;
  auto j = std::make_shared<nlohmann::json>();
  if (!text)
    why = "there is no layout file " + path;
  else if (!Json::Parse(*text, *j, &why))
    why = path + " cannot be read: " + why;
  if (!why.empty()) {
    if (errors) errors->push_back(where + ": " + why);
    return nullptr;
  }
  // Only a good parse is kept, so a name that failed is read from disk again next time. The
  // returned pointer belongs to the cache and lasts until SetDirectory clears it.
  return (cache_[name] = std::move(j)).get();
}

Layouts::Result Layouts::Build(const std::string& name, Transform* parent) {
  return BuildImpl(name, nullptr, parent, {});
}

Layouts::Result Layouts::BuildFromText(std::string_view text, const std::string& source, Transform* parent) {
  nlohmann::json j;
  std::string why;
  if (!Json::Parse(text, j, &why)) {
    Result r;
    r.error = "layout '" + source + "' cannot be loaded:\n  " + why;
    Log::Error("{}", r.error);
    return r;
  }
  // j outlives the build because BuildImpl returns before it goes out of scope. This JSON bypasses
  // the cache.
  return BuildImpl(source, &j, parent, {});
}

Layouts::Result Layouts::BuildImpl(const std::string& name, const nlohmann::json* json, Transform* parent,
                                   const std::function<void(GameObject&)>& extra) {
  Result r;
  // Lasts until the function returns, so the DestroyNow of a failed tree also happens inside it.
  Engine::BuildScope scope(engine_);
  LayoutBuilder b(engine_, *this, name);
  std::vector<std::string> loadErrors;
  if (!json) json = Find(name, &loadErrors, name);
  GameObject* root = json ? b.Build(*json, parent) : nullptr;
  if (root) {
    if (extra) extra(*root);
    // Tested anew before each step, because resolving and binding can add errors of their own.
    if (b.ok()) b.ResolveReferences();
    if (b.ok()) b.BindControllers(*root);
    if (b.ok() && onBuilt_) onBuilt_(*root);
  }
  if (root && b.ok()) {
    r.root = root;
    return r;
  }
  // Nothing half-built stays: the tree goes before anything in it wakes.
  if (root) engine_.DestroyNow(root);
  // When Find failed, the builder never ran and has no message, so the text comes from loadErrors
  // instead.
  if (!loadErrors.empty()) {
    r.error = "layout '" + name + "' cannot be loaded:";
    for (auto& e : loadErrors) r.error += "\n  " + e;
  } else {
    r.error = b.message();
  }
  Log::Error("{}", r.error);
  return r;
}

}  // namespace fz
