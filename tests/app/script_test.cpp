#include <gtest/gtest.h>

#include "app/JsonPath.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"

namespace fz {
namespace {

TEST(ScriptParseTest, BadLinesAreRefusedNamingTheLine) {
  struct Case { std::string text; std::string reason; };
  const Case cases[] = {
      {"frames 1\nfly 2", "script line 2: unknown command 'fly'"},
      {"frames -1", "script line 1: 'frames' takes a whole number"},
      {"frames 1.5", "script line 1: 'frames' takes a whole number"},
      {"tap 10", "script line 1: 'tap' takes 2 number(s)"},
      {"tap 10 y", "script line 1: 'y' is not a number"},
      {"wait -2", "a time cannot be negative"},
      {"expect data.gold = 5", "unknown comparison '='"},
      {"expect data.gold == five", "is not JSON"},
      {"expect active btnGrab", "expect takes PATH OP VALUE"},
      {"until data.gold", "expected PATH OP VALUE"},
      {"clock 5", "'clock' takes +SECONDS"},
      {"click", "'click' takes one name"},
      {"set data.gold", "'set' takes PATH VALUE"},
      {"\n\n# fine\npause now", "script line 4: 'pause' takes nothing"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(Script::Parse(c.text, &err)) << c.text;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST(ScriptParseTest, ConditionsValuesAndTimeLimits) {
  std::string err;
  auto lines = Script::Parse(
      "until data.gold >= 5 10\n"
      "until scene == \"Play Screen\"\n"
      "until active btnGrab 2.5\n"
      "expect popups contains \"PopupCatch\"  # comment\n"
      "expect data.list == [1, 2]\n"
      "set data.fuzzletDatas[1].level 4\n"
      "log hello   world\n"
      "clock +3600\n",
      &err);
  ASSERT_TRUE(lines) << err;
  ASSERT_EQ(lines->size(), 8u);
  auto& l = *lines;
  EXPECT_EQ(l[0].condition.path, "data.gold");
  EXPECT_EQ(l[0].condition.value, 5);
  EXPECT_DOUBLE_EQ(l[0].timeout, 10);
  EXPECT_EQ(l[1].condition.value, "Play Screen");
  EXPECT_DOUBLE_EQ(l[1].timeout, 30);
  EXPECT_EQ(l[2].condition.kind, ScriptCondition::Kind::Active);
  EXPECT_DOUBLE_EQ(l[2].timeout, 2.5);
  EXPECT_EQ(l[3].condition.op, "contains");
  EXPECT_EQ(l[4].condition.value, nlohmann::json::parse("[1,2]"));
  EXPECT_EQ(l[5].name, "data.fuzzletDatas[1].level");
  EXPECT_EQ(l[6].name, "hello   world");
  EXPECT_DOUBLE_EQ(l[7].numbers[0], 3600);
}

TEST(JsonPathTest, FindsAndSetsThroughKeysAndIndexes) {
  auto j = nlohmann::json::parse(R"({"data": {"gold": 3, "list": [{"level": 1}, {"level": 2}]}})");
  ASSERT_NE(JsonPath::Find(j, "data.list[1].level"), nullptr);
  EXPECT_EQ(*JsonPath::Find(j, "data.list[1].level"), 2);
  EXPECT_EQ(JsonPath::Find(j, "data.list[2].level"), nullptr);
  EXPECT_EQ(JsonPath::Find(j, "data.gold.x"), nullptr);
  EXPECT_EQ(JsonPath::Find(j, "data..gold"), nullptr);
  std::string err;
  EXPECT_TRUE(JsonPath::Set(j, "data.list[0].level", 9, &err));
  EXPECT_EQ(j["data"]["list"][0]["level"], 9);
  EXPECT_FALSE(JsonPath::Set(j, "data.list[5]", 1, &err));
  EXPECT_FALSE(JsonPath::Set(j, "data.gold.deeper", 1, &err));
}

TEST(ScriptCompareTest, OperatorsOverNumbersStringsAndLists) {
  using nlohmann::json;
  struct Case { json actual; const char* op; json expected; bool holds; };
  const Case cases[] = {
      {5, "==", 5, true},        {5, "==", 5.0, true},        {5, "!=", 6, true},
      {5, "<", 6, true},         {5, ">=", 5, true},          {5, ">", 5, false},
      {"b", ">", "a", true},     {"5", "<", 6, false},        {json::array({"A", "B"}), "contains", "B", true},
      {json::array({1}), "contains", 2, false}, {"hello", "contains", "ell", true},
      {json::object({{"k", 1}}), "contains", "k", true}, {nullptr, "==", nullptr, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScriptRunner::Compare(c.actual, c.op, c.expected), c.holds) << c.actual << " " << c.op << " " << c.expected;
}

// A host over a bare engine: counts frames, records what the runner asked for.
struct FakeHost : ScriptHost {
  ManualTimeSource clock;
  Engine engine{clock};
  double clockMoved = 0;
  std::vector<bool> pauses;
  nlohmann::json extra = nlohmann::json::object();
  void StepFrame() override { engine.Step(1.0 / 60); }
  Input& input() override { return engine.Service<Input>(); }
  void AdvanceClocks(double s) override { clockMoved += s; }
  void Pause(bool p) override { pauses.push_back(p); }
  nlohmann::json State() override {
    nlohmann::json j = extra;
    j["frame"] = engine.time().frameCount();
    return j;
  }
  void MarkDumped() override {}
  bool SetValue(const std::string& p, const nlohmann::json& v, std::string* e) override {
    return JsonPath::Set(extra, p, v, e);
  }
  bool Screenshot(const std::string&, std::string* e) override { *e = "no"; return false; }
  std::optional<Vec2> ClickPoint(const std::string& n) override {
    if (n == "btnGrab") return Vec2{540, 1700};
    return std::nullopt;
  }
  bool IsActive(const std::string& n) override { return n == "btnGrab"; }
  bool quitRequested() override { return false; }
};

int RunText(FakeHost& host, const std::string& text, std::string* msg) {
  std::string err;
  auto lines = Script::Parse(text, &err);
  if (!lines) { *msg = err; return 2; }
  return ScriptRunner(host).Run(*lines, msg);
}

TEST(ScriptRunnerTest, TimeMovesOnlyThroughCommands) {
  struct Case { const char* text; long long frames; };
  const Case cases[] = {
      {"frames 7", 7}, {"wait 1", 60}, {"wait 0.01", 1}, {"tap 10 10", 2},
      {"drag 0 0 100 100 0.5", 32}, {"key Escape", 2}, {"click btnGrab", 2}, {"clock +60\npause\nresume", 0},
  };
  for (const Case& c : cases) {
    FakeHost host;
    std::string msg;
    EXPECT_EQ(RunText(host, c.text, &msg), 0) << msg;
    EXPECT_EQ(host.engine.time().frameCount(), c.frames) << c.text;
  }
}

TEST(ScriptRunnerTest, FailuresNameTheLineTheExpectationAndTheActualValue) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"frames 2\nexpect frame == 5", "script line 2: expect frame == 5 failed: actual 2"},
      {"expect nothing.here == 1", "script line 1: expect nothing.here == 1 failed: actual (missing)"},
      {"until frame >= 100 1", "script line 1: until frame >= 100 did not hold within 1 s (actual 60)"},
      {"until inactive btnGrab 0.1", "did not hold within 0.1 s (actual active)"},
      {"click btnNope", "script line 1: click btnNope: no active object of that name"},
      {"key Banana", "unknown key 'Banana'"},
      {"set data.gold 1\nset data.gold.x 1", "script line 2: set data.gold.x"},
      {"screenshot a.png", "screenshot: no"},
  };
  for (const Case& c : cases) {
    FakeHost host;
    std::string msg;
    EXPECT_EQ(RunText(host, c.text, &msg), 1) << c.text;
    EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
  }
}

TEST(ScriptRunnerTest, TapReachesInputAsDownThenUpOnTheNextFrame) {
  FakeHost host;
  struct Watch : Component {
    std::vector<std::string>* seen;
    void Update() override {
      Input& in = engine().Service<Input>();
      if (in.GetPointerDown()) seen->push_back("down");
      if (in.GetPointerUp()) seen->push_back("up");
    }
  };
  std::vector<std::string> seen;
  host.engine.CreateGameObject("w")->AddComponent<Watch>()->seen = &seen;
  std::string msg;
  ASSERT_EQ(RunText(host, "tap 100 200\nset data.gold 7\nuntil data.gold == 7\npause\nresume\nclock +5", &msg), 0) << msg;
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(host.input().pointerPosition(), (Vec2{100, 200}));
  EXPECT_EQ(host.pauses, (std::vector<bool>{true, false}));
  EXPECT_DOUBLE_EQ(host.clockMoved, 5);
}

}  // namespace
}  // namespace fz
