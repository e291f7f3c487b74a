#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

bool Log::Print(FILE* stream, std::string_view text) {
  if (!stream) return false;
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return false;
  return std::fflush(stream) == 0 && !std::ferror(stream);
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::vector<std::string> notes;
  if (level >= s.minLevel) {
    std::string line = fmt::format("[{}] {}\n", LevelName(level), text);
    if (s.toStderr && s.console && !Print(s.console, line)) {
      notes.push_back(fmt::format("standard error cannot be written ({}): the log no longer writes there",
                                  std::strerror(errno)));
      s.console = nullptr;
    }
    if (s.file && !Print(s.file.get(), line)) {
      notes.push_back(fmt::format("the log file cannot be written ({}): it is closed", std::strerror(errno)));
      s.file.reset();
    }
  }
  // Copy: a listener may remove itself.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(level, text);
  // Told once, on whatever sink is left: the failed one is gone and cannot fail again.
  for (const std::string& note : notes) Write(LogLevel::Warning, note);
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::SetStderr(bool on) { State().toStderr = on; }
void Log::SetConsoleStream(FILE* stream) { State().console = stream; }
bool Log::consoleAlive() { return State().console != nullptr; }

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
  s.console = stderr;
  s.file.reset();
  s.listeners.clear();
}

}  // namespace fz
