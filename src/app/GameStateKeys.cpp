#include "app/GameStateKeys.h"

#include "app/AppHost.h"
#include "app/JsonPath.h"
#include "app/StateObjects.h"
#include "engine/core/Engine.h"
#include "game/data/DataManager.h"
#include "game/machine/GamePlayMode.h"
#include "game/machine/MachineState.h"
#include "game/machine/PSGameManager.h"
#include "game/services/AdsState.h"
#include "game/ui/PopupDemoScene.h"

namespace fz {

void GameStateKeys::Add(AppHost& host, Engine& engine) {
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
  dump.Add("mode", [] { return GamePlayModeName(PSGameManager::gamePlayMode()); });
  dump.Add("claw", [] { return MachineState::Claw(); });
  dump.Add("prizes", [] { return MachineState::Prizes(); });
  dump.Add("prizesAtRest", [] { return MachineState::PrizesAtRest(); });
}

}  // namespace fz
