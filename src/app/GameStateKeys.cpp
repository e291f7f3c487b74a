#include "app/GameStateKeys.h"

#include <algorithm>
#include <iterator>

#include "app/AppHost.h"
#include "app/CatalogOverride.h"
#include "app/JsonPath.h"
#include "app/StateCreatures.h"
#include "app/StateObjects.h"
#include "app/StatePopups.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "game/data/CatalogLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/data/SaveFile.h"
#include "game/machine/GamePlayMode.h"
#include "game/machine/MachineState.h"
#include "game/machine/PSGameManager.h"
#include "game/menu/MenuState.h"
#include "game/services/AdsState.h"
#include "game/services/ServicesState.h"
#include "game/tutorial/TutorialState.h"
#include "game/core/MessageBus.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/ui/PanelNavigationController.h"
#include "game/ui/PopupDemoScene.h"
#include "platform/PlatformServices.h"
#include "engine/io/SettingsStore.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingNotifications.h"

namespace fz {

namespace {
// The bus's message kinds by number, as the game names them.
constexpr const char* kMessageNames[] = {
    "GameStart", "Signal", "Announcement", "LevelStart", "LevelPause", "LevelResume", "LevelRestart",
    "LevelEnd", "GameEnd", "MoveClaw", "TriggerClaw", "AnchorClaw", "FinishClawDrag", "HatchRewardItem",
    "ActivateEggTap", "OnceTurnReset", "StartResetTimer", "CompleteResetTimer", "OverSlotCapacity", "KeepEgg",
    "FailedCoinUpdate", "BonusPetTap", "HideDialog", "FuzzletTap", "EvolveFuzzlet", "SuccessfulFuzzletFeeding",
    "StartClawDrag", "DecreaseRemainTime", "ClickBackButton", "SlotChange", "StarTap", "ClickPlayButton",
    "OutOfStoneInSlot", "RequestPetReborn", "ClickGalleryButton", "TickTimer", "PresentInfo",
    "ClickStandPayButton", "WelcomeNewDay"};

std::string MessageName(MessageType t) {
  auto i = static_cast<size_t>(t);
  return i < std::size(kMessageNames) ? kMessageNames[i] : std::to_string(static_cast<int>(t));
}

// The shared popups' details and every open game popup, and the names of all that are open.
nlohmann::json Popups(Engine& engine) {
  nlohmann::json s = PopupDemoScene::State(engine);
  nlohmann::json game = StatePopups::Describe(engine);
  for (auto it = game.begin(); it != game.end(); ++it) {
    if (!s.contains(it.key())) s[it.key()] = it.value();
    s["open"].push_back(it.key());
  }
  return s;
}

void AddSeenKeys(AppHost& host, Engine& engine) {
  StateDump& dump = host.dump();
  dump.Add("notifications", [&engine] {
    nlohmann::json list = nlohmann::json::array();
    auto* platform = engine.FindService<PlatformServices>();
    if (RecordingNotifications* rec = platform ? platform->recordedNotifications() : nullptr)
      for (auto& e : rec->scheduled)
        list.push_back({{"id", e.id}, {"time", e.delaySeconds}, {"title", e.notification.title},
                        {"text", e.notification.text}, {"icon", e.notification.smallIcon}});
    return list;
  });
  dump.Add("volumes", [&engine] {
    auto* sound = engine.FindService<SoundManager>();
    if (!sound) return nlohmann::json();
    return nlohmann::json{{"SFX", sound->GetCategoryVolume("SFX")}, {"Music", sound->GetCategoryVolume("Music")}};
  });
  dump.Add("loader", [&engine] {
    auto* loader = engine.FindObjectOfType<SceneLoader>(true);
    if (!loader) return nlohmann::json();
    return nlohmann::json{{"loading", SceneLoader::isLoading()}, {"progress", loader->cover().progress()}};
  });
  // Every active animator on a named object: its state and its normalized time (a looping
  // state counts on past 1).
  dump.Add("animators", [&engine] {
    nlohmann::json list = nlohmann::json::array();
    for (Animator* a : engine.FindObjectsOfType<Animator>()) {
      GameObject& o = a->gameObject();
      if (o.name().empty() || !a->isActiveAndEnabled()) continue;
      list.push_back({{"name", o.name()}, {"path", o.path()}, {"state", a->currentStateName()},
                      {"normalizedTime", a->normalizedTime()}});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const nlohmann::json& x, const nlohmann::json& y) { return x["path"] < y["path"]; });
    return list;
  });
  // Bus messages delivered since the last dump, by kind.
  dump.Add("bus", [] {
    nlohmann::json counts = nlohmann::json::object();
    for (auto& [type, n] : MessageBus::traffic()) counts[MessageName(type)] = n;
    return counts;
  });
  host.onDumped.push_back([] { MessageBus::ClearTraffic(); });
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
    CatalogLoader::Sources changed = *sources;
    if (!CatalogOverride::Set(changed, path, value, error)) return false;
    if (!CatalogLoader::LoadFromSources(changed, *info, error)) return false;
    *sources = std::move(changed);
    return true;
  };
}
}  // namespace

