/*
 * Plays a parsed script line by line against a host, which supplies the frames, the input queue
 * and the state. Each line first has its path-written numbers filled in from the current state,
 * then its command runs; commands that inject input step frames afterwards so the game gets time
 * to take it in. Conditions, numbers and remembered parts share one lookup, in which remembered
 * copies come before the live state. Those copies stay in the runner, so a second Run on the same
 * object still sees them. The first failing line ends the run with 1 and its message.
 */
#include "app/ScriptRunner.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "app/JsonPath.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace fz {

namespace {
// Rounds up, so a wait is not shorter than asked: 0.5 s gives 30 frames, and 0.51 s is 30.6, so
// 31. The tiny subtraction keeps a product that floating point leaves a hair above a whole number
// from costing an extra frame.
long long FramesFor(double seconds) { return static_cast<long long>(std::ceil(seconds * 60.0 - 1e-9)); }
}  // namespace

// Stops early once the host wants to quit; zero or a negative count steps nothing.
void ScriptRunner::Frames(long long n) {
  for (long long i = 0; i < n && !host_.quitRequested(); ++i) host_.StepFrame();
}

// Equality works on any JSON types, while ordering needs two numbers or two texts. Mismatched
// types and unknown operators give false rather than an error, so a false "<" does not mean that
// ">=" holds.
bool ScriptRunner::Compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& e) {
  if (op == "==") return a == e;
  if (op == "!=") return a != e;
  if (op == "contains") {
    if (a.is_array()) {
      for (auto& x : a)
        if (x == e) return true;
      return false;
    }
    if (a.is_string() && e.is_string()) return a.get<std::string>().find(e.get<std::string>()) != std::string::npos;
    // For an object, containing means having that key; its values are not searched.
    if (a.is_object() && e.is_string()) return a.contains(e.get<std::string>());
    return false;
  }
  // The same test with the sides swapped: "a in b" is "b contains a".
  if (op == "in") return Compare(e, "contains", a);
  bool numbers = a.is_number() && e.is_number();
  bool strings = a.is_string() && e.is_string();
  // Texts are ordered character by character, so "10" < "9" is true as text and false as numbers.
  if (!numbers && !strings) return false;
  if (op == "<") return a < e;
  if (op == "<=") return a <= e;
  if (op == ">") return a > e;
  if (op == ">=") return a >= e;
  return false;
}

// The returned function keeps a reference to state and the runner's address, so state must be a
// named variable that outlives it. Callers here hold it in a local for that reason.
ScriptExpr::Resolver ScriptRunner::ResolverOver(const nlohmann::json& state) const {
  // A remembered name is a root of its own; every other path reads the live state.
  return [this, &state](const std::vector<JsonPath::Step>& steps) -> const nlohmann::json* {
    if (!steps.empty() && steps[0].kind == JsonPath::Step::Kind::Key) {
      // A remembered name hides a live key of the same name. After "remember old", the path
      // old.gold drops its first step and looks for gold inside the copy.
      auto it = remembered_.find(steps[0].key);
      if (it != remembered_.end())
        return JsonPath::Find(it->second, std::vector<JsonPath::Step>(steps.begin() + 1, steps.end()));
    }
    return JsonPath::Find(state, steps);
  };
}

bool ScriptRunner::Holds(const ScriptCondition& c, std::string* actual) {
  using Kind = ScriptCondition::Kind;
  // Callers may pass null for actual; the text then goes into a throwaway string, so the code
  // below can write without checking.
  std::string ignored;
  std::string& out = actual ? *actual : ignored;
  if (c.kind == Kind::Active || c.kind == Kind::Inactive) {
    bool on = host_.IsActive(c.path);
    out = on ? "active" : "inactive";
    return on == (c.kind == Kind::Active);
  }
  nlohmann::json state = host_.State();
  auto resolve = ResolverOver(state);
  std::string why;
  auto left = c.left.Evaluate(resolve, &why);
  // Decided before the failure branch below, because here having no value is an answer and not an
  // error. Any left side that fails to evaluate counts as missing, arithmetic on a non-number
  // included.
  if (c.kind == Kind::Missing || c.kind == Kind::Present) {
    out = left ? left->dump() : "(missing)";
    return left.has_value() == (c.kind == Kind::Present);
  }
  if (!left) {
    out = c.left.isPath() ? "(missing)" : "(" + why + ")";
    return false;
  }
  out = left->dump();
  auto right = c.right.Evaluate(resolve, &why);
  if (!right) {
    out += " (right side: " + why + ")";
    return false;
  }
  // The condition's own text shows only the path or sum on the right, so its computed value is
  // added for the failure message; a literal is already readable there.
  if (!c.right.isLiteral()) out += ", expected " + right->dump();
  // Holds when one element equals the right side or contains it: ["red fox", "owl"] matches "fox"
  // through the text search. An empty array matches nothing.
  if (c.kind == Kind::Any) {
    if (!left->is_array()) return false;
    for (auto& x : *left)
      if (x == *right || Compare(x, "contains", *right)) return true;
    return false;
  }
  return Compare(*left, c.op, *right);
}

