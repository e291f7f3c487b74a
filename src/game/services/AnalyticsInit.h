#pragma once
// Starts the analytics service once, before its first frame: asks it to check and fix what it
// depends on, and when the answer comes (maybe on another thread; it is moved to the main
// thread first) remembers the status and, if available, turns collection on, but only as
// far as the player has opted in from the settings (kOptInSetting, off until they turn it
// on). On the desktop nothing is sent anywhere: events go to a file on this computer.
// Long-lived: the first one registers itself and survives scene changes; a later copy
// removes itself.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "platform/AnalyticsService.h"

namespace fz {

class Engine;

class AnalyticsInit : public Component, public PersistentSingleton<AnalyticsInit> {
 public:
  static constexpr const char* kOptInSetting = "Analytics.optIn";
  // What the settings say beside the opt-in toggle.
  static constexpr const char* kOptInLabel = "Share play statistics";
  static constexpr const char* kOptInNote =
      "Nothing is sent anywhere. While this is on, the game notes what happens in play in a file "
      "on this computer (analytics.jsonl in its data folder).";

  static bool isAnalyticsInitialized();
  // The last status the service reported (UnavailableOther before any answer).
  static DependencyStatus dependencyStatus();
  static AnalyticsInit* instance() { return registered(); }

  // The player's choice, kept in the stored settings.
  static bool OptedIn(Engine& engine);
  // Keeps the choice and turns collection on or off at once when the service has started.
  static void SetOptedIn(Engine& engine, bool on);
  // Logs an event; dropped unless the service has started and the player opted in.
  static void LogEvent(Engine& engine, const std::string& name,
                       const nlohmann::json& parameters = nlohmann::json::object());

  void Awake() override;
  void Start() override;

 private:
  void OnAnswer(DependencyStatus status);
};

}  // namespace fz
