#include "app/AppHost.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/ManualClock.h"

namespace fz {

AppHost::AppHost(Engine& engine, std::vector<ManualClock*> clocks) : engine_(engine), clocks_(std::move(clocks)) {
  logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
    if (level >= LogLevel::Warning) log_.push_back(std::string(Log::LevelName(level)) + ": " + std::string(text));
  });
  dump_.Add("frame", [this] { return engine_.time().frameCount(); });
  dump_.Add("time", [this] { return engine_.time().time(); });
  dump_.Add("scene", [this] { return engine_.scenes().activeSceneName(); });
  dump_.Add("log", [this] { return std::vector<std::string>(log_.begin(), log_.end()); });
}

AppHost::~AppHost() { Log::RemoveListener(logListener_); }

void AppHost::StepFrame() { engine_.Step(1.0 / 60.0); }
Input& AppHost::input() { return engine_.Service<Input>(); }

void AppHost::AdvanceClocks(double seconds) {
  for (ManualClock* c : clocks_) c->Advance(seconds);
}

void AppHost::Pause(bool paused) { engine_.ApplicationPause(paused); }

void AppHost::MarkDumped() {
  log_.clear();
  for (auto& fn : onDumped) fn();
}

bool AppHost::SetValue(const std::string& path, const nlohmann::json& value, std::string* error) {
  return dump_.Set(path, value, error);
}

bool AppHost::Screenshot(const std::string& file, std::string* error) {
  if (!screenshot) {
    if (error) *error = "this build cannot take screenshots";
    return false;
  }
  return screenshot(file, error);
}

std::optional<Vec2> AppHost::ClickPoint(const std::string& nameOrPath) {
  GameObject* o = engine_.Find(nameOrPath);
  if (!o || !centerOf) return std::nullopt;
  return centerOf(*o);
}

bool AppHost::IsActive(const std::string& nameOrPath) { return engine_.Find(nameOrPath) != nullptr; }
bool AppHost::quitRequested() { return engine_.quitRequested(); }

}  // namespace fz
