/*
 * Starts the analytics service and keeps its last status and whether it has started in state that
 * belongs to the running game. Start sends the dependency check, the answer travels through the
 * main thread queue to OnAnswer, and from then on SetOptedIn and LogEvent reach the service.
 * Before that, a choice by the player is only stored, and OnAnswer picks it up from the settings.
 */
#include "game/services/AnalyticsInit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"

namespace fz {

namespace {
// Main thread only: the service's answer is posted here before it touches them.
struct AnalyticsState {
  bool isAnalyticsInitialized = false;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
};
AnalyticsState& State() { return GameStatics::Of<AnalyticsState>(); }
}  // namespace

bool AnalyticsInit::isAnalyticsInitialized() { return State().isAnalyticsInitialized; }
DependencyStatus AnalyticsInit::dependencyStatus() { return State().dependencyStatus; }

// A missing setting reads as 0 and only a stored 1 means yes, so sharing is off until chosen.
bool AnalyticsInit::OptedIn(Engine& engine) {
  return engine.Service<PlatformServices>().settings().GetInt(kOptInSetting, 0) == 1;
}

void AnalyticsInit::SetOptedIn(Engine& engine, bool on) {
  auto& platform = engine.Service<PlatformServices>();
  // The key test matters for a first "off": with nothing stored OptedIn is already false, and
  // comparing values alone would return without recording the choice.
  if (OptedIn(engine) == on && platform.settings().HasKey(kOptInSetting)) return;
  platform.settings().SetInt(kOptInSetting, on ? 1 : 0);
  if (!platform.settings().Flush()) Log::Warning("analytics: the choice could not be stored; it holds for this run only");
  Log::Info("analytics: sharing play statistics turned {}", on ? "on" : "off");
  if (!isAnalyticsInitialized()) return;
  platform.analytics().SetAnalyticsCollectionEnabled(on);
  if (on) platform.analytics().LogEvent("sharing_on", nlohmann::json::object());
}

// Tests only that the service has started; the opt-in is passed to the service separately, through
// SetAnalyticsCollectionEnabled.
void AnalyticsInit::LogEvent(Engine& engine, const std::string& name, const nlohmann::json& parameters) {
  if (!isAnalyticsInitialized()) return;
  engine.Service<PlatformServices>().analytics().LogEvent(name, parameters);
}

void AnalyticsInit::Awake() { KeepFirst(this); }

void AnalyticsInit::Start() {
  if (instance() != this || isAnalyticsInitialized()) return;
  auto& platform = engine().Service<PlatformServices>();
  MainThreadQueue* queue = &platform.mainThread();
  // The answer may come after this component is gone, so the queued task resolves the handle on
  // the main thread and does nothing if it is empty.
  Handle<AnalyticsInit> self(this);
  std::optional<std::string> failed = platform.analytics().CheckAndFixDependencies([queue, self](DependencyStatus s) {
    // Any thread: only the queue is touched here.
    queue->Post([self, s] {
      if (AnalyticsInit* me = self.get()) me->OnAnswer(s);
    });
  });
  if (failed) Log::Error("analytics: its dependencies could not be checked: {}", *failed);
}

void AnalyticsInit::OnAnswer(DependencyStatus status) {
  AnalyticsState& state = State();
  state.dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    Log::Error("analytics: could not resolve all its dependencies: {}", DependencyStatusName(status));
    return;
  }
  // Read now and not in Start, so a choice changed while the check was running still counts.
  bool on = OptedIn(engine());
  AnalyticsService& analytics = engine().Service<PlatformServices>().analytics();
  analytics.SetAnalyticsCollectionEnabled(on);
  state.isAnalyticsInitialized = true;
  if (on) analytics.LogEvent("session_start", nlohmann::json::object());
}

}  // namespace fz
