#pragma once
// A state machine as designers write it (assets/anim/<name>.json): parameters (triggers
// and bools), states with a length in seconds, looping or not, tracks that drive properties
// of the object or of a child over the state's normalized time, events that call a named
// handler at a normalized time, and transitions on triggers, bools or the exit time.
// Read-only once loaded and shared by every Animator that uses it.
//
//   {"defaultState": "Hidden",
//    "parameters": {"Show": "trigger", "CanEvolve": "bool"},
//    "states": [{"name": "Show", "length": 0.3, "loop": false,
//                "tracks": [{"property": "scale", "keys": [[0, 0.8, "OutQuad"], [1, 1]]},
//                           {"target": "icon", "property": "alpha", "keys": [[0, 0], [1, 1]]}],
//                "events": [{"time": 1, "handler": "OnShown"}]}],
//    "transitions": [{"from": "*", "to": "Show", "trigger": "Show", "duration": 0},
//                    {"from": "Show", "to": "Idle", "exitTime": 1, "bools": {"CanEvolve": false}}]}
//
// Track properties: "scale" (a number or [x, y], times the object's own scale), "position"
// ([x, y] added to its own local position), "rotation" (degrees added to its own), "alpha"
// and "sprite" (through the hooks the UI binds), "active" (0 or 1).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace fz {

class AnimatorController {
 public:
  enum class Property { Scale, Position, Rotation, Alpha, Sprite, Active };
  struct Track {
    int target = 0;  // index into targets(); 0 is the animator's own object
    Property property = Property::Scale;
    AnimationCurve curve;               // numeric properties and active
    std::vector<std::string> sprites;   // sprite names, one per key of curve
  };
  struct Event {
    float time = 0;  // normalized
    std::string handler;
  };
  struct State {
    std::string name;
    float length = 0;  // seconds; 0 plays as finished at once
    bool loop = false;
    float speed = 1;
    std::vector<Track> tracks;
    std::vector<Event> events;
  };
  struct Condition {
    int parameter = 0;
    bool isTrigger = true;
    bool value = true;  // for bools
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds of cross-fade
    bool toSelf = false;  // an any-state transition may restart the state playing
  };
  struct Parameter {
    std::string name;
    bool isTrigger = true;
    bool defaultValue = false;
  };

  // Parses the JSON text; nullptr with a message naming `source` in *error.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view text, const std::string& source,
                                                         std::string* error);
  static std::shared_ptr<const AnimatorController> Load(const std::string& path, std::string* error);

  const std::string& source() const { return source_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  // Child paths the tracks drive; "" (the object itself) is always first.
  const std::vector<std::string>& targets() const { return targets_; }
  int defaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  std::string source_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Parameter> parameters_;
  std::vector<std::string> targets_{""};
  int defaultState_ = 0;
};

}  // namespace fz
