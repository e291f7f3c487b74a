/*
 * Turns JSON text into a read-only state machine, or into one error message saying where the text
 * is wrong. Parse reads parameters, then states, the default state and transitions; the order
 * matters because names become indices through FindParameter and FindState, which see only what
 * has already been stored. ReadTrack also adds to the target list that the tracks of every state
 * share. The helpers report bad input by throwing Bad through Fail, and Parse catches it, adds the
 * source and the element being read, and drops the half-built machine.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace fz {

namespace {

using nlohmann::json;

// Parse failures carry their message up to Parse, which reports it with the file's name.
struct Bad {
  std::string what;
};

// Being noreturn lets ReadValue end in a call to it without returning a value.
[[noreturn]] void Fail(std::string what) { throw Bad{std::move(what)}; }

float Number(const json& j, const char* what) {
  if (!j.is_number()) Fail(fmt::format("{} must be a number", what));
  return j.get<float>();
}

// Matches the exact, case-sensitive name; *out is left untouched when it returns false.
bool ReadProperty(const std::string& name, AnimatorController::Property* out) {
  using P = AnimatorController::Property;
  static const std::pair<const char*, P> kNames[] = {{"scale", P::Scale},   {"position", P::Position},
                                                     {"rotation", P::Rotation}, {"alpha", P::Alpha},
                                                     {"sprite", P::Sprite}, {"active", P::Active}};
  for (auto& [n, p] : kNames)
    if (name == n) {
      *out = p;
      return true;
    }
  return false;
}

// Packs each numeric kind of value into a Vec2: a scale of 0.8 becomes {0.8, 0.8}, a rotation of
// 90 becomes {90, 0}, and true for "active" becomes {1, 0}. A single number is refused for a
// position, and a pair for anything but scale and position.
Vec2 ReadValue(const json& v, AnimatorController::Property property) {
  using P = AnimatorController::Property;
  if (v.is_boolean() && property == P::Active) return {v.get<bool>() ? 1.0f : 0.0f, 0};
  if (v.is_number() && property != P::Position) {
    float f = v.get<float>();
    return property == P::Scale ? Vec2{f, f} : Vec2{f, 0};
  }
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
      (property == P::Scale || property == P::Position))
    return {v[0].get<float>(), v[1].get<float>()};
  Fail(property == P::Position ? "a position key needs [x, y]" : "a key value must be a number (scale may be [x, y])");
}

AnimatorController::Track ReadTrack(const json& j, std::vector<std::string>& targets) {
  using P = AnimatorController::Property;
  AnimatorController::Track track;
  if (!j.is_object()) Fail("must be an object");
  std::string property = j.value("property", "");
  if (!ReadProperty(property, &track.property)) Fail(fmt::format("unknown property '{}'", property));
  std::string target = j.value("target", "");
  auto it = std::find(targets.begin(), targets.end(), target);
  // The index is taken before push_back, which may invalidate the iterator. For a new name it
  // equals the old size, the slot the name is about to fill: with only "" listed, "icon" gets 1. A
  // track without a target finds "" at 0.
  track.target = static_cast<int>(it - targets.begin());
  if (it == targets.end()) targets.push_back(target);
  // A missing list becomes a null value, which fails the array test below; the const reference
  // keeps that temporary alive.
  const json& keys = j.contains("keys") ? j["keys"] : json();
  if (!keys.is_array() || keys.empty()) Fail("needs a non-empty \"keys\" list");
  // Starts below every permitted time, so a first key at 0 passes the order check. Two keys may
  // share a time, since only a smaller one is refused.
  float last = -1;
  for (const json& k : keys) {
    // [time, value] or [time, value, "Ease"]
    if (!k.is_array() || k.size() < 2 || k.size() > 3) Fail("a key is [time, value] or [time, value, \"Ease\"]");
    AnimationCurve::Key key;
    key.time = Number(k[0], "a key's time");
    if (key.time < 0 || key.time > 1) Fail("key times are normalized, 0 to 1");
    if (key.time < last) Fail("keys must be in time order");
    last = key.time;
    // A sprite key leaves key.value at its default and stores its name separately. Each key adds
    // one name and one curve key, so the same index serves both lists.
    if (track.property == P::Sprite) {
      if (!k[1].is_string()) Fail("a sprite key's value is a sprite name");
      track.sprites.push_back(k[1].get<std::string>());
    } else {
      key.value = ReadValue(k[1], track.property);
    }
    if (k.size() == 3) {
      if (!k[2].is_string() || !Easing::FromName(k[2].get<std::string>(), &key.ease))
        Fail(fmt::format("unknown ease {}", k[2].dump()));
    }
    track.curve.Add(key);
  }
  return track;
}

}  // namespace

// Returns -1 when nothing matches. Parse also calls it while the list is still growing, to detect
// repeated names.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Returns a machine only when the whole text is valid. The error pointer may be null, in which
// case the reason is lost but the result is still nullptr.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& source,
                                                                    std::string* error) {
  json root;
  std::string why;
  if (!Json::Parse(text, root, &why)) {
    if (error) *error = fmt::format("{}: {}", source, why);
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->source_ = source;
  std::string where;
  try {
    if (!root.is_object()) Fail("the file must hold one object");
    if (root.contains("parameters")) {
      const json& params = root["parameters"];
      if (!params.is_object()) Fail("\"parameters\" maps names to \"trigger\" or \"bool\"");
      for (auto& [name, kind] : params.items()) {
        where = fmt::format("parameter '{}'", name);
        // Starts as a trigger, so the "trigger" kind needs no branch of its own. "bool" and
        // "false" both give a bool that starts false, "true" one that starts true. These are JSON
        // strings: an unquoted true matches none of them and is rejected.
        Parameter p{name, true, false};
        if (kind == "bool" || kind == "true" || kind == "false") {
          p.isTrigger = false;
          p.defaultValue = kind == "true";
        } else if (kind != "trigger") {
          Fail("a parameter is \"trigger\" or \"bool\"");
        }
        c->parameters_.push_back(p);
      }
    }
    where.clear();
    const json& states = root.contains("states") ? root["states"] : json();
    if (!states.is_array() || states.empty()) Fail("needs a non-empty \"states\" list");
    for (const json& s : states) {
      State st;
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) Fail("every state needs a \"name\"");
      st.name = s["name"].get<std::string>();
      where = fmt::format("state '{}'", st.name);
      // Checked before the state is stored, so it can only match an earlier one. Unique names keep
      // lookups by name unambiguous.
      if (c->FindState(st.name) >= 0) Fail("the name is used twice");
      st.length = s.contains("length") ? Number(s["length"], "\"length\"") : 0;
      if (st.length < 0) Fail("\"length\" cannot be negative");
      st.loop = s.value("loop", false);
      st.speed = s.contains("speed") ? Number(s["speed"], "\"speed\"") : 1;
      if (s.contains("tracks")) {
        if (!s["tracks"].is_array()) Fail("\"tracks\" must be a list");
        int n = 0;
        for (const json& t : s["tracks"]) {
          ++n;
          // Caught here only to add the track's number, counted from 1. Fail throws again to the
          // outer handler, which yields for example "a.json: state 'Show': track 2: keys must be
          // in time order".
          try {
            st.tracks.push_back(ReadTrack(t, c->targets_));
          } catch (Bad& b) {
            Fail(fmt::format("track {}: {}", n, b.what));
          }
        }
      }
      if (s.contains("events")) {
        if (!s["events"].is_array()) Fail("\"events\" must be a list");
        for (const json& e : s["events"]) {
          if (!e.is_object() || !e.contains("handler") || !e["handler"].is_string())
            Fail("an event needs a \"handler\" name");
          Event ev{e.contains("time") ? Number(e["time"], "an event's time") : 0, e["handler"].get<std::string>()};
          if (ev.time < 0 || ev.time > 1) Fail("event times are normalized, 0 to 1");
          st.events.push_back(ev);
        }
      }
      // Events may be listed in any order in the text. The stable sort puts them in time order and
      // keeps those with equal times in the order they were written.
      std::stable_sort(st.events.begin(), st.events.end(),
                       [](const Event& a, const Event& b) { return a.time < b.time; });
      c->states_.push_back(std::move(st));
    }
    where.clear();
    // Looked up after all states are stored, so it may name any of them. Without it the index
    // stays 0, the first state, which exists because an empty list was refused.
    if (root.contains("defaultState")) {
      if (!root["defaultState"].is_string()) Fail("\"defaultState\" is a state name");
      c->defaultState_ = c->FindState(root["defaultState"].get<std::string>());
      if (c->defaultState_ < 0) Fail(fmt::format("no state '{}' for \"defaultState\"", root["defaultState"].get<std::string>()));
    }
    if (root.contains("transitions")) {
      if (!root["transitions"].is_array()) Fail("\"transitions\" must be a list");
      int n = 0;
      for (const json& t : root["transitions"]) {
        where = fmt::format("transition {}", ++n);
        if (!t.is_object()) Fail("must be an object");
        Transition tr;
        std::string from = t.value("from", "*");
        std::string to = t.value("to", "");
        // -1 stands for any state but is also what FindState returns for an unknown name, so the
        // next line tests the text as well. Leaving out "from" means the same as "*".
        tr.from = from == "*" ? -1 : c->FindState(from);
        if (from != "*" && tr.from < 0) Fail(fmt::format("no state '{}'", from));
        tr.to = c->FindState(to);
        if (tr.to < 0) Fail(fmt::format("no state '{}'", to));
        if (t.contains("trigger")) {
          std::string name = t.value("trigger", "");
          int p = c->FindParameter(name);
          // The kind is checked along with the name, so a trigger condition can't point at a bool;
          // the "bools" loop makes the opposite check.
          if (p < 0 || !c->parameters_[static_cast<size_t>(p)].isTrigger) Fail(fmt::format("no trigger '{}'", name));
          tr.conditions.push_back({p, true, true});
        }
        if (t.contains("bools")) {
          if (!t["bools"].is_object()) Fail("\"bools\" maps bool names to true or false");
          for (auto& [name, value] : t["bools"].items()) {
            int p = c->FindParameter(name);
            if (p < 0 || c->parameters_[static_cast<size_t>(p)].isTrigger || !value.is_boolean())
              Fail(fmt::format("no bool '{}' (or its value is not true or false)", name));
            tr.conditions.push_back({p, false, value.get<bool>()});
          }
        }
        if (t.contains("exitTime")) {
          tr.hasExitTime = true;
          // Unlike key and event times this isn't limited to 0..1: a looping state counts on past
          // 1, so an exit time of 2.5 can be reached.
          tr.exitTime = Number(t["exitTime"], "\"exitTime\"");
        }
        // With neither a condition nor an exit time, nothing would say when to leave the state.
        // From any state an exit time alone isn't enough either, which the next check enforces.
        if (tr.conditions.empty() && !tr.hasExitTime) Fail("needs a trigger, a bool or an exit time");
        if (tr.from < 0 && tr.conditions.empty()) Fail("a transition from any state needs a trigger or a bool");
        tr.duration = t.contains("duration") ? Number(t["duration"], "\"duration\"") : 0;
        if (tr.duration < 0) Fail("\"duration\" cannot be negative");
        tr.toSelf = t.value("toSelf", false);
        c->transitions_.push_back(std::move(tr));
      }
    }
  } catch (Bad& b) {
    if (error) *error = where.empty() ? fmt::format("{}: {}", source, b.what) : fmt::format("{}: {}: {}", source, where, b.what);
    return nullptr;
  } catch (json::exception& e) {
    // Wrong kinds of value where value() expects another ("loop": "yes").
    if (error) *error = fmt::format("{}: {}{}{}", source, where, where.empty() ? "" : ": ", e.what());
    return nullptr;
  }
  return c;
}

// The path doubles as the source name, so parse errors begin with it.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path, std::string* error) {
  auto text = Files::Read(path);
  if (!text) {
    if (error) *error = fmt::format("{}: cannot be read", path);
    return nullptr;
  }
  return Parse(*text, path, error);
}

}  // namespace fz
