/*
 * Drives one engine frame by frame for the script runner, the replay and the bot, and builds the
 * state dump from getters that read the live engine. Clock moves, pauses, accepted values and
 * forced random draws go to the recorder, if there is one, with the count of frames already run,
 * and a replay applies them before the frame of that number.
 */
#include "app/AppHost.h"

#include <algorithm>
#include <filesystem>

#include "app/DataDirFiles.h"
#include "app/SessionRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/ManualClock.h"

namespace fz {

AppHost::AppHost(Engine& engine, std::vector<ManualClock*> clocks) : engine_(engine), clocks_(std::move(clocks)) {
  // The level is read for each line, so a change by SetLogLevel affects later lines only.
  logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
    if (static_cast<int>(level) >= logLevel_) log_.push_back(std::string(Log::LevelName(level)) + ": " + std::string(text));
  });
  dump_.Add("frame", [this] { return engine_.time().frameCount(); });
  dump_.Add("time", [this] { return engine_.time().time(); });
  dump_.Add("scene", [this] { return engine_.scenes().activeSceneName(); });
  dump_.Add("log", [this] { return std::vector<std::string>(log_.begin(), log_.end()); });
  // The files of the data directory (the save, its backup, anything set aside), sorted.
  dump_.Add("files", [this] {
    std::vector<std::string> names;
    std::error_code ec;
    if (!dataDir.empty())
      for (auto it = std::filesystem::directory_iterator(dataDir, ec); !ec && it != std::filesystem::directory_iterator();
           it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting keeps the dumps of two equal runs equal.
    std::sort(names.begin(), names.end());
    return names;
  });
}

// The listener captures this, so it has to go before the members it writes to.
AppHost::~AppHost() { Log::RemoveListener(logListener_); }

void AppHost::StepFrame() {
  // Runs before the count goes up: input polled here in the first frame is recorded with frame 0,
  // and a replay applies it before its own first step.
  if (beforeStep) beforeStep();
  engine_.Step(1.0 / 60.0);
  ++frames_;
  // Frames 1 to 59 leave the clocks alone and the 60th moves them a whole second. This advance is
  // not recorded, since a replay that follows frames makes it again itself.
  if (followFrames_ && ++framesIntoSecond_ == 60) {
    framesIntoSecond_ = 0;
    for (ManualClock* c : clocks_) c->Advance(1);
  }
}
Input& AppHost::input() { return engine_.Service<Input>(); }

void AppHost::AdvanceClocks(double seconds) {
  if (recorder) recorder->Clock(frames_, seconds);
  for (ManualClock* c : clocks_) c->Advance(seconds);
}

void AppHost::Pause(bool paused) {
  if (recorder) recorder->Pause(frames_, paused);
  engine_.ApplicationPause(paused);
}

void AppHost::MarkDumped() {
  log_.clear();
  for (auto& fn : onDumped) fn();
}

bool AppHost::SetValue(const std::string& path, const nlohmann::json& value, std::string* error) {
  if (!dump_.Set(path, value, error)) return false;
  // Recorded only once the dump has accepted it, because a replay ends at the first event the game
  // refuses.
  if (recorder) recorder->Set(frames_, "set", path, value);
  return true;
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

bool AppHost::WriteSave(const nlohmann::json& save, std::string* error) {
  if (!writeSaveNow) return Refuse("write-save", error);
  // Only the text is kept, and a second call before the flush replaces it. Written at once, it
  // could be overwritten by the game's own last save.
  pendingSave_ = save.dump();
  return true;
}

bool AppHost::FlushPendingSave(std::string* error) {
  if (!pendingSave_) return true;
  std::string json = std::move(*pendingSave_);
  // Cleared before the write, so a failed save is not tried again and the next call returns true.
  pendingSave_.reset();
  return writeSaveNow(json, error);
}

bool AppHost::WriteFile(const std::string& name, const std::string& text, std::string* error) {
  if (dataDir.empty()) return Refuse("write-file", error);
  return DataDirFiles(dataDir).Write(name, text, error);
}

bool AppHost::RemoveFile(const std::string& name, std::string* error) {
  if (dataDir.empty()) return Refuse("remove-file", error);
  return DataDirFiles(dataDir).Remove(name, error);
}

bool AppHost::SetCatalog(const std::string& path, const nlohmann::json& value, std::string* error) {
  if (!setCatalog) return Refuse("catalog", error);
  if (!setCatalog(path, value, error)) return false;
  if (recorder) recorder->Set(frames_, "catalog", path, value);
  return true;
}

bool AppHost::RandomNext(double fraction, std::string*) {
  if (recorder) recorder->RandomNext(frames_, fraction);
  engine_.random().ForceNext(fraction);
  return true;
}

bool AppHost::SetLogLevel(const std::string& level, std::string* error) {
  for (int l = 0; l <= 3; ++l)
    if (level == Log::LevelName(static_cast<LogLevel>(l))) {
      logLevel_ = l;
      return true;
    }
  if (error) *error = "no level '" + level + "'";
  return false;
}

bool AppHost::IsActive(const std::string& nameOrPath) { return engine_.Find(nameOrPath) != nullptr; }
bool AppHost::quitRequested() { return engine_.quitRequested(); }

}  // namespace fz
