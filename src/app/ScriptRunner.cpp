#include "app/ScriptRunner.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "app/JsonPath.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace fz {

namespace {
long long FramesFor(double seconds) { return static_cast<long long>(std::ceil(seconds * 60.0 - 1e-9)); }
}  // namespace

void ScriptRunner::Frames(long long n) {
  for (long long i = 0; i < n && !host_.quitRequested(); ++i) host_.StepFrame();
}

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
    if (a.is_object() && e.is_string()) return a.contains(e.get<std::string>());
    return false;
  }
  bool numbers = a.is_number() && e.is_number();
  bool strings = a.is_string() && e.is_string();
  if (!numbers && !strings) return false;
  if (op == "<") return a < e;
  if (op == "<=") return a <= e;
  if (op == ">") return a > e;
  if (op == ">=") return a >= e;
  return false;
}

bool ScriptRunner::Holds(const ScriptCondition& c, std::string* actual) {
  if (c.kind != ScriptCondition::Kind::Compare) {
    bool on = host_.IsActive(c.path);
    if (actual) *actual = on ? "active" : "inactive";
    return on == (c.kind == ScriptCondition::Kind::Active);
  }
  nlohmann::json state = host_.State();
  const nlohmann::json* found = JsonPath::Find(state, c.path);
  if (!found) {
    if (actual) *actual = "(missing)";
    return false;
  }
  if (actual) *actual = found->dump();
  return Compare(*found, c.op, c.value);
}

bool ScriptRunner::WriteJson(const std::string& file, const nlohmann::json& j, std::string* error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << j.dump(2) << "\n";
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
    if (host_.quitRequested()) break;
    const auto& n = l.numbers;
    std::string err;
    switch (l.op) {
      case ScriptOp::Frames: Frames(static_cast<long long>(n[0])); break;
      case ScriptOp::Wait: Frames(FramesFor(n[0])); break;
      case ScriptOp::Until: {
        long long limit = FramesFor(l.timeout);
        std::string actual;
        long long i = 0;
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
        Frames(1);
        in.InjectPointerUp({static_cast<float>(n[0]), static_cast<float>(n[1])});
        Frames(1);
        break;
      case ScriptOp::Press: in.InjectPointerDown({static_cast<float>(n[0]), static_cast<float>(n[1])}); Frames(1); break;
      case ScriptOp::Move: in.InjectPointerMove({static_cast<float>(n[0]), static_cast<float>(n[1])}); Frames(1); break;
      case ScriptOp::Release: in.InjectPointerUp({static_cast<float>(n[0]), static_cast<float>(n[1])}); Frames(1); break;
      case ScriptOp::Drag: {
        Vec2 a{static_cast<float>(n[0]), static_cast<float>(n[1])}, b{static_cast<float>(n[2]), static_cast<float>(n[3])};
        long long steps = std::max<long long>(1, FramesFor(n[4]));
        in.InjectPointerDown(a);
        Frames(1);
        for (long long i = 1; i <= steps; ++i) {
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
      case ScriptOp::Key: {
        Key k;
        if (!Input::KeyFromName(l.name, &k)) return failed(l, fmt::format("unknown key '{}'", l.name));
        in.InjectKey(k, true);
        Frames(1);
        in.InjectKey(k, false);
        Frames(1);
        break;
      }
      case ScriptOp::Clock: host_.AdvanceClocks(n[0]); break;
      case ScriptOp::Pause: host_.Pause(true); break;
      case ScriptOp::Resume: host_.Pause(false); break;
      case ScriptOp::Set:
        if (!host_.SetValue(l.name, l.value, &err)) return failed(l, "set " + l.name + ": " + err);
        break;
      case ScriptOp::Dump:
        if (!WriteJson(l.name, host_.State(), &err)) return failed(l, err);
        host_.MarkDumped();
        break;
      case ScriptOp::Screenshot:
        if (!host_.Screenshot(l.name, &err)) return failed(l, "screenshot: " + err);
        break;
      case ScriptOp::Expect: {
        std::string actual;
        if (!Holds(l.condition, &actual))
          return failed(l, fmt::format("expect {} failed: actual {}", l.condition.text, actual));
        break;
      }
      case ScriptOp::Log: Log::Print(stdout, l.name + "\n"); break;
    }
  }
  return 0;
}

}  // namespace fz
