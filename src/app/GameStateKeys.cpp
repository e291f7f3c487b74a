#include "app/GameStateKeys.h"

#include "app/AppHost.h"
#include "app/JsonPath.h"
#include "app/StateObjects.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "game/data/CatalogLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/data/SaveFile.h"
#include "game/machine/GamePlayMode.h"
#include "game/machine/MachineState.h"
#include "game/machine/PSGameManager.h"
#include "game/services/AdsState.h"
#include "game/ui/PopupDemoScene.h"

namespace fz {

namespace {
// "FILE.PATH": the catalog file whose name without .json is FILE, and the path inside it.
bool CatalogFile(const CatalogLoader::Sources& sources, const std::string& path, std::string* file,
                 std::string* inner) {
  size_t dot = path.find('.');
  std::string stem = path.substr(0, dot);
  *inner = path.substr(dot + 1);
  for (const auto& [name, text] : sources) {
    size_t slash = name.rfind('/');
    std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
    if (base == stem + ".json") {
      *file = name;
      return true;
    }
  }
  return false;
}

void AddSetUp(AppHost& host, const std::string& assetDir) {
  host.writeSaveNow = [](const std::string& json, std::string* error) {
    std::string dir = DataManager::GetApplicationPersistentPath();
    if (dir.empty()) {
      if (error) *error = "there is no directory for the save";
      return false;
    }
    Files::MakeDirectories(dir);
    if (SaveFile(dir).Write(SaveFile::Scramble(json, DataManager::PassPhrase()))) return true;
    if (error) *error = "the save could not be written in " + dir;
    return false;
  };
  // The catalog texts as this run changed them; the files themselves are never written.
  auto sources = std::make_shared<CatalogLoader::Sources>();
  host.setCatalog = [sources, assetDir](const std::string& path, const nlohmann::json& value, std::string* error) {
    GameInformation* info = GameInformation::Instance();
    if (!info) {
      if (error) *error = "there is no catalog yet";
      return false;
    }
    if (sources->empty() && !CatalogLoader::ReadSources(assetDir, *sources, error)) return false;
    std::string file, inner;
    if (!CatalogFile(*sources, path, &file, &inner)) {
      if (error) *error = "there is no catalog file '" + path.substr(0, path.find('.')) + ".json'";
      return false;
    }
    nlohmann::json j = nlohmann::json::parse((*sources)[file], nullptr, false);
    if (j.is_discarded() || !JsonPath::Find(j, inner)) {
      if (error) *error = file + " has no '" + inner + "'";
      return false;
    }
    if (!JsonPath::Set(j, inner, value, error)) return false;
    CatalogLoader::Sources changed = *sources;
    changed[file] = j.dump();
    if (!CatalogLoader::LoadFromSources(changed, *info, error)) return false;
    *sources = std::move(changed);
    return true;
  };
}
}  // namespace

void GameStateKeys::Add(AppHost& host, Engine& engine, const std::string& assetDir) {
  AddSetUp(host, assetDir);
  StateDump& dump = host.dump();
  host.centerOf = [](GameObject& obj) { return StateObjects::CenterOf(obj); };
  dump.Add("objects", [&engine] { return StateObjects::Describe(engine); });
  // "popups" names the open popups, oldest first; "popupDetails" shows what each holds.
  dump.Add("popups", [&engine] { return PopupDemoScene::State(engine)["open"]; });
  dump.Add("popupDetails", [&engine] { return PopupDemoScene::State(engine); });
  dump.Add("ads", [&engine] { return AdsState::Build(engine); });
  // The player data as the plain save JSON; "set data.PATH VALUE" edits it and reads it back.
  dump.Add(
      "data", [] { return nlohmann::json::parse(DataManager::GenerateDataJsonString(), nullptr, false); },
      [](const std::string& path, const nlohmann::json& value, std::string* error) {
        nlohmann::json j = nlohmann::json::parse(DataManager::GenerateDataJsonString(), nullptr, false);
        if (path.empty()) j = value;
        else if (!JsonPath::Set(j, path, value, error)) return false;
        return DataManager::ReplaceFromJson(j.dump(), error);
      });
  dump.Add("mode", [] { return GamePlayModeName(PSGameManager::gamePlayMode); });
  dump.Add("claw", [] { return MachineState::Claw(); });
  dump.Add("prizes", [] { return MachineState::Prizes(); });
}

}  // namespace fz
