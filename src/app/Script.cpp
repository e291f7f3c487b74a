/*
 * Turns script text into a list of checked commands without running any of them. Parse cuts the
 * text into lines, Words cuts each line into words, variables are expanded, and the first word
 * picks the branch that checks the rest and fills a ScriptLine. Conditions and values are handed
 * on to ScriptExpr or the JSON parser, so their mistakes surface here as well. The first bad line
 * ends the parse with its number and reason, and no partial list is returned.
 */
#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/io/FloatChars.h"

namespace fz {

namespace {

// Accepts a word only if all of it is one finite number, so "12px" is refused. A leading plus is
// stepped over before the reader sees it.
bool Number(const std::string& s, double* out) {
  if (s.empty()) return false;
  const char* b = s.data();
  if (*b == '+') ++b;
  auto [p, ec] = FloatChars::Read(b, s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*out);
}

// Joins the half-open range [from, to), giving an empty string when it is empty. Runs of blanks
// between words come back as one space.
std::string Join(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + w[i];
  return out;
}

// With the last argument false a syntax error gives a discarded value instead of an exception.
bool JsonValue(const std::string& text, nlohmann::json* out) {
  *out = nlohmann::json::parse(text, nullptr, false);
  return !out->is_discarded();
}

// Replaces the parser's own reason with a simpler one, because the caller allows nothing but a
// path. Literals, len() and sums are all refused, and *out is set only on success.
bool PathOnly(const std::string& word, ScriptExpr* out, std::string* why) {
  std::string inner;
  auto e = ScriptExpr::Parse(word, &inner);
  if (!e || !e->isPath()) {
    *why = "'" + word + "' is not a path";
    return false;
  }
  *out = std::move(*e);
  return true;
}

// Reads a condition from words[from..to).
bool Condition(const std::vector<std::string>& w, size_t from, size_t to, ScriptCondition* c, std::string* why) {
  using Kind = ScriptCondition::Kind;
  c->text = Join(w, from, to);
  size_t n = to - from;
  // An empty range gives an empty word here instead of reading past the end; it then fails the
  // length check below.
  const std::string& first = n ? w[from] : "";
  // These forms count only with exactly two words. "active == 1" has three and is read as a
  // comparison whose path is "active".
  if (n == 2 && (first == "active" || first == "inactive")) {
    c->kind = first == "active" ? Kind::Active : Kind::Inactive;
    c->path = w[from + 1];
    return true;
  }
  if (n == 2 && (first == "missing" || first == "present")) {
    c->kind = first == "missing" ? Kind::Missing : Kind::Present;
    c->path = w[from + 1];
    return PathOnly(c->path, &c->left, why);
  }
  size_t at = from;
  if (first == "any") {
    // The smallest form is four words: any, the path, contains, and one word of value. The value
    // starts three words after from.
    if (n < 4 || w[from + 2] != "contains") {
      *why = "expected 'any PATH contains VALUE'";
      return false;
    }
    c->kind = Kind::Any;
    c->op = "contains";
    c->path = w[from + 1];
    if (!PathOnly(c->path, &c->left, why)) return false;
    at = from + 3;
  } else {
    if (n < 3) {
      *why = "expected PATH OP VALUE, 'active NAME' or 'inactive NAME'";
      return false;
    }
    c->kind = Kind::Compare;
    c->path = w[from];
    c->op = w[from + 1];
    if (!Script::IsCompareOp(c->op)) {
      *why = "unknown comparison '" + c->op + "' (use == != < <= > >= contains in)";
      return false;
    }
    auto left = ScriptExpr::Parse(c->path, why);
    if (!left) return false;
    // A fixed value on the left would make the comparison independent of the game's state.
    if (left->isLiteral()) {
      *why = "the left side '" + c->path + "' must be a path or len(PATH)";
      return false;
    }
    c->left = std::move(*left);
    at = from + 2;
  }
  // The right side takes all the words that remain, so "gold >= start + 10" compares with a sum.
  std::string rhs = Join(w, at, to);
  auto right = ScriptExpr::Parse(rhs, why);
  if (!right) {
    *why = "the value '" + rhs + "': " + *why;
    return false;
  }
  c->right = std::move(*right);
  // A copy for readers that need only a plain value; for a path or a sum it stays null.
  if (c->right.isLiteral()) c->value = c->right.terms[0].value;
  // Only a literal can be checked now. The type behind a path is not known until the script runs.
  if (c->op == "in" && c->right.isLiteral() && !c->value.is_array() && !c->value.is_string()) {
    *why = "'in' takes a list: in [a, b, c]";
    return false;
  }
  return true;
}

// Replaces each ${NAME} in a single pass. An inserted value is not scanned again, so a "${" inside
// it stays as text. A "${" without a closing brace is copied as it stands.
std::string Expand(const std::string& s, const std::map<std::string, std::string>& vars, std::string* unknown) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    size_t at = s.find("${", i);
    size_t close = at == std::string::npos ? at : s.find('}', at);
    if (close == std::string::npos) {
      out += s.substr(i);
      break;
    }
    out += s.substr(i, at - i);
    std::string name = s.substr(at + 2, close - at - 2);
    auto it = vars.find(name);
    if (it == vars.end()) {
      // The first unknown name is kept for the message; later ones do not replace it.
      if (unknown->empty()) *unknown = name;
    } else {
      out += it->second;
    }
    i = close + 1;
  }
  return out;
}