void GameStateKeys::Add(AppHost& host, Engine& engine, const std::string& assetDir) {
  AddSetUp(host, assetDir);
  AddSeenKeys(host, engine);
  StateDump& dump = host.dump();
  host.centerOf = [](GameObject& obj) { return StateObjects::CenterOf(obj); };
  dump.Add("objects", [&engine] { return StateObjects::Describe(engine); });
  // "popups" names the open popups (the shared ones oldest first, then the game's own);
  // "popupDetails" shows what each holds.
  dump.Add("popups", [&engine] { return Popups(engine)["open"]; });
  dump.Add("popupDetails", [&engine] { return Popups(engine); });
  dump.Add("ads", [&engine] { return AdsState::Build(engine); });
  dump.Add("consent", [&engine] { return ServicesState::Consent(engine); });
  dump.Add("rating", [&engine] { return ServicesState::Rating(engine); });
  dump.Add("analytics", [&engine] { return ServicesState::Analytics(engine); });
  // The stored settings; "set settings.KEY VALUE" sets one (the whole rest is the key, dots
  // and all), null removes it.
  dump.Add(
      "settings", [&engine] { return engine.Service<PlatformServices>().settings().ToJson(); },
      [&engine](const std::string& key, const nlohmann::json& value, std::string* error) {
        SettingsStore& settings = engine.Service<PlatformServices>().settings();
        if (key.empty()) {
          if (error) *error = "set settings.KEY names one setting";
          return false;
        }
        if (value.is_null()) settings.DeleteKey(key);
        else if (value.is_number_integer()) settings.SetInt(key, value.get<int>());
        else if (value.is_number()) settings.SetFloat(key, value.get<float>());
        else if (value.is_string()) settings.SetString(key, value.get<std::string>());
        else {
          if (error) *error = "a setting is a number or a text";
          return false;
        }
        return true;
      });
  // The links the game opened (a headless run only records them).
  dump.Add("links", [&engine] {
    auto* platform = engine.FindService<PlatformServices>();
    RecordingLinkOpener* links = platform ? platform->recordedLinks() : nullptr;
    return links ? nlohmann::json(links->opened) : nlohmann::json::array();
  });
  // Every active panel navigator: its stack (top last), the card over its top, whether it slides.
  dump.Add("panels", [&engine] { return PanelNavigationController::StateOfAll(engine); });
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
  dump.Add("resetWidget", [] { return MachineState::ResetWidget(); });
  dump.Add("prizesAtRest", [] { return MachineState::PrizesAtRest(); });
  dump.Add("tutorial", [] { return TutorialState::Tutorial(); });
  dump.Add("guide", [&engine] { return TutorialState::Guide(engine); });
  dump.Add("menu", [] { return MenuState::Describe(); });
  dump.Add("creatures", [] { return StateCreatures::Describe(); });
  // How many screens and popups hold the back key now: it changes whenever one opens or
  // closes, and costs nothing to read.
  dump.Add("backKeys", [] {
    PressBackKeyController* keys = PressBackKeyController::instance();
    return keys ? keys->onKeyBackClicked.size() : size_t{0};
  });
}

}  // namespace fz
