/*
 * Checks a script's path from text to effect: parsing into lines, conditions and expressions,
 * looking up state by path, comparing values, and running whole scripts over a bare engine. Parser
 * tests look at the parsed lines or the error text. Runner tests mostly go through RunText, which
 * parses a text and runs it on a FakeHost. That host answers state queries from one JSON object,
 * which the scripts' own set lines change, plus the engine's frame count. Frames pass only when
 * the runner asks the host for one, so frame counts and the order of input can be pinned exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/JsonPath.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"

namespace fz {
namespace {

// A reason is matched anywhere in the message, so a row may give just its telling part; the line
// number is checked for every row on its own.
TEST(ScriptParseTest, BadLinesAreRefusedNamingTheLine) {
  struct Case { std::string text; std::string reason; };
  const Case cases[] = {
      {"frames 1\nfly 2", "script line 2: unknown command 'fly'"},
      {"frames -1", "script line 1: 'frames' takes a whole number"},
      {"frames 1.5", "script line 1: 'frames' takes a whole number"},
      {"tap 10", "script line 1: 'tap' takes 2 number(s)"},
      {"tap 10 \"y\"", "script line 1: '\"y\"' is not a number"},
      {"wait guide.x", "'guide.x' is not a number"},  // only a point's coordinates are read from the state
      {"drag 1 2 3 4 guide.t", "'guide.t' is not a number"},
      {"wait -2", "a time cannot be negative"},
      {"expect data.gold = 5", "unknown comparison '='"},
      {"expect data.gold == 5 +", "script line 1: the value '5 +': a value is missing after '+'"},
      {"frames 1\nexpect data.gold == old.gold +5", "script line 2: the value 'old.gold +5': expected + - * /"},
      {"expect data.gold == 5 5", "expected + - * / between values, found '5'"},
      {"expect data.gold == len(", "len takes a path: len(PATH)"},
      {"expect data.gold == \"open", "a text is not closed"},
      {"expect 5 == data.gold", "script line 1: the left side '5' must be a path or len(PATH)"},
      {"expect scene in 5", "'in' takes a list: in [a, b, c]"},
      {"\nexpect missing data..gold", "script line 2: 'data..gold' is not a path"},
      {"expect present", "expected PATH OP VALUE"},
      {"expect any log has \"x\"", "expected 'any PATH contains VALUE'"},
      {"expect any 5 contains \"x\"", "'5' is not a path"},
      {"expect prizes[-] == 1", "'prizes[-]' is not a value, a path or len(PATH)"},
      {"\n\nremember", "script line 3: 'remember' takes NAME and an optional PATH"},
      {"hold Space", "script line 1: 'hold' takes NAME (a key or an object) and SECONDS"},
      {"hold Space -1", "'hold' takes NAME (a key or an object) and SECONDS"},
      {"keydown", "'keydown' takes one name"},
      {"keyup Space Enter", "'keyup' takes one name"},
      {"scroll 10", "'scroll' takes 2 number(s)"},
      {"drag fuzzlet2 10 y 1", "script line 1: 'y' is not a number"},
      {"drag fuzzlet2 10 20 -1", "a time cannot be negative"},
      {"drag fuzzlet2 10 20", "'drag' takes 5 number(s)"},
      {"write-save", "script line 1: 'write-save' takes a JSON object"},
      {"write-save [1]", "'write-save' takes a JSON object"},
      {"write-save {\"gold\": }", "'write-save' takes a JSON object"},
      {"write-file", "'write-file' takes NAME and TEXT"},
      {"write-file a.txt \"open", "the quoted text is not a JSON text"},
      {"remove-file", "'remove-file' takes one name"},
      {"remove-file a b", "'remove-file' takes one name"},
      {"catalog battle 5", "'catalog' takes FILE.PATH VALUE"},
      {"catalog battle.boostDuration", "'catalog' takes FILE.PATH VALUE"},
      {"frames 1\ncatalog battle.boostDuration five", "script line 2: the value is not JSON"},
      {"random-next", "'random-next' takes fractions from 0 to 1"},
      {"random-next 0.5 2", "'random-next' takes fractions from 0 to 1"},
      {"log-level loud", "'log-level' takes debug, info, warning or error"},
      {"remember old.x", "'remember' takes NAME and an optional PATH"},
      {"remember old data..x", "'data..x' is not a path"},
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
    // Only a substring is asked for, since several rows leave out the prefix with the line number.
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    // The bad line is the last of each text: the message starts with its number.
    std::string line = "script line " + std::to_string(std::count(c.text.begin(), c.text.end(), '\n') + 1) + ": ";
    EXPECT_EQ(err.rfind(line, 0), 0u) << err;
  }
}

// In an until line, a number left over after the condition is its time limit in seconds.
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
  // Stops the test here on a wrong count, because the checks below index up to l[7].
  ASSERT_EQ(lines->size(), 8u);
  auto& l = *lines;
  // "until data.gold >= 5 10" splits into path, operator, value 5 and limit 10; the last number
  // must not be taken into the value.
  EXPECT_EQ(l[0].condition.path, "data.gold");
  EXPECT_EQ(l[0].condition.value, 5);
  EXPECT_DOUBLE_EQ(l[0].timeout, 10);
  // The quotes keep the two words together as one value.
  EXPECT_EQ(l[1].condition.value, "Play Screen");
  // No limit was written on this line, so the default of 30 seconds applies.
  EXPECT_DOUBLE_EQ(l[1].timeout, 30);
  EXPECT_EQ(l[2].condition.kind, ScriptCondition::Kind::Active);
  // An active condition has no operator or value, so the limit comes straight after the object's
  // name.
  EXPECT_DOUBLE_EQ(l[2].timeout, 2.5);
  // This line also ends in a # comment, which must not disturb the condition before it.
  EXPECT_EQ(l[3].condition.op, "contains");
  // The list has a space inside its brackets and must still be read as one value.
  EXPECT_EQ(l[4].condition.value, nlohmann::json::parse("[1,2]"));
  EXPECT_EQ(l[5].name, "data.fuzzletDatas[1].level");
  // The text of a log line keeps its run of three spaces, unlike the unquoted text of write-file,
  // where words are joined by single spaces.
  EXPECT_EQ(l[6].name, "hello   world");
  EXPECT_DOUBLE_EQ(l[7].numbers[0], 3600);
}

// The left side is kept as written, len(...) included, while the right side is split into terms
// with the operators between them. In "2 * old.gold + -3" the minus belongs to the number, which
// gives three terms and the operators * and +.
TEST(ScriptParseTest, ExpressionsOnBothSides) {
  using Kind = ScriptCondition::Kind;
  using Term = ScriptExpr::Term::Kind;
  struct Case {
    const char* line;
    Kind kind;
    const char* path;
    const char* op;
    std::vector<Term> right;  // empty: a plain value
    std::vector<char> ops;
  };
  const Case cases[] = {
      {"expect data.gold == old.gold + 5", Kind::Compare, "data.gold", "==", {Term::Path, Term::Literal}, {'+'}},
      {"expect len(prizes) >= 2", Kind::Compare, "len(prizes)", ">=", {}, {}},
      {"expect len(popups) == len(old.popups) - 1", Kind::Compare, "len(popups)", "==", {Term::Length, Term::Literal}, {'-'}},
      {"expect data.gold == 2 * old.gold + -3", Kind::Compare, "data.gold", "==",
       {Term::Literal, Term::Path, Term::Literal}, {'*', '+'}},
      {"expect missing popupDetails.catch", Kind::Missing, "popupDetails.catch", "", {}, {}},
      {"expect present prizes[-1].rotation", Kind::Present, "prizes[-1].rotation", "", {}, {}},
      {"expect any log contains \"Warning\"", Kind::Any, "log", "contains", {}, {}},
      {"expect scene in [\"Play Screen\", \"Story\"]", Kind::Compare, "scene", "in", {}, {}},
      {"expect objects[\"Hud/txtGold\"].text == \"12\"", Kind::Compare, "objects[\"Hud/txtGold\"].text", "==", {}, {}},
      {"expect data.name == old.data.name + \"!\"", Kind::Compare, "data.name", "==", {Term::Path, Term::Literal}, {'+'}},
  };
  for (const Case& c : cases) {
    std::string err;
    auto lines = Script::Parse(c.line, &err);
    ASSERT_TRUE(lines) << c.line << ": " << err;
    const ScriptCondition& cond = (*lines)[0].condition;
    EXPECT_EQ(cond.kind, c.kind) << c.line;
    EXPECT_EQ(cond.path, c.path) << c.line;
    EXPECT_EQ(cond.op, c.op) << c.line;
    // An empty right list has two meanings. For a comparison or an any condition it says the right
    // side is one plain value, lists and quoted texts included; missing and present conditions
    // have no right side, so they skip the literal check and go on below.
    if (c.right.empty() && c.kind != Kind::Missing && c.kind != Kind::Present) {
      EXPECT_TRUE(cond.right.isLiteral()) << c.line;
      continue;
    }
    std::vector<Term> kinds;
    for (auto& t : cond.right.terms) kinds.push_back(t.kind);
    // The kinds are compared only where a row lists them; missing and present rows are held just
    // to having no operators.
    if (!c.right.empty()) EXPECT_EQ(kinds, c.right) << c.line;
    EXPECT_EQ(cond.right.ops, c.ops) << c.line;
  }
  // A trailing number after a complete expression is still the time limit.
  std::string err;
  // After the term 5 no operator follows, so the expression is complete and 10 is the limit. The
  // same leftover in an expect line is an error, as "expect data.gold == 5 5" shows above.
  auto until = Script::Parse("until data.gold >= old.gold + 5 10", &err);
  ASSERT_TRUE(until) << err;
  EXPECT_DOUBLE_EQ((*until)[0].timeout, 10);
  // The kept text of the right side must leave out the limit.
  EXPECT_EQ((*until)[0].condition.right.text, "old.gold + 5");
}

// These commands carry their payload in value or name, and JSON payloads are already parsed when
// the line is read, so bad JSON is refused before anything runs.
TEST(ScriptParseTest, SetUpCommands) {
  std::string err;
  auto lines = Script::Parse(
      "write-save {\"gold\": \"lots\"}\n"
      "write-file notes/a.txt two  words\n"
      "write-file b.txt \"line\\nnext\"\n"
      "remove-file b.txt\n"
      "catalog battle.boostInfos[0].price 99\n"
      "random-next 0 0.5 1\n"
      "log-level info\n",
      &err);
  ASSERT_TRUE(lines) << err;
  auto& l = *lines;
  EXPECT_EQ(l[0].value, nlohmann::json::parse(R"({"gold": "lots"})"));
  EXPECT_EQ(l[1].name, "notes/a.txt");
  // Unquoted text is taken word by word and joined with single spaces, so the two spaces in the
  // script become one.
  EXPECT_EQ(l[1].value, "two words");
  // Quoted text is read as a JSON text, so the backslash and n in the script become a real
  // newline. This is the way to write line breaks or repeated spaces.
  EXPECT_EQ(l[2].value, "line\nnext");
  EXPECT_EQ(l[3].op, ScriptOp::RemoveFile);
  EXPECT_EQ(l[4].name, "battle.boostInfos[0].price");
  EXPECT_EQ(l[4].value, 99);
  // Both ends of the range, 0 and 1, are accepted.
  EXPECT_EQ(l[5].numbers, (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(l[6].name, "info");
}

TEST(ScriptParseTest, ArgsLineAndDataDirExpansion) {
  const std::string text = "# A run.\n# args: --scene PlayScreen --ads off\n# args: --seed 2\n"
                           "dump ${DATA_DIR}/state.json\nlog in ${DATA_DIR}\n";
  // Only the first args line counts, and it need not be the first line of the text: --seed 2 from
  // the second one is absent from the result.
  EXPECT_EQ(Script::Args(text), (std::vector<std::string>{"--scene", "PlayScreen", "--ads", "off"}));
  EXPECT_TRUE(Script::Args("frames 1\n").empty());
  std::string err;
  auto lines = Script::Parse(text, &err, {{"DATA_DIR", "/tmp/my data"}});
  ASSERT_TRUE(lines) << err;
  EXPECT_EQ((*lines)[0].name, "/tmp/my data/state.json");  // one word, spaces and all
  EXPECT_EQ((*lines)[1].name, "in /tmp/my data");
  // A name that is not in the given map is refused with its line number instead of being left in
  // the path as text.
  EXPECT_FALSE(Script::Parse("frames 1\ndump ${HOME}/x.json", &err, {{"DATA_DIR", "/d"}}));
  EXPECT_NE(err.find("script line 2: unknown ${HOME}"), std::string::npos) << err;
}

// With gold at 7, "2 + gold * 2" is 16 and not 18, as * binds tighter than +; "gold / 2" is 3.5,
// so whole numbers are not divided as integers. The length of "héllo" is 5 although its UTF-8 form
// has six bytes, so characters are counted.
TEST(ScriptExprTest, EvaluatesPathsLengthsAndArithmetic) {
  auto state = nlohmann::json::parse(
      R"({"gold": 7, "half": 1.5, "name": "Bo", "word": "héllo", "list": [1, 2, 3], "obj": {"a": 1, "b": 2}})");
  // Expressions know nothing of where state is kept; they ask this function for each path. It
  // refers to the local state, which therefore has to outlive it.
  ScriptExpr::Resolver resolve = [&](const std::vector<JsonPath::Step>& s) { return JsonPath::Find(state, s); };
  // A null value marks a row that must fail, and why then holds part of the expected message.
  struct Case { const char* text; nlohmann::json value; const char* why; };
  const Case cases[] = {
      {"gold + 5", 12, ""},           {"gold - 10", -3, ""},        {"2 + gold * 2", 16, ""},
      {"gold / 2", 3.5, ""},          {"gold * half", 10.5, ""},    {"len(list) - 1", 2, ""},
      {"len(obj)", 2, ""},            {"len(word)", 5, ""},         {"list[-1]", 3, ""},
      {"name + \"!\"", "Bo!", ""},   {"gold + nope", nullptr, "nope is missing"},
      {"gold / 0", nullptr, "division by 0"}, {"name - 1", nullptr, "'-' needs numbers"},
      {"len(gold)", nullptr, "len(gold) of 7"}, {"list[-4]", nullptr, "list[-4] is missing"},
  };
  for (const Case& c : cases) {
    std::string why;
    auto e = ScriptExpr::Parse(c.text, &why);
    // The failing rows must parse too: a missing path, a division by 0 or a wrong type shows only
    // once there is state to evaluate against.
    ASSERT_TRUE(e) << c.text << ": " << why;
    auto v = e->Evaluate(resolve, &why);
    if (c.value.is_null()) {
      EXPECT_FALSE(v) << c.text;
      EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    } else {
      ASSERT_TRUE(v) << c.text << ": " << why;
      EXPECT_EQ(*v, c.value) << c.text;
    }
  }
}

// The steps share one document, so later lookups see what earlier sets wrote.
TEST(JsonPathTest, FindsAndSetsThroughKeysAndIndexes) {
  auto j = nlohmann::json::parse(R"({"data": {"gold": 3, "list": [{"level": 1}, {"level": 2}]}})");
  // Must stop the test on null, because the next line dereferences the same lookup.
  ASSERT_NE(JsonPath::Find(j, "data.list[1].level"), nullptr);
  EXPECT_EQ(*JsonPath::Find(j, "data.list[1].level"), 2);
  // An index past the end, a step into a number and a malformed path all give null, so a caller of
  // Find cannot tell them apart.
  EXPECT_EQ(JsonPath::Find(j, "data.list[2].level"), nullptr);
  EXPECT_EQ(JsonPath::Find(j, "data.gold.x"), nullptr);
  EXPECT_EQ(JsonPath::Find(j, "data..gold"), nullptr);
  std::string err;
  EXPECT_TRUE(JsonPath::Set(j, "data.list[0].level", 9, &err));
  EXPECT_EQ(j["data"]["list"][0]["level"], 9);
  // Set does not grow a list: with two elements, index 5 is refused.
  EXPECT_FALSE(JsonPath::Set(j, "data.list[5]", 1, &err));
  // A number on the way is not replaced by an object to make room for a deeper key.
  EXPECT_FALSE(JsonPath::Set(j, "data.gold.deeper", 1, &err));
  EXPECT_EQ(*JsonPath::Find(j, "data.list[-1].level"), 2);
  // Negative indexes count from the end, so in a list of two, -2 is the first element, whose level
  // was set to 9 above; -3 falls off the front and finds nothing.
  EXPECT_EQ(*JsonPath::Find(j, "data.list[-2].level"), 9);
  EXPECT_EQ(JsonPath::Find(j, "data.list[-3]"), nullptr);
  EXPECT_EQ(*JsonPath::Find(j, R"(data["gold"])"), 3);
}

// On a list, a quoted key picks the element whose path equals it, or failing that the one whose
// name does.
TEST(JsonPathTest, QuotedKeysFindListElementsByPathThenName) {
  auto j = nlohmann::json::parse(R"({"objects": [
      {"name": "txtGold", "path": "Shop/txtGold", "text": "5"},
      {"name": "txtGold", "path": "Hud/goldBar/txtGold", "text": "12"},
      {"name": "Hud/goldBar/txtGold", "path": "Odd", "text": "odd"}]})");
  // The key is the path of the second element and also the name of the third; the path wins, so
  // the text is 12 and not odd.
  EXPECT_EQ(*JsonPath::Find(j, R"(objects["Hud/goldBar/txtGold"].text)"), "12");
  // No element has this as its path, so names are tried. Two share it, and the first in the list,
  // with text 5, is taken.
  EXPECT_EQ(*JsonPath::Find(j, R"(objects["txtGold"].text)"), "5");
  EXPECT_EQ(JsonPath::Find(j, R"(objects["nope"])"), nullptr);
  EXPECT_FALSE(JsonPath::Split(R"(objects["open)"));
  // After a closing bracket only a dot, another bracket or the end may follow.
  EXPECT_FALSE(JsonPath::Split(R"(objects["a"]x)"));
  std::string err;
  // Set finds elements by the same rule as Find, so a script can write where it can read.
  EXPECT_TRUE(JsonPath::Set(j, R"(objects["Shop/txtGold"].text)", "6", &err)) << err;
  EXPECT_EQ(j["objects"][0]["text"], "6");
}

// Numbers compare by value, so 5 equals 5.0, but a text is not turned into a number: "5" < 6 does
// not hold. For contains, a list is searched for an equal element, a text for a substring and an
// object for a key.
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
  // Declared before engine because members are built in order of declaration and the engine is
  // constructed from this clock.
  ManualTimeSource clock;
  Engine engine{clock};
  double clockMoved = 0;
  std::vector<bool> pauses;
  // Starts as an empty object, not null, so that State can return an object and a script's set
  // lines have something to add keys to.
  nlohmann::json extra = nlohmann::json::object();
  // One frame is a sixtieth of a second, which the frame counts below rest on: "wait 1" is 60
  // frames.
  void StepFrame() override { engine.Step(1.0 / 60); }
  Input& input() override { return engine.Service<Input>(); }
  void AdvanceClocks(double s) override { clockMoved += s; }
  void Pause(bool p) override { pauses.push_back(p); }
  nlohmann::json State() override {
    nlohmann::json j = extra;
    // Written after the copy, so the engine's count wins over any "frame" a script has set.
    j["frame"] = engine.time().frameCount();
    return j;
  }
  void MarkDumped() override {}
  bool SetValue(const std::string& p, const nlohmann::json& v, std::string* e) override {
    return JsonPath::Set(extra, p, v, e);
  }
  // Refuses with a known word, which lets a test check that the host's own error reaches the
  // message as "screenshot: no".
  bool Screenshot(const std::string&, std::string* e) override { *e = "no"; return false; }
  // btnGrab is the only object this host knows; any other name gives no point, which is how the
  // tests reach the "no active object" failures.
  std::optional<Vec2> ClickPoint(const std::string& n) override {
    if (n == "btnGrab") return Vec2{540, 1700};
    return std::nullopt;
  }
  bool IsActive(const std::string& n) override { return n == "btnGrab"; }
  bool quitRequested() override { return false; }
};

// Returns 2 for a text that does not parse, apart from the runner's 0 for success and 1 for a
// failed line, so a test expecting 1 cannot pass on a parse error. The runner is new on each call,
// but the host's state, frame count and pointer carry over.
int RunText(FakeHost& host, const std::string& text, std::string* msg) {
  std::string err;
  auto lines = Script::Parse(text, &err);
  if (!lines) { *msg = err; return 2; }
  return ScriptRunner(host).Run(*lines, msg);
}

// A tap is one frame down and one up. A drag of 0.5 s is 30 frames plus 2 for press and release,
// and a hold of 0.5 s is 30 plus 1 for the release. "wait 0.01" is 0.6 of a frame and still takes
// a whole one, while clock, pause and resume take none.
TEST(ScriptRunnerTest, TimeMovesOnlyThroughCommands) {
  struct Case { const char* text; long long frames; };
  const Case cases[] = {
      {"frames 7", 7}, {"wait 1", 60}, {"wait 0.01", 1}, {"tap 10 10", 2},
      {"drag 0 0 100 100 0.5", 32}, {"key Escape", 2}, {"click btnGrab", 2}, {"clock +60\npause\nresume", 0},
      {"keydown Space", 1}, {"keyup Space", 1}, {"hold Space 0.5", 31}, {"scroll 0 120", 1},
      {"hold btnGrab 1", 61}, {"drag btnGrab 540 900 0.5", 32},
  };
  for (const Case& c : cases) {
    // A fresh host for each row, so its frame count starts at 0.
    FakeHost host;
    std::string msg;
    EXPECT_EQ(RunText(host, c.text, &msg), 0) << msg;
    EXPECT_EQ(host.engine.time().frameCount(), c.frames) << c.text;
  }
}

// The actual value is the one at the moment of giving up: an until with a limit of 1 s runs 60
// frames and reports 60. When the right side is computed, its result is added: gold remembered as
// 3 plus 2 gives "expected 5" beside the actual 4.
TEST(ScriptRunnerTest, FailuresNameTheLineTheExpectationAndTheActualValue) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"frames 2\nexpect frame == 5", "script line 2: expect frame == 5 failed: actual 2"},
      {"expect nothing.here == 1", "script line 1: expect nothing.here == 1 failed: actual (missing)"},
      {"until frame >= 100 1", "script line 1: until frame >= 100 did not hold within 1 s (actual 60)"},
      {"until inactive btnGrab 0.1", "did not hold within 0.1 s (actual active)"},
      {"click btnNope", "script line 1: click btnNope: no active object of that name"},
      {"key Banana", "unknown key 'Banana'"},
      {"hold Banana 1", "script line 1: hold Banana: no key or active object of that name"},
      {"drag Banana 1 2 0.5", "script line 1: drag Banana: no active object of that name"},
      {"frames 1\nkeydown Nope", "script line 2: unknown key 'Nope'"},
      {"set data.gold 1\nset data.gold.x 1", "script line 2: set data.gold.x"},
      {"screenshot a.png", "screenshot: no"},
      {"write-save {}", "script line 1: write-save: this run cannot write-save"},
      {"catalog battle.boostDuration 1", "catalog battle.boostDuration: this run cannot catalog"},
      {"set data.gold 3\nremember old data\nset data.gold 4\nexpect data.gold == old.gold + 2",
       "script line 4: expect data.gold == old.gold + 2 failed: actual 4, expected 5"},
      {"expect frame == old.frame", "failed: actual 0 (right side: old.frame is missing)"},
      {"remember old data", "script line 1: remember old: data is missing"},
      {"expect present data", "failed: actual (missing)"},
      {"set data.gold 1\nexpect missing data.gold", "failed: actual 1"},
      {"set data.log [\"a b\"]\nexpect any data.log contains \"c\"", "failed: actual [\"a b\"]"},
      {"expect len(frame) == 1", "failed: actual (len(frame) of 0)"},
  };
  for (const Case& c : cases) {
    FakeHost host;
    std::string msg;
    // The result 1 also proves that each text parsed, so unknown keys and objects are found only
    // when their line runs.
    EXPECT_EQ(RunText(host, c.text, &msg), 1) << c.text;
    EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
  }
}

TEST(ScriptRunnerTest, TapReachesInputAsDownThenUpOnTheNextFrame) {
  FakeHost host;
  // Looks at input from inside a component's Update, as game code would, so it records what a
  // frame really sees.
  struct Watch : Component {
    std::vector<std::string>* seen;
    void Update() override {
      Input& in = engine().Service<Input>();
      if (in.GetPointerDown()) seen->push_back("down");
      if (in.GetPointerUp()) seen->push_back("up");
    }
  };
  std::vector<std::string> seen;
  // The list is attached before the script runs, so it is set by the first Update.
  host.engine.CreateGameObject("w")->AddComponent<Watch>()->seen = &seen;
  std::string msg;
  // The lines after the tap also check that until returns at once when its condition already
  // holds, and that pause, resume and clock reach the host.
  ASSERT_EQ(RunText(host, "tap 100 200\nset data.gold 7\nuntil data.gold == 7\npause\nresume\nclock +5", &msg), 0) << msg;
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(host.input().pointerPosition(), (Vec2{100, 200}));
  EXPECT_EQ(host.pauses, (std::vector<bool>{true, false}));
  EXPECT_DOUBLE_EQ(host.clockMoved, 5);
}

// A point read from the state where the line runs: a script taps where the focus guide points
// now, not where it pointed when the script was read; a missing or non-number coordinate fails.
TEST(ScriptRunnerTest, APointsCoordinatesMayBeReadFromTheState) {
  FakeHost host;
  std::string msg;
  // guide.x is 10 at first and 310 by the time of the tap, so a pointer at 310 shows that the
  // coordinate is read late.
  ASSERT_EQ(RunText(host, "set guide {\"x\": 10, \"y\": 20}\nset guide.x 310\ntap guide.x guide.y", &msg), 0) << msg;
  EXPECT_EQ(host.input().pointerPosition(), (Vec2{310, 20}));
  // Only the first of the drag's coordinates is a path; the pointer must end at the second point,
  // 700, 900.
  ASSERT_EQ(RunText(host, "set claw {\"screenX\": 100}\ndrag claw.screenX 900 700 900 0.1", &msg), 0) << msg;
  EXPECT_EQ(host.input().pointerPosition(), (Vec2{700, 900}));
  EXPECT_EQ(RunText(host, "move guide.x missing.y", &msg), 1);
  EXPECT_NE(msg.find("script line 1: missing.y is missing"), std::string::npos) << msg;
  // The path exists but holds a text, which has a message of its own, apart from that of a missing
  // path.
  EXPECT_EQ(RunText(host, "set guide.x \"left\"\npress guide.x 5", &msg), 1);
  EXPECT_NE(msg.find("guide.x is not a number: \"left\""), std::string::npos) << msg;
}

// The object's name takes the place of the first two coordinates, and the host's ClickPoint gives
// the start.
TEST(ScriptRunnerTest, ADragFromAnObjectStartsAtItsCentre) {
  FakeHost host;
  struct Watch : Component {
    std::vector<Vec2>* seen;
    void Update() override {
      Input& in = engine().Service<Input>();
      // Records only the frames of press and release, so the moves between them do not show up in
      // the list.
      if (in.GetPointerDown() || in.GetPointerUp()) seen->push_back(in.pointerPosition());
    }
  };
  std::vector<Vec2> seen;
  host.engine.CreateGameObject("w")->AddComponent<Watch>()->seen = &seen;
  std::string msg;
  ASSERT_EQ(RunText(host, "drag btnGrab 100 300 0.1", &msg), 0) << msg;
  EXPECT_EQ(seen, (std::vector<Vec2>{{540, 1700}, {100, 300}}));
}

TEST(ScriptRunnerTest, RelativeFilesAreTakenFromTheScriptsFolder) {
  FakeHost host;
  ScriptRunner runner(host);
  // Without a base folder a relative name stays as it is.
  EXPECT_EQ(runner.Resolve("a.png"), "a.png");
  runner.SetBaseDir("/tmp/scripts");
  EXPECT_EQ(runner.Resolve("a.png"), "/tmp/scripts/a.png");
  EXPECT_EQ(runner.Resolve("out/a.json"), "/tmp/scripts/out/a.json");
  // An absolute path ignores the base folder.
  EXPECT_EQ(runner.Resolve("/abs/a.png"), "/abs/a.png");
}

TEST(ScriptRunnerTest, KeysHeldAndWheelTurnsReachInput) {
  FakeHost host;
  struct Watch : Component {
    std::vector<std::string>* seen;
    void Update() override {
      Input& in = engine().Service<Input>();
      if (in.GetKeyDown(Key::Space)) seen->push_back("down");
      if (in.GetKey(Key::Space)) seen->push_back("held");
      if (in.GetKeyUp(Key::Space)) seen->push_back("up");
      // The cast to int gives "wheel -40" in place of a text with decimals.
      if (in.scrollDelta().y != 0) seen->push_back("wheel " + std::to_string(static_cast<int>(in.scrollDelta().y)));
    }
  };
  std::vector<std::string> seen;
  host.engine.CreateGameObject("w")->AddComponent<Watch>()->seen = &seen;
  std::string msg;
  // 0.05 s is 3 frames, so the hold gives down, three times held, then up on a fourth frame. On
  // the release frame the key no longer counts as held. The separate keydown then stays in force
  // over the next frame until keyup.
  ASSERT_EQ(RunText(host, "hold Space 0.05\nkeydown Space\nframes 1\nkeyup Space\nscroll 0 -40", &msg), 0) << msg;
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "held", "held", "held", "up", "down", "held", "held", "up",
                                            "wheel -40"}));
}

TEST(ScriptRunnerTest, RememberedCopiesAndNewConditionsHold) {
  FakeHost host;
  std::string msg;
  // "remember old" copies the whole state, so its paths go through old.data, while "remember d
  // data" copies just that part and gives d.gold. Both are copies: gold becomes 8 afterwards, yet
  // old.data.gold + 5 and d.gold * 2 + 2 are still worked out from 3.
  EXPECT_EQ(RunText(host,
                    "set data.gold 3\n"
                    "set data.log [\"Info: a\", \"Warning: low gold\"]\n"
                    "remember old\n"
                    "remember d data\n"
                    "set data.gold 8\n"
                    "frames 2\n"
                    "expect data.gold == old.data.gold + 5\n"
                    "expect data.gold == d.gold * 2 + 2\n"
                    "expect frame == old.frame + 2\n"
                    "expect len(data.log) == 2\n"
                    "expect data.log[-1] == \"Warning: low gold\"\n"
                    "expect any data.log contains \"low\"\n"
                    "expect data.gold in [1, 8]\n"
                    "expect missing data.silver\n"
                    "expect present data.gold\n"
                    "until data.gold > old.data.gold 1\n",
                    &msg),
            0)
      << msg;
}

}  // namespace
}  // namespace fz
