/*
 * Turns each message into one stamped line for the console stream and an optional file, then hands
 * the bare text to the listeners. One LogState holds the settings and sinks for all the static
 * functions. A sink that fails is dropped, and the failure is itself logged through Write to what
 * remains.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <memory>
#include <utility>
#include <vector>

namespace fz {

namespace {
struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  FILE* console = stderr;  // null once it failed
  std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &fclose};
  // Counts what was written since the file was opened, not its size on disk: appending to an old
  // file also starts at 0.
  long fileBytes = 0;
  long fileCap = -1;  // no cap
  std::function<std::string()> stamp = &Log::LocalTimestamp;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
};
// Built on first use, so logging also works from the initializers of other static objects.
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

bool Log::Print(FILE* stream, std::string_view text) {
  if (!stream) return false;
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return false;
  // Flushing each line keeps it if the process dies, and brings out errors such as a full disk
  // that a buffered fwrite would not report yet.
  return std::fflush(stream) == 0 && !std::ferror(stream);
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // Held back until the failed sinks are gone, as writing them goes through Write again. With the
  // minimum level at Error they reach only the listeners.
  std::vector<std::string> notes;
  // The level filters the console and file only; listeners get every message.
  if (level >= s.minLevel) {
    std::string stamp = s.stamp ? s.stamp() + " " : std::string();
    std::string line = fmt::format("{}[{}] {}\n", stamp, LevelName(level), text);
    if (s.toStderr && s.console && !Print(s.console, line)) {
      notes.push_back(fmt::format("standard error cannot be written ({}): the log no longer writes there",
                                  std::strerror(errno)));
      s.console = nullptr;
    }
    // Checked before writing, so no line is cut. With a cap of 100 and 90 bytes written, a line of
    // 10 still fits, while one of 11 closes the file after the notice, which may itself pass the
    // cap.
    if (s.file && s.fileCap >= 0 && s.fileBytes + static_cast<long>(line.size()) > s.fileCap) {
      // A run that goes on writing must not fill the disk: the rest goes to stderr only.
      Print(s.file.get(), fmt::format("{}[warning] the log file is full ({} bytes): the rest of this run is not kept\n",
                                      stamp, s.fileCap));
      s.file.reset();
    }
    if (s.file && !Print(s.file.get(), line)) {
      notes.push_back(fmt::format("the log file cannot be written ({}): it is closed", std::strerror(errno)));
      s.file.reset();
    }
    if (s.file) s.fileBytes += static_cast<long>(line.size());
  }
  // Copy: a listener may remove itself.
  auto listeners = s.listeners;
  // A listener removed during this pass is still called; one added waits for the next message.
  for (auto& [id, fn] : listeners) fn(level, text);
  // Told once, on whatever sink is left: the failed one is gone and cannot fail again.
  for (const std::string& note : notes) Write(LogLevel::Warning, note);
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::SetStderr(bool on) { State().toStderr = on; }
// The stream is not owned and must stay open while set; null turns the console off.
void Log::SetConsoleStream(FILE* stream) { State().console = stream; }
bool Log::consoleAlive() { return State().console != nullptr; }

bool Log::OpenFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "a");
  // On failure the file used before stays in place.
  if (!f) return false;
  LogState& s = State();
  s.file.reset(f);
  s.fileBytes = 0;
  s.fileCap = -1;
  return true;
}

bool Log::OpenRotated(const std::string& path, int keep, long maxBytes) {
  auto numbered = [&](int i) { return i == 0 ? path : path + "." + std::to_string(i); };
  if (keep < 1) keep = 1;
  // keep counts the current file too. With keep 3, path.2 is deleted, path.1 becomes path.2 and
  // path becomes path.1; going from the oldest down, no rename lands on a file still to be moved.
  // With keep 1 only path is removed and the loop does not run. Files that do not exist yet make
  // these calls fail harmlessly, so results are ignored.
  std::remove(numbered(keep - 1).c_str());
  for (int i = keep - 2; i >= 0; --i) std::rename(numbered(i).c_str(), numbered(i + 1).c_str());
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  LogState& s = State();
  s.file.reset(f);
  s.fileBytes = 0;
  s.fileCap = maxBytes;
  return true;
}

void Log::SetTimestamps(std::function<std::string()> stamp) { State().stamp = std::move(stamp); }

std::string Log::LocalTimestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  // Taken from the same now as the seconds, and padded below: 7 ms prints as .007.
  long ms = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return fmt::format("{}.{:03}", buf, ms);
}

int Log::AddListener(Listener listener) {
  LogState& s = State();
  s.listeners.emplace_back(s.nextId, std::move(listener));
  return s.nextId++;
}

void Log::RemoveListener(int id) {
  std::erase_if(State().listeners, [id](const auto& p) { return p.first == id; });
}

// nextId is left running, so an id from before the reset cannot remove a later listener.
void Log::Reset() {
  LogState& s = State();
  s.minLevel = LogLevel::Info;
  s.toStderr = true;
  s.console = stderr;
  s.file.reset();
  s.fileBytes = 0;
  s.fileCap = -1;
  s.stamp = &Log::LocalTimestamp;
  s.listeners.clear();
}

}  // namespace fz
