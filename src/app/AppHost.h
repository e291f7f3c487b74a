#pragma once
// The running game as the script runner and the state dump see it: headless frames of
// 1/60 s on the manual clock, the clocks the script moves, and the state's basic keys
// (frame, time, scene, log). Subsystems add their keys to dump().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptHost.h"
#include "app/StateDump.h"
#include "engine/core/Ring.h"

namespace fz {

class Engine;
class GameObject;
class ManualClock;
class SessionRecorder;

class AppHost : public ScriptHost {
 public:
  AppHost(Engine& engine, std::vector<ManualClock*> clocks);
  ~AppHost() override;

  StateDump& dump() { return dump_; }
  // How screenshots are taken and where an object's centre is; set by the renderer and UI.
  std::function<bool(const std::string& file, std::string* error)> screenshot;
  std::function<std::optional<Vec2>(GameObject& obj)> centerOf;
  // Set by the game: writes a save as the game does; changes one catalog value in memory.
  std::function<bool(const std::string& json, std::string* error)> writeSaveNow;
  std::function<bool(const std::string& path, const nlohmann::json& value, std::string* error)> setCatalog;
  // Where write-file and remove-file may act.
  std::string dataDir;
  // Runs at the start of every frame (the window's events).
  std::function<void()> beforeStep;
  // Hears what the run does from outside the input (clock, pause, set, catalog, random
  // draws), each with its frame; null when nothing records.
  SessionRecorder* recorder = nullptr;
  // The game clocks move on with the frames, a second every 60, as a device's clock does.
  void FollowFrames(bool on) { followFrames_ = on; }
  // Frames run so far, paused ones too: the frame number recorded events carry.
  long long frame() const { return frames_; }

  // Writes the save write-save asked for, if any; the run calls it after the game's last save.
  bool FlushPendingSave(std::string* error);

  void StepFrame() override;
  Input& input() override;
  void AdvanceClocks(double seconds) override;
  void Pause(bool paused) override;
  nlohmann::json State() override { return dump_.Build(); }
  nlohmann::json StateOf(const std::vector<std::string>& keys) override { return dump_.Build(keys); }
  void MarkDumped() override;
  bool SetValue(const std::string& path, const nlohmann::json& value, std::string* error) override;
  bool Screenshot(const std::string& file, std::string* error) override;
  std::optional<Vec2> ClickPoint(const std::string& nameOrPath) override;
  bool IsActive(const std::string& nameOrPath) override;
  bool quitRequested() override;
  bool WriteSave(const nlohmann::json& save, std::string* error) override;
  bool WriteFile(const std::string& name, const std::string& text, std::string* error) override;
  bool RemoveFile(const std::string& name, std::string* error) override;
  bool SetCatalog(const std::string& path, const nlohmann::json& value, std::string* error) override;
  bool RandomNext(double fraction, std::string* error) override;
  bool SetLogLevel(const std::string& level, std::string* error) override;
  // Warning and error lines kept for the state dump: the newest only, in a window too.
  static constexpr size_t kKeptLogLines = 500;
  // Hooks that run after each dump (sound and log histories start again).
  std::vector<std::function<void()>> onDumped;

 private:
  Engine& engine_;
  std::vector<ManualClock*> clocks_;
  StateDump dump_;
  Ring<std::string> log_{kKeptLogLines};  // warnings and errors since the last dump
  int logListener_;
  int logLevel_ = 2;  // warnings and errors unless a script asks for more
  std::optional<std::string> pendingSave_;
  long long frames_ = 0;
  bool followFrames_ = false;
  int framesIntoSecond_ = 0;
};

}  // namespace fz
