#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace fz {

namespace {
struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &fclose};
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
    if (s.toStderr) fmt::print(stderr, "[{}] {}\n", LevelName(level), text);
    if (s.file) {
      fmt::print(s.file.get(), "[{}] {}\n", LevelName(level), text);
      fflush(s.file.get());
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
  State().file.reset(f);
  return true;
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
  s.listeners.clear();
}

}  // namespace fz