// Absolute paths, and all paths while no base folder is set, pass through unchanged; otherwise
// "a.png" under "shots" becomes "shots/a.png".
std::string ScriptRunner::Resolve(const std::string& file) const {
  if (baseDir_.empty() || file.empty() || file[0] == '/') return file;
  return baseDir_ + "/" + file;
}

bool ScriptRunner::Numbers(const ScriptLine& l, std::vector<double>* numbers, std::string* error) {
  bool any = false;
  // An entry without terms marks a plain number. When all are plain, the state is not built at
  // all, which spares the host that work on most simple commands.
  for (const ScriptExpr& p : l.numberPaths) any = any || !p.terms.empty();
  if (!any) return true;
  nlohmann::json state = host_.State();
  auto resolve = ResolverOver(state);
  // The two lists run in parallel: expression i replaces number i, and entries without terms leave
  // the parsed number alone.
  for (size_t i = 0; i < l.numberPaths.size() && i < numbers->size(); ++i) {
    const ScriptExpr& p = l.numberPaths[i];
    if (p.terms.empty()) continue;
    std::string why;
    auto v = p.Evaluate(resolve, &why);
    if (!v || !v->is_number()) {
      *error = p.text + (v ? " is not a number: " + v->dump() : " is missing");
      return false;
    }
    (*numbers)[i] = v->get<double>();
  }
  return true;
}

bool ScriptRunner::WriteJson(const std::string& file, const nlohmann::json& j, std::string* error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << j.dump(2) << "\n";
  // A failed open leaves the stream in a failed state and the write above does nothing, so this
  // one check covers both.
  if (!out) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  return true;
}

