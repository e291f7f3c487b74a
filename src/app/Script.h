#pragma once
// A parsed script of the headless runner: one command a line, checked when read so that a
// bad script fails before anything runs (exit 2, naming the line).
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptExpr.h"

namespace fz {

enum class ScriptOp {
  Frames, Wait, Until, Tap, Press, Move, Release, Drag, Click, Key, Clock, Pause, Resume,
  Set, Dump, Screenshot, Expect, Log, Remember, KeyDown, KeyUp, Hold, Scroll,
  WriteSave, WriteFile, RemoveFile, Catalog, RandomNext, LogLevel
};

// LEFT OP RIGHT (OP one of == != < <= > >= contains in), active/inactive NAME,
// missing/present PATH, or any PATH contains RIGHT.
struct ScriptCondition {
  enum class Kind { Compare, Active, Inactive, Missing, Present, Any } kind = Kind::Compare;
  std::string path;  // the left side as written, or the object's name
  std::string op;
  nlohmann::json value;  // the right side when it is a plain value
  ScriptExpr left, right;
  std::string text;  // as written, for messages
};

struct ScriptLine {
  int number = 0;
  std::string source;
  ScriptOp op = ScriptOp::Log;
  std::vector<double> numbers;
  // A point's coordinate written as a path ("tap guide.x guide.y"): read when the line runs;
  // empty where the number stands as written.
  std::vector<ScriptExpr> numberPaths;
  std::string name;  // file, object name, key name, path, or log text
  ScriptCondition condition;
  nlohmann::json value;
  double timeout = 30;
};

class Script {
 public:
  // Parses a whole script; nullopt with "script line N: ..." in *error. "${NAME}" in a
  // command's words expands to vars' NAME (DATA_DIR: the data directory).
  static std::optional<std::vector<ScriptLine>> Parse(const std::string& text, std::string* error,
                                                      const std::map<std::string, std::string>& vars = {});
  // The words of the script's first "# args:" line (empty when it has none).
  static std::vector<std::string> Args(const std::string& text);
  // Splits a line into words, keeping double-quoted runs (with their quotes) whole.
  static std::vector<std::string> Words(const std::string& line);
  static bool IsCompareOp(const std::string& op);
};

}  // namespace fz