// A letter or underscore, then letters, digits or underscores. The casts matter because the
// character tests are undefined for negative char values.
bool Name(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  return true;
}

}  // namespace

bool Script::IsCompareOp(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "contains" ||
         op == "in";
}

// Blanks split words only outside quotes. The line: click "a b" c gives three words, the second
// with its quotes still on. A quote may open in the middle of a word, and one left open runs to
// the end of the line.
std::vector<std::string> Script::Words(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false, escaped = false, any = false;
  for (char ch : line) {
    if (quoted) {
      // Quotes and backslashes are kept, since later steps parse such a word as JSON and need
      // them.
      cur += ch;
      // The character after a backslash is taken as it is, so \" does not end the quoted run.
      if (escaped) escaped = false;
      else if (ch == '\\') escaped = true;
      else if (ch == '"') quoted = false;
      continue;
    }
    if (ch == ' ' || ch == '\t') {
      // Runs of blanks, and blanks at either end, produce no empty words, so the first character
      // of each word can be read directly.
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
      continue;
    }
    if (ch == '"') quoted = true;
    cur += ch;
    any = true;
  }
  if (any) out.push_back(cur);
  return out;
}

std::vector<std::string> Script::Args(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    std::string line = text.substr(pos, nl - pos);
    pos = nl + 1;
    // The mark must stand at the very start of a line. To Parse the same line is an ordinary
    // comment.
    if (line.rfind("# args:", 0) == 0) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Skips the seven characters of the mark itself.
      return Words(line.substr(7));
    }
  }
  return {};
}

