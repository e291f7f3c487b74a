#pragma once
// A recorded session on file: one JSON object a line. The first says what the run started
// from (the recording's format and the game's version, the seed, the first scene, the ads
// mode, the game clock's start and whether it moves on with the frames, the stored
// settings and the files of the data directory); each further line is one event with the
// frame it came before (a pointer or key event, the wheel, the clock moved on, a pause or
// resume, a value or catalog entry set, a forced random draw); the last line names the
// frame the run ended after and the hash of its final state. A run that stopped on the way
// (a crash) leaves no last line: what is there replays up to where it stops.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace fz {

class ScriptHost;

struct SessionStart {
  int format = 1;
  std::string version;
  uint64_t seed = 0;
  std::string scene;
  std::string ads = "demo";
  std::string clock;  // "MM/dd/yyyy HH:mm:ss"
  bool clockFollowsFrames = false;
  nlohmann::json settings = nlohmann::json::object();
  std::map<std::string, std::string> files;  // name in the data directory -> its bytes
};

struct SessionEvent {
  long long frame = 0;
  nlohmann::json line;  // checked when read: one of the kinds above
};

class SessionRecording {
 public:
  static constexpr int kFormat = 1;
  static constexpr const char* kMagic = "fuzzlet session";

  // The lines a recorder writes.
  static nlohmann::json StartLine(const SessionStart& start);
  static nlohmann::json InputLine(long long frame, const InputEvent& e);
  static nlohmann::json EndLine(long long frame, const std::string& hash);

  // Reads a recording written by this version or an earlier one; nullopt with the reason
  // (naming the line) when it cannot be replayed at all. One cut short is read up to where
  // it stops, and says so in cutShort().
  static std::optional<SessionRecording> Parse(const std::string& text, const std::string& ourVersion,
                                               std::string* error);

  const SessionStart& start() const { return start_; }
  const std::vector<SessionEvent>& events() const { return events_; }
  // The frame the run ended after; for a recording cut short, the last frame it reached.
  long long endFrame() const { return endFrame_; }
  const std::string& endHash() const { return endHash_; }
  // Empty for a whole recording, else why and where it stops.
  const std::string& cutShort() const { return cutShort_; }

  // Applies one event to the host before its frame; false with the reason when the game
  // refuses it (a set of a value that is not there).
  static bool Apply(const SessionEvent& e, ScriptHost& host, std::string* error);

  // "1.2.3" newer than "1.2"? Missing parts count as 0.
  static bool NewerVersion(const std::string& a, const std::string& b);
  static std::string Base64(const std::string& bytes);
  static std::optional<std::string> FromBase64(const std::string& text);

 private:
  SessionStart start_;
  std::vector<SessionEvent> events_;
  long long endFrame_ = 0;
  std::string endHash_;
  std::string cutShort_;
};

}  // namespace fz