int ScriptRunner::Run(const std::vector<ScriptLine>& lines, std::string* message) {
  auto failed = [&](const ScriptLine& l, const std::string& what) {
    if (message) *message = fmt::format("script line {}: {}", l.number, what);
    return 1;
  };
  Input& in = host_.input();
  for (const ScriptLine& l : lines) {
    // A quit between lines ends the script quietly with result 0, whereas a quit inside an until
    // that does not hold yet is a failure.
    if (host_.quitRequested()) break;
    // A copy, since the parsed line is const and its paths must be read afresh from the state of
    // this moment.
    std::vector<double> n = l.numbers;
    std::string err;
    if (!Numbers(l, &n, &err)) return failed(l, err);
    switch (l.op) {
      case ScriptOp::Frames: Frames(static_cast<long long>(n[0])); break;
      case ScriptOp::Wait: Frames(FramesFor(n[0])); break;
      case ScriptOp::Until: {
        long long limit = FramesFor(l.timeout);
        std::string actual;
        long long i = 0;
        // The condition is tested before any frame is stepped, so one that already holds costs no
        // game time. A limit of 0.5 s allows 30 steps and 31 tests, the last one after the final
        // step.
        while (!Holds(l.condition, &actual)) {
          if (i++ >= limit || host_.quitRequested())
            return failed(l, fmt::format("until {} did not hold within {} s (actual {})", l.condition.text,
                                         l.timeout, actual));
          host_.StepFrame();
        }
        break;
      }
      case ScriptOp::Tap:
        in.InjectPointerDown({static_cast<float>(n[0]), static_cast<float>(n[1])});
        // The frame between press and release keeps them from reaching the game in the same frame.
        Frames(1);
        in.InjectPointerUp({static_cast<float>(n[0]), static_cast<float>(n[1])});
        Frames(1);
        break;
      case ScriptOp::Press: in.InjectPointerDown({static_cast<float>(n[0]), static_cast<float>(n[1])}); Frames(1); break;
      case ScriptOp::Move: in.InjectPointerMove({static_cast<float>(n[0]), static_cast<float>(n[1])}); Frames(1); break;
      case ScriptOp::Release: in.InjectPointerUp({static_cast<float>(n[0]), static_cast<float>(n[1])}); Frames(1); break;
      case ScriptOp::Drag: {
        // "drag X1 Y1 X2 Y2 S", or "drag NAME X2 Y2 S" from the object's centre.
        const size_t to = l.name.empty() ? 2 : 0;
        // With a name, the first two numbers are really the target, so this value is only a
        // placeholder until the object's centre replaces it.
        Vec2 a{static_cast<float>(n[0]), static_cast<float>(n[1])};
        if (!l.name.empty()) {
          auto p = host_.ClickPoint(l.name);
          if (!p) return failed(l, fmt::format("drag {}: no active object of that name", l.name));
          a = *p;
        }
        Vec2 b{static_cast<float>(n[to]), static_cast<float>(n[to + 1])};
        // At least one step, so that even a drag of zero seconds makes a move to the target before
        // the release.
        long long steps = std::max<long long>(1, FramesFor(n[to + 2]));
        in.InjectPointerDown(a);
        Frames(1);
        for (long long i = 1; i <= steps; ++i) {
          // The fraction runs from 1/steps to exactly 1, so the last move is already at the
          // release point.
          in.InjectPointerMove(math::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
          Frames(1);
        }
        in.InjectPointerUp(b);
        Frames(1);
        break;
      }
      case ScriptOp::Click: {
        auto p = host_.ClickPoint(l.name);
        if (!p) return failed(l, fmt::format("click {}: no active object of that name", l.name));
        in.InjectPointerDown(*p);
        Frames(1);
        in.InjectPointerUp(*p);
        Frames(1);
        break;
      }
      case ScriptOp::Key:
      case ScriptOp::KeyDown:
      case ScriptOp::KeyUp:
      case ScriptOp::Hold: {
        Key k;
        // Key names win over object names, so a hold on an object that shares its name with a key
        // presses the key.
        bool isKey = Input::KeyFromName(l.name, &k);
        if (!isKey && l.op == ScriptOp::Hold) {
          // Not a key: a long press on the object of that name.
          auto p = host_.ClickPoint(l.name);
          if (!p) return failed(l, fmt::format("hold {}: no key or active object of that name", l.name));
          in.InjectPointerDown(*p);
          Frames(std::max<long long>(1, FramesFor(n[0])));
          in.InjectPointerUp(*p);
          Frames(1);
          break;
        }
        if (!isKey) return failed(l, fmt::format("unknown key '{}'", l.name));
        // Four commands share two halves: KeyDown does only the press, KeyUp only the release, Key
        // and Hold do both. They differ in the frames between, one for Key and the given time for
        // Hold.
        if (l.op != ScriptOp::KeyUp) {
          in.InjectKey(k, true);
          Frames(l.op == ScriptOp::Hold ? std::max<long long>(1, FramesFor(n[0])) : 1);
        }
        if (l.op != ScriptOp::KeyDown) {
          in.InjectKey(k, false);
          Frames(1);
        }
        break;
      }
      case ScriptOp::Scroll:
        in.InjectScroll({static_cast<float>(n[0]), static_cast<float>(n[1])});
        Frames(1);
        break;
      case ScriptOp::Clock: host_.AdvanceClocks(n[0]); break;
      case ScriptOp::Pause: host_.Pause(true); break;
      case ScriptOp::Resume: host_.Pause(false); break;
      case ScriptOp::Set:
        if (!host_.SetValue(l.name, l.value, &err)) return failed(l, "set " + l.name + ": " + err);
        break;
      case ScriptOp::Dump:
        if (!WriteJson(Resolve(l.name), host_.State(), &err)) return failed(l, err);
        // Reached only after the file was written; a failed dump leaves the marker for sounds and
        // log lines where it was.
        host_.MarkDumped();
        break;
      case ScriptOp::Screenshot:
        if (!host_.Screenshot(Resolve(l.name), &err)) return failed(l, "screenshot: " + err);
        break;
      case ScriptOp::Expect: {
        std::string actual;
        if (!Holds(l.condition, &actual))
          return failed(l, fmt::format("expect {} failed: actual {}", l.condition.text, actual));
        break;
      }
      case ScriptOp::Remember: {
        nlohmann::json state = host_.State();
        if (l.condition.path.empty()) {
          remembered_[l.name] = std::move(state);
          break;
        }
        // Going through the resolver lets the path start at an earlier remembered name too. It
        // reads the first term's steps directly, so the left side must hold a path term.
        const nlohmann::json* part = ResolverOver(state)(l.condition.left.terms[0].steps);
        if (!part) return failed(l, "remember " + l.name + ": " + l.condition.path + " is missing");
        // The part points into the state or into another remembered copy, so it is copied and its
        // source stays whole.
        remembered_[l.name] = *part;
        break;
      }
      case ScriptOp::WriteSave:
        if (!host_.WriteSave(l.value, &err)) return failed(l, "write-save: " + err);
        break;
      case ScriptOp::WriteFile:
        if (!host_.WriteFile(l.name, l.value.get<std::string>(), &err)) return failed(l, "write-file: " + err);
        break;
      case ScriptOp::RemoveFile:
        if (!host_.RemoveFile(l.name, &err)) return failed(l, "remove-file: " + err);
        break;
      case ScriptOp::Catalog:
        if (!host_.SetCatalog(l.name, l.value, &err)) return failed(l, "catalog " + l.name + ": " + err);
        break;
      case ScriptOp::RandomNext:
        for (double f : n)
          if (!host_.RandomNext(f, &err)) return failed(l, "random-next: " + err);
        break;
      case ScriptOp::LogLevel:
        if (!host_.SetLogLevel(l.name, &err)) return failed(l, "log-level: " + err);
        break;
      case ScriptOp::Log: Log::Print(stdout, l.name + "\n"); break;
    }
  }
  return 0;
}

}  // namespace fz