std::optional<std::vector<ScriptLine>> Script::Parse(const std::string& text, std::string* error,
                                                     const std::map<std::string, std::string>& vars) {
  // How many words each plain command takes after its name. The count is compared exactly, so
  // optional arguments do not fit in this table.
  static const std::map<std::string, std::pair<ScriptOp, int>> kNumeric = {
      {"frames", {ScriptOp::Frames, 1}}, {"wait", {ScriptOp::Wait, 1}},   {"tap", {ScriptOp::Tap, 2}},
      {"press", {ScriptOp::Press, 2}},   {"move", {ScriptOp::Move, 2}},   {"release", {ScriptOp::Release, 2}},
      {"drag", {ScriptOp::Drag, 5}},     {"scroll", {ScriptOp::Scroll, 2}},
  };
  std::vector<ScriptLine> lines;
  size_t pos = 0;
  int number = 0;
  // The <= lets an empty text, or the empty piece after a final newline, pass through as a blank
  // line. An empty script gives an empty list, not an error.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    std::string raw = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++number;
    // Lines may end in a carriage return, which would otherwise stick to the last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<std::string> w = Words(raw);
    if (w.empty() || w[0][0] == '#') {
      if (nl == text.size()) break;
      continue;
    }
    // A '#' word outside quotes starts a comment.
    for (size_t i = 1; i < w.size(); ++i)
      if (w[i][0] == '#') { w.resize(i); break; }
    ScriptLine l;
    l.number = number;
    // Kept from before the expansion, so it shows the ${NAME} as the script has it.
    l.source = raw;
    std::string why;
    // Reads raw by reference, so a failure after the expansion below shows the line with its
    // values filled in.
    auto fail = [&](const std::string& reason) {
      if (error) *error = "script line " + std::to_string(number) + ": " + reason + ": " + raw;
      return std::nullopt;
    };
    // Expanded word by word, so that a value with spaces stays one word.
    std::string unknown;
    // The words were split and the comment cut before this point, so a '#' or a space inside a
    // value does neither.
    for (auto& word : w) word = Expand(word, vars, &unknown);
    raw = Expand(raw, vars, &unknown);
    if (!unknown.empty()) return fail("unknown ${" + unknown + "}");
    const std::string& cmd = w[0];
    double ignoredNumber;
    // A drag by name has four words after the command, a drag between points five. "drag egg 100
    // 200 0.5" keeps "egg" as the name and 100, 200 and 0.5 as numbers.
    if (cmd == "drag" && w.size() == 5 && !Number(w[1], &ignoredNumber)) {
      // From the centre of an object (a creature, a widget) to a point.
      l.op = ScriptOp::Drag;
      l.name = w[1];
      for (size_t i = 2; i < w.size(); ++i) {
        double v;
        if (!Number(w[i], &v)) return fail("'" + w[i] + "' is not a number");
        l.numbers.push_back(v);
      }
      if (l.numbers.back() < 0) return fail("a time cannot be negative");
    } else if (auto it = kNumeric.find(cmd); it != kNumeric.end()) {
      l.op = it->second.first;
      if (static_cast<int>(w.size()) - 1 != it->second.second)
        return fail("'" + cmd + "' takes " + std::to_string(it->second.second) + " number(s)");
      // A point may be read from the state when the line runs (where the focus guide points).
      const bool point = l.op == ScriptOp::Tap || l.op == ScriptOp::Press || l.op == ScriptOp::Move ||
                         l.op == ScriptOp::Release || l.op == ScriptOp::Drag;
      // Runs parallel to numbers, with one slot for each word after the command; a slot that stays
      // empty means the number counts.
      l.numberPaths.resize(w.size() - 1);
      for (size_t i = 1; i < w.size(); ++i) {
        double v = 0;
        ScriptExpr path;
        std::string notPath;
        if (!Number(w[i], &v)) {
          // A path can stand for a coordinate only. The fifth value of a drag is its time and must
          // be written as a number.
          if (!point || i > 4 || !PathOnly(w[i], &path, &notPath)) return fail("'" + w[i] + "' is not a number");
          l.numberPaths[i - 1] = std::move(path);
        }
        // Pushed for a path too, so that both lists keep the same index for the same word.
        l.numbers.push_back(v);
      }
      if ((l.op == ScriptOp::Frames) && (l.numbers[0] < 0 || l.numbers[0] != std::floor(l.numbers[0])))
        return fail("'frames' takes a whole number of 0 or more");
      // In both commands the time is the last number.
      if ((l.op == ScriptOp::Wait || l.op == ScriptOp::Drag) && l.numbers.back() < 0)
        return fail("a time cannot be negative");
    } else if (cmd == "until") {
      // In "until gold >= 5" the 5 is the value, because "gold >=" alone is no condition. In
      // "until gold >= 5 10" the words without the 10 make a condition and those with it do not,
      // so 10 is the limit. Without a limit the default of the ScriptLine stands.
      l.op = ScriptOp::Until;
      size_t end = w.size();
      double t;
      ScriptCondition c;
      std::string ignored;
      // A trailing number is the time limit unless the words before it make no condition.
      if (end >= 3 && Number(w[end - 1], &t) && Condition(w, 1, end - 1, &c, &ignored) &&
          !Condition(w, 1, end, &c, &ignored)) {
        if (t <= 0) return fail("the time limit must be above 0");
        l.timeout = t;
        --end;
      }
      // The trials above wrote to scratch variables; this call fills the line's condition and
      // gives the reason that is reported.
      if (!Condition(w, 1, end, &l.condition, &why)) return fail(why);
    } else if (cmd == "expect") {
      l.op = ScriptOp::Expect;
      if (!Condition(w, 1, w.size(), &l.condition, &why)) return fail(why);
      // Both forms parse as conditions for until, so they have to be turned away here.
      if (l.condition.kind == ScriptCondition::Kind::Active || l.condition.kind == ScriptCondition::Kind::Inactive)
        return fail("expect takes PATH OP VALUE");
    } else if (cmd == "hold") {
      double v;
      if (w.size() != 3 || !Number(w[2], &v) || v < 0) return fail("'hold' takes NAME (a key or an object) and SECONDS");
      l.op = ScriptOp::Hold;
      l.name = w[1];
      l.numbers.push_back(v);
    } else if (cmd == "keydown" || cmd == "keyup") {
      if (w.size() != 2) return fail("'" + cmd + "' takes one name");
      l.op = cmd == "keydown" ? ScriptOp::KeyDown : ScriptOp::KeyUp;
      l.name = w[1];
    } else if (cmd == "click" || cmd == "key" || cmd == "dump" || cmd == "screenshot") {
      if (w.size() != 2) return fail("'" + cmd + "' takes one name");
      l.op = cmd == "click" ? ScriptOp::Click : cmd == "key" ? ScriptOp::Key : cmd == "dump" ? ScriptOp::Dump
                                                                              : ScriptOp::Screenshot;
      l.name = w[1];
    } else if (cmd == "clock") {
      double v;
      // The plus sign is required and the amount cannot be negative, so the clock can only be
      // moved forward: "+60" gives 60.
      if (w.size() != 2 || w[1].size() < 2 || w[1][0] != '+' || !Number(w[1].substr(1), &v) || v < 0)
        return fail("'clock' takes +SECONDS");
      l.op = ScriptOp::Clock;
      l.numbers.push_back(v);
    } else if (cmd == "pause" || cmd == "resume") {
      if (w.size() != 1) return fail("'" + cmd + "' takes nothing");
      l.op = cmd == "pause" ? ScriptOp::Pause : ScriptOp::Resume;
    } else if (cmd == "set") {
      if (w.size() < 3) return fail("'set' takes PATH VALUE");
      l.op = ScriptOp::Set;
      l.name = w[1];
      // The words are joined again because a JSON value may hold spaces. Plain text needs its
      // quotes, since a bare word is not JSON.
      if (!JsonValue(Join(w, 2, w.size()), &l.value)) return fail("the value is not JSON");
    } else if (cmd == "remember") {
      if (w.size() < 2 || w.size() > 3 || !Name(w[1]))
        return fail("'remember' takes NAME and an optional PATH");
      l.op = ScriptOp::Remember;
      l.name = w[1];
      // Without a path the condition's left side has no terms.
      if (w.size() == 3) {
        ScriptExpr path;
        if (!PathOnly(w[2], &path, &why)) return fail(why);
        l.condition.left = path;
        l.condition.path = w[2];
      }
    } else if (cmd == "write-save") {
      l.op = ScriptOp::WriteSave;
      // The empty join from a command without a value would fail to parse as well, but the size is
      // tested first.
      if (w.size() < 2 || !JsonValue(Join(w, 1, w.size()), &l.value) || !l.value.is_object())
        return fail("'write-save' takes a JSON object");
    } else if (cmd == "write-file") {
      if (w.size() < 2) return fail("'write-file' takes NAME and TEXT");
      l.op = ScriptOp::WriteFile;
      l.name = w[1];
      // The rest of the line as written, or a JSON text in quotes (for \n and the like).
      std::string rest = Join(w, 2, w.size());
      nlohmann::json quoted;
      if (!rest.empty() && rest[0] == '"') {
        if (!JsonValue(rest, &quoted) || !quoted.is_string()) return fail("the quoted text is not a JSON text");
        l.value = quoted;
      } else {
        l.value = rest;
      }
    } else if (cmd == "remove-file") {
      if (w.size() != 2) return fail("'remove-file' takes one name");
      l.op = ScriptOp::RemoveFile;
      l.name = w[1];
    } else if (cmd == "catalog") {
      // The dot is needed to separate the file from the path inside it.
      if (w.size() < 3 || !JsonPath::Split(w[1]) || w[1].find('.') == std::string::npos)
        return fail("'catalog' takes FILE.PATH VALUE");
      l.op = ScriptOp::Catalog;
      l.name = w[1];
      if (!JsonValue(Join(w, 2, w.size()), &l.value)) return fail("the value is not JSON");
    } else if (cmd == "random-next") {
      if (w.size() < 2) return fail("'random-next' takes fractions from 0 to 1");
      l.op = ScriptOp::RandomNext;
      for (size_t i = 1; i < w.size(); ++i) {
        double v;
        // Both ends, 0 and 1, are allowed, and one bad number refuses the whole line.
        if (!Number(w[i], &v) || v < 0 || v > 1) return fail("'random-next' takes fractions from 0 to 1");
        l.numbers.push_back(v);
      }
    } else if (cmd == "log-level") {
      if (w.size() != 2 || (w[1] != "debug" && w[1] != "info" && w[1] != "warning" && w[1] != "error"))
        return fail("'log-level' takes debug, info, warning or error");
      l.op = ScriptOp::LogLevel;
      l.name = w[1];
    } else if (cmd == "log") {
      l.op = ScriptOp::Log;
      // Taken from the line instead of the words, so runs of spaces and '#' words survive in the
      // message. One space after the command is dropped: two spaces before the text leave one.
      size_t at = raw.find("log");
      l.name = raw.substr(at + 3);
      if (!l.name.empty() && l.name[0] == ' ') l.name.erase(0, 1);
    } else {
      return fail("unknown command '" + cmd + "'");
    }
    // Reached only when a branch accepted the line, so each entry in the list has passed its
    // checks.
    lines.push_back(std::move(l));
    if (nl == text.size()) break;
  }
  return lines;
}

}  // namespace fz
