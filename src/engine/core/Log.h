#pragma once
// Diagnostics: plain lines with a time and a level, to stderr and (once opened) a log file.
// The file of a run starts fresh, the earlier runs' files kept beside it, and stops growing
// at a cap. Listeners see every line too (the state dump collects warnings and errors).
// A sink that cannot be written (a full disk, a closed pipe) is dropped with one note on
// the other, and the game goes on; writing never throws.
// Process-wide like stderr itself; Reset() puts it back to its start state for tests.
#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace fz {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Debug, f, std::forward<A>(a)...); }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Info, f, std::forward<A>(a)...); }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Warning, f, std::forward<A>(a)...); }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Error, f, std::forward<A>(a)...); }

  // Lines below this level reach neither stderr nor the file (listeners get all).
  static void SetMinLevel(LogLevel level);
  static void SetStderr(bool on);
  // Where the console lines go: stderr unless a test says otherwise (not owned).
  static void SetConsoleStream(FILE* stream);
  // Whether console lines are still written (false once the console failed).
  static bool consoleAlive();
  // Appends to this file from now on; false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  // A new file at path for this run: the earlier ones move to path.1, path.2 ... so that
  // `keep` files are left in all (the oldest goes); the file takes at most maxBytes.
  static bool OpenRotated(const std::string& path, int keep, long maxBytes);
  // What starts each line (local time to the millisecond unless a test says otherwise;
  // null: nothing).
  static void SetTimestamps(std::function<std::string()> stamp);
  static std::string LocalTimestamp();
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  static void Reset();
  static const char* LevelName(LogLevel level);
  // Writes text to a stream and flushes it; false when that failed. Never throws, for
  // messages that must not take the program down with them.
  static bool Print(FILE* stream, std::string_view text);

 private:
  template <class... A>
  static void Emit(LogLevel level, fmt::format_string<A...> f, A&&... a) {
    Write(level, fmt::format(f, std::forward<A>(a)...));
  }
};

}  // namespace fz
