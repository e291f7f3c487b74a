/*
 * Captures the data directory a recording starts from, restores it for a replay, plays the
 * recorded events against a host and reports how the result compares; it also runs the bot. A
 * replay needs its files in place before the game is installed, then has its events applied
 * between frames, and its final state hash is checked last.
 */
#include "app/AppSession.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/AppHost.h"
#include "app/DataDirFiles.h"
#include "app/PlayerBot.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/LocalAnalytics.h"

namespace fz {

// Subdirectories and files that cannot be read are left out, and a directory that cannot be opened
// gives an empty map. The log is matched by prefix, so a name such as fuzzlet.log.1 is skipped
// too.
std::map<std::string, std::string> AppSession::DataFiles(const std::string& dataDir) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dataDir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    // What the game only ever writes (its logs, the analytics' events) is not part of a start.
    if (!it->is_regular_file(ec) || name.rfind("fuzzlet.log", 0) == 0 || name == LocalAnalytics::kFileName) continue;
    if (auto bytes = Files::Read(it->path().string())) files[name] = std::move(*bytes);
  }
  return files;
}

bool AppSession::PutFiles(const SessionStart& start, const std::string& dataDir, std::string* error) {
  DataDirFiles dir(dataDir);
  // Stops at the first write that fails; the files written before it stay.
  for (const auto& [name, bytes] : start.files)
    if (!dir.Write(name, bytes, error)) return false;
  return true;
}

bool AppSession::Replay(const SessionRecording& recording, AppHost& host, std::string* error) {
  const auto& events = recording.events();
  size_t next = 0;
  // The position in next is kept between calls, so an event is applied once, and this relies on
  // events sorted by frame. With events at 0, 3, 3 and 5 and an end frame of 5, the first goes in
  // before the first step, the two at 3 before the fourth step, and the last after the loop, when
  // no step follows.
  auto applyUpTo = [&](long long frame) {
    for (; next < events.size() && events[next].frame <= frame; ++next) {
      std::string why;
      if (!SessionRecording::Apply(events[next], host, &why)) {
        if (error) *error = fmt::format("frame {}: the game refused {}: {}", frame, events[next].line.dump(), why);
        return false;
      }
    }
    return true;
  };
  for (long long frame = 0; frame < recording.endFrame() && !host.quitRequested(); ++frame) {
    if (!applyUpTo(frame)) return false;
    host.StepFrame();
  }
  // What the run did after its last frame, before its state was hashed.
  return applyUpTo(recording.endFrame());
}

int AppSession::ReportReplay(const SessionRecording& recording, const std::string& file, long long frames,
                             const std::string& hash, int code) {
  Log::Print(stdout, fmt::format("replayed {} frames; final state hash {}\n", frames, hash));
  if (!recording.cutShort().empty()) {
    Log::Print(stderr, fmt::format("fuzzlet: {}: {}: it was cut short (the run that recorded it stopped there); "
                                   "replayed up to there\n", file, recording.cutShort()));
    // An earlier failure keeps its code: 2 stays 2, while 0 becomes 1.
    return code ? code : 1;
  }
  if (hash != recording.endHash())
    Log::Print(stderr, fmt::format("fuzzlet: {} ended at state hash {} when it was recorded: the game has changed since, "
                                   "or it played differently\n", file, recording.endHash()));
  return code;
}

int AppSession::RunBot(AppHost& host, double minutes, const std::optional<std::string>& log) {
  std::ofstream timeline;
  if (log) {
    // Opened before play, so a path that cannot be written fails before the bot spends its
    // minutes.
    timeline.open(*log, std::ios::binary | std::ios::trunc);
    if (!timeline) {
      Log::Print(stderr, fmt::format("fuzzlet: cannot write the bot's timeline {}\n", *log));
      return 1;
    }
  }
  PlayerBot bot(host);
  bot.Run(minutes * 60, log ? &timeline : nullptr);
  const BotCounts& c = bot.counts();
  Log::Print(stdout, fmt::format("bot: {:.1f} game minutes, {} grabs, {} evolutions, battles {} won and {} lost, "
                                 "{} missions claimed, {} spins, {} videos, {} back key presses on unknown screens\n",
                                 bot.seconds() / 60, c.grabs, c.evolutions, c.battlesWon, c.battlesLost, c.missionsClaimed,
                                 c.spins, c.videos, c.backPresses));
  if (log && !timeline) {
    Log::Print(stderr, fmt::format("fuzzlet: the bot's timeline {} could not be written whole\n", *log));
    return 1;
  }
  return 0;
}

AppSession::TempDir::TempDir() {
  std::error_code ec;
  std::string base = std::filesystem::temp_directory_path(ec).string();
  if (ec) base = "/tmp";
  std::string pattern = base + "/fuzzlet-replay-XXXXXX";
  // mkdtemp fills in the X's in place, so it needs the string's own writable buffer. If it fails,
  // path_ stays empty, which is how the caller learns that there is no directory.
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

AppSession::TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  // Takes the replay's saves with it, so the run must be finished by now. The error code form
  // keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace fz
