#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace fz {

namespace {
struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &fclose};
  long fileBytes = 0;
  long fileCap = -1;  // no cap
  std::function<std::string()> stamp = &Log::LocalTimestamp;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
};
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

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level >= s.minLevel) {
    std::string line = fmt::format("{} [{}] {}\n", s.stamp ? s.stamp() : std::string(), LevelName(level), text);
    if (s.toStderr) fmt::print(stderr, "{}", line);
    if (s.file && s.fileCap >= 0 && s.fileBytes + static_cast<long>(line.size()) > s.fileCap) {
      // A run that goes on writing must not fill the disk: the rest goes to stderr only.
      fmt::print(s.file.get(), "{} [warning] the log file is full ({} bytes): the rest of this run is not kept\n",
                 s.stamp ? s.stamp() : std::string(), s.fileCap);
      s.file.reset();
    }
    if (s.file) {
      fmt::print(s.file.get(), "{}", line);
      fflush(s.file.get());
      s.fileBytes += static_cast<long>(line.size());
    }
  }
  // Copy: a listener may remove itself.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(level, text);
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::SetStderr(bool on) { State().toStderr = on; }

bool Log::OpenFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "a");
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

void Log::Reset() {
  LogState& s = State();
  s.minLevel = LogLevel::Info;
  s.toStderr = true;
  s.file.reset();
  s.fileBytes = 0;
  s.fileCap = -1;
  s.stamp = &Log::LocalTimestamp;
  s.listeners.clear();
}

}  // namespace fz
