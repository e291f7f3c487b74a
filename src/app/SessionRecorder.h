#pragma once
// Writes a session as it is played (the format is SessionRecording's): the start line when
// opened, then each event as it happens, every line flushed at once so that a run that
// stops on the way (a crash) leaves everything up to there; the end line closes it and
// later events are dropped.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/SessionRecording.h"

namespace fz {

class SessionRecorder {
 public:
  // Null with the reason when the file cannot be written.
  static std::unique_ptr<SessionRecorder> Open(const std::string& file, const SessionStart& start, std::string* error);

  void Input(long long frame, const InputEvent& e) { Write(SessionRecording::InputLine(frame, e)); }
  void Clock(long long frame, double seconds) { Write({{"frame", frame}, {"clock", seconds}}); }
  void Pause(long long frame, bool paused) { Write({{"frame", frame}, {"pause", paused}}); }
  // "set" or "catalog".
  void Set(long long frame, const char* what, const std::string& path, const nlohmann::json& value) {
    Write({{"frame", frame}, {what, path}, {"value", value}});
  }
  void RandomNext(long long frame, double fraction) { Write({{"frame", frame}, {"randomNext", fraction}}); }
  // False when any line could not be written.
  bool End(long long frame, const std::string& hash);
  const std::string& file() const { return file_; }

 private:
  void Write(const nlohmann::json& line);
  std::string file_;
  std::ofstream out_;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace fz
