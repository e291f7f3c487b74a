#pragma once
// The recorded-session side of a run: what a recording starts from (the data directory's
// files), setting a replay up the way its recording began, the replay's frames, and the
// temporary directory a replay keeps its files in (never the player's own).
#include <map>
#include <optional>
#include <string>

#include "app/SessionRecording.h"

namespace fz {

class AppHost;

class AppSession {
 public:
  // The files of the data directory, name -> bytes; its logs, the analytics' events and
  // subfolders are left out.
  static std::map<std::string, std::string> DataFiles(const std::string& dataDir);
  // Writes a recording's files into the data directory; false with the reason.
  static bool PutFiles(const SessionStart& start, const std::string& dataDir, std::string* error);
  // Runs the recording's frames, each event before its frame; false with the reason when
  // the game refuses one (the frame is named).
  static bool Replay(const SessionRecording& recording, AppHost& host, std::string* error);
  // Prints the replay's hash (and how it compares with the recorded one); the exit code, 1
  // for a recording cut short.
  static int ReportReplay(const SessionRecording& recording, const std::string& file, long long frames,
                          const std::string& hash, int code);
  // The player bot for that many minutes of game time, its timeline in `log` when given,
  // then a line of what it did; the exit code (1 when the timeline cannot be written).
  static int RunBot(AppHost& host, double minutes, const std::optional<std::string>& log);

  // A fresh directory under the system's temporary one, removed with everything in it.
  class TempDir {
   public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }  // empty when none could be made

   private:
    std::string path_;
  };
};

}  // namespace fz
