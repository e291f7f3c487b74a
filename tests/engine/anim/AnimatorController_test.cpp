/*
 * Feeds state machines to AnimatorController through its two ways in, Parse for JSON text and Load
 * for a file, without an engine or a clock. Refused input must give a false result and a message
 * that leads a person to the fault, while the machines in the asset folder must load. Each call
 * gets a fresh error string, so a message checked can only come from that call.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fz {
namespace {

TEST(AnimatorController, BrokenMachinesAreRefusedWithAMessageSayingWhere) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Messages are matched on a fragment, so the wording around it may change. They count tracks and
  // transitions from 1: the first track of the "scal" row is "track 1". The row that declares "On"
  // as a bool shows that a trigger is looked up by kind as well as by name.
  const Case cases[] = {
      {R"({"states": [{"name": "A", "length": 1}],)", "test:"},
      {R"({"states": []})", "non-empty \"states\""},
      {R"({"states": [{"length": 1}]})", "needs a \"name\""},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A': the name is used twice"},
      {R"({"states": [{"name": "A", "length": -1}]})", "cannot be negative"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "scal", "keys": [[0, 1]]}]}]})", "track 1: unknown property 'scal'"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [[0.5, 1], [0.2, 2]]}]}]})", "time order"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [[0, 1, "OutBonk"]]}]}]})", "unknown ease"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1]]}]}]})", "[x, y]"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "sprite", "keys": [[0, 3]]}]}]})", "sprite name"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "keys": [[2, 1]]}]}]})", "normalized"},
      {R"({"states": [{"name": "A", "events": [{"time": 1}]}]})", "\"handler\""},
      {R"({"defaultState": "B", "states": [{"name": "A"}]})", "no state 'B'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})", "transition 1: no state 'C'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "trigger": "Go"}]})", "no trigger 'Go'"},
      {R"({"parameters": {"On": "bool"}, "states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "On"}]})", "no trigger 'On'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "needs a trigger, a bool or an exit time"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "exitTime": 1}]})", "from any state needs"},
      {R"({"parameters": {"X": "number"}, "states": [{"name": "A"}]})", "parameter 'X'"},
      {R"({"states": [{"name": "A", "loop": "yes"}]})", "state 'A'"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The JSON is printed on failure because the rows carry no name of their own.
    EXPECT_FALSE(AnimatorController::Parse(c.json, "test", &error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n  gave: " << error;
  }
}

TEST(AnimatorController, EveryMachineShippedInTheAssetsLoads) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(FUZZLET_SOURCE_DIR) + "/assets/anim")) {
    if (entry.path().extension() != ".json") continue;
    std::string error;
    EXPECT_TRUE(AnimatorController::Load(entry.path().string(), &error)) << error;
    ++count;
  }
  // Without this an empty folder would pass, since the loop would have checked nothing.
  EXPECT_GE(count, 1);
}

TEST(AnimatorController, AMissingFileIsNamedInTheMessage) {
  std::string error;
  EXPECT_FALSE(AnimatorController::Load("/nonexistent/anim/x.json", &error));
  EXPECT_NE(error.find("/nonexistent/anim/x.json"), std::string::npos);
}

}  // namespace
}  // namespace fz
