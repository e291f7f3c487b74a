/*
 * Converts a played session to lines of JSON and back, and feeds its events to a host. The writing
 * side builds one JSON value per line: a start with everything needed to begin, events tagged with
 * their frame, and an end with the state's hash. Parse reads the whole text, checks each line and
 * refuses the recording at the first bad one, except for a last line that was cut off. Apply then
 * reads the events without checking them again, so it must be given events that passed Parse.
 */
#include "app/SessionRecording.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "app/ScriptHost.h"
#include "platform/DateTime.h"

namespace fz {

namespace {
constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The kinds of event a line may hold, besides "frame".
constexpr const char* kPointerKinds[] = {"down", "move", "up", "scroll"};

// PointOf reads both numbers without checks, so a value has to pass here first. Infinite or NaN
// coordinates are refused.
bool IsPoint(const nlohmann::json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number() &&
         std::isfinite(j[0].get<double>()) && std::isfinite(j[1].get<double>());
}

Vec2 PointOf(const nlohmann::json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// Accepts a single path component only: a slash, "." and ".." could lead to another folder, and a
// zero byte would end the name early in C calls.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// What is wrong with an event line, or empty when it is one.
std::string CheckEvent(const nlohmann::json& e) {
  // Counts the event keys found, so a line with both "down" and "up" reaches 2 and is refused, as
  // is one with none. Keys not looked for here are ignored.
  int kinds = 0;
  for (const char* k : kPointerKinds)
    if (e.contains(k)) {
      ++kinds;
      if (!IsPoint(e[k])) return fmt::format("\"{}\" needs [x, y]", k);
    }
  for (const char* k : {"keydown", "keyup"})
    if (e.contains(k)) {
      ++kinds;
      Key key;
      if (!e[k].is_string() || !Input::KeyFromName(e[k].get<std::string>(), &key)) return fmt::format("\"{}\" names no key", k);
    }
  if (e.contains("clock")) {
    ++kinds;
    if (!e["clock"].is_number() || !std::isfinite(e["clock"].get<double>())) return "\"clock\" needs seconds";
  }
  if (e.contains("pause")) {
    ++kinds;
    if (!e["pause"].is_boolean()) return "\"pause\" needs true or false";
  }
  for (const char* k : {"set", "catalog"})
    if (e.contains(k)) {
      ++kinds;
      if (!e[k].is_string() || !e.contains("value")) return fmt::format("\"{}\" needs a path and a \"value\"", k);
    }
  if (e.contains("randomNext")) {
    ++kinds;
    if (!e["randomNext"].is_number()) return "\"randomNext\" needs a fraction";
  }
  if (kinds != 1) return "an event line holds exactly one event";
  return {};
}
}  // namespace

std::string SessionRecording::Base64(const std::string& bytes) {
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for texts shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The bytes pass through uint8_t because char may be signed; a byte above 127 would otherwise
    // spread ones over the upper bits. "Man" packs to 0x4D616E, whose four groups of six bits give
    // "TWFu".
    uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kBase64[(v >> s) & 63];
  }
  // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==" and
  // "Ma" becomes "TWE=".
  if (size_t left = bytes.size() - i; left > 0) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (left == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += left == 2 ? kBase64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Strict decoding: line breaks, spaces, missing padding and foreign characters all give nullopt.
// An empty text decodes to no bytes, so an empty file survives the round trip.
std::optional<std::string> SessionRecording::FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t v = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      // strchr also finds the terminating zero of the alphabet, so a zero byte must be sorted out
      // beforehand or it would count as index 64.
      const char* at = c ? std::strchr(kBase64, c) : nullptr;
      // Padding counts only in the third or fourth place of the last group; anywhere else "="
      // falls through to the refusal below, being outside the alphabet.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      // A character after padding is refused as well, as in "TQ=A".
      if (!at || pad) return std::nullopt;
      v = (v << 6) | static_cast<uint32_t>(at - kBase64);
    }
    // Each "=" takes one byte off the group: "TQ==" gives 0x4D0000 with two pads, so only the top
    // byte, "M", is kept.
    out += static_cast<char>((v >> 16) & 255);
    if (pad < 2) out += static_cast<char>((v >> 8) & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return out;
}

// Compares part by part as numbers, so "1.10" is newer than "1.9". Absent or non-numeric parts
// count as 0, which makes "1.2" and "1.2.0" equal, and only the first eight parts matter.
bool SessionRecording::NewerVersion(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  for (int part = 0; part < 8; ++part) {
    long long p = 0, q = 0;
    std::string s, t;
    if (std::getline(x, s, '.')) p = std::atoll(s.c_str());
    if (std::getline(y, t, '.')) q = std::atoll(t.c_str());
    if (p != q) return p > q;
  }
  return false;
}

nlohmann::json SessionRecording::StartLine(const SessionStart& start) {
  nlohmann::json files = nlohmann::json::object();
  // File contents may be any bytes, while JSON text must be valid UTF-8, hence the base64.
  for (const auto& [name, bytes] : start.files) files[name] = Base64(bytes);
  return {{"fuzzlet", kMagic},        {"format", start.format},   {"version", start.version},
          {"seed", start.seed},       {"scene", start.scene},     {"ads", start.ads},
          {"clock", start.clock},     {"clockFollowsFrames", start.clockFollowsFrames},
          {"settings", start.settings}, {"files", std::move(files)}};
}

nlohmann::json SessionRecording::InputLine(long long frame, const InputEvent& e) {
  // The double braces matter: a list holding a key and value pair becomes an object, while the two
  // plain numbers below become an array.
  nlohmann::json j = {{"frame", frame}};
  nlohmann::json at = {e.pos.x, e.pos.y};
  switch (e.kind) {
    case InputEvent::Kind::Down: j["down"] = at; break;
    case InputEvent::Kind::Move: j["move"] = at; break;
    case InputEvent::Kind::Up: j["up"] = at; break;
    case InputEvent::Kind::Scroll: j["scroll"] = at; break;
    case InputEvent::Kind::KeyDown: j["keydown"] = Input::KeyName(e.key); break;
    case InputEvent::Kind::KeyUp: j["keyup"] = Input::KeyName(e.key); break;
  }
  return j;
}

nlohmann::json SessionRecording::EndLine(long long frame, const std::string& hash) {
  return {{"frame", frame}, {"end", hash}};
}

std::optional<SessionRecording> SessionRecording::Parse(const std::string& text, const std::string& ourVersion,
                                                        std::string* error) {
  auto fail = [&](std::string why) -> std::optional<SessionRecording> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string::npos) lines.pop_back();
  // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
  // and so fails the next check.
  nlohmann::json head = lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines[0], nullptr, false);
  if (!head.is_object() || head.value("fuzzlet", "") != kMagic)
    return fail("line 1 is not the start of a recorded session");
  SessionRecording r;
  SessionStart& s = r.start_;
  s.version = head.value("version", "");
  // Indexing a missing key of this non-const object inserts null, so one type test covers both an
  // absent and a wrong value. The checks below rely on the same.
  if (!head["format"].is_number_integer()) return fail("line 1: the recording names no format");
  s.format = head["format"].get<int>();
  // Tested before the remaining fields, so that a recording from a newer program gets this advice
  // and not a complaint about a layout unknown here.
  if (s.format > kFormat || NewerVersion(s.version, ourVersion))
    return fail(fmt::format("it was recorded by fuzzlet {} (recording format {}), newer than this fuzzlet {} (format {}): "
                            "replay it with fuzzlet {} or later",
                            s.version, s.format, ourVersion, kFormat, s.version));
  if (!head["seed"].is_number_unsigned() || !head["scene"].is_string() || !head["clock"].is_string() ||
      !head["ads"].is_string() || !head["settings"].is_object() || !head["files"].is_object())
    return fail("line 1: the start needs a seed, a scene, the ads mode, the clock, the settings and the files");
  s.seed = head["seed"].get<uint64_t>();
  s.scene = head["scene"].get<std::string>();
  s.ads = head["ads"].get<std::string>();
  s.clock = head["clock"].get<std::string>();
  s.clockFollowsFrames = head.value("clockFollowsFrames", false);
  s.settings = head["settings"];
  if (!DateTime::Parse(s.clock)) return fail("line 1: the clock '" + s.clock + "' is not a date and time");
  if (s.ads != "demo" && s.ads != "off" && s.ads != "instant") return fail("line 1: the ads mode '" + s.ads + "' is unknown");
  for (auto& [name, bytes] : head["files"].items()) {
    auto decoded = bytes.is_string() ? FromBase64(bytes.get<std::string>()) : std::nullopt;
    if (!PlainName(name) || !decoded) return fail("line 1: the file '" + name + "' is not a plain name with base64 bytes");
    s.files[name] = std::move(*decoded);
  }

  long long last = 0;
  bool ended = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    size_t number = i + 1;
    if (ended) return fail(fmt::format("line {} comes after the end line", number));
    nlohmann::json e = nlohmann::json::parse(lines[i], nullptr, false);
    // Only the very last line may be broken, and the events before it are kept. A broken line
    // further up falls into the refusal below.
    if (e.is_discarded() && i + 1 == lines.size()) {
      // The last line was being written when the run stopped.
      r.cutShort_ = fmt::format("the recording stops at line {} in the middle of an event after frame {}", number, last);
      break;
    }
    if (!e.is_object() || !e["frame"].is_number_integer()) return fail(fmt::format("line {} is not an event with its frame", number));
    long long frame = e["frame"].get<long long>();
    // Frames may repeat, since several events can share one, but must not go back.
    if (frame < last) return fail(fmt::format("line {}: frame {} comes before frame {}", number, frame, last));
    last = frame;
    // Handled ahead of the event check, which would find no event in an end line and refuse it.
    if (e.contains("end")) {
      if (!e["end"].is_string()) return fail(fmt::format("line {}: the end line needs the final state's hash", number));
      r.endFrame_ = frame;
      r.endHash_ = e["end"].get<std::string>();
      ended = true;
      continue;
    }
    if (std::string why = CheckEvent(e); !why.empty()) return fail(fmt::format("line {}: {}", number, why));
    r.events_.push_back({frame, std::move(e)});
  }
  // With a last event at frame 120 the end frame becomes 121; without events it is 0. The hash
  // stays unset, as only an end line brings one.
  if (!ended) {
    // Replays to the last frame reached: the one of the last event, which ran.
    r.endFrame_ = r.events_.empty() ? 0 : r.events_.back().frame + 1;
    // A half-written last line has already set a more exact message, which is kept.
    if (r.cutShort_.empty())
      r.cutShort_ = fmt::format("the recording stops after frame {} without its end line", last);
  }
  return r;
}

// Each checked event holds exactly one kind, so the order of these tests does not matter. Input,
// clock and pause events report success; the others pass on the host's own result and error.
bool SessionRecording::Apply(const SessionEvent& e, ScriptHost& host, std::string* error) {
  const nlohmann::json& j = e.line;
  Input& in = host.input();
  if (j.contains("down")) in.InjectPointerDown(PointOf(j["down"]));
  else if (j.contains("move")) in.InjectPointerMove(PointOf(j["move"]));
  else if (j.contains("up")) in.InjectPointerUp(PointOf(j["up"]));
  else if (j.contains("scroll")) in.InjectScroll(PointOf(j["scroll"]));
  else if (j.contains("keydown") || j.contains("keyup")) {
    bool down = j.contains("keydown");
    Key k = Key::Count;
    // The result is not looked at because the event check has already turned this name into a key
    // once.
    Input::KeyFromName(j[down ? "keydown" : "keyup"].get<std::string>(), &k);
    in.InjectKey(k, down);
  } else if (j.contains("clock")) host.AdvanceClocks(j["clock"].get<double>());
  else if (j.contains("pause")) host.Pause(j["pause"].get<bool>());
  else if (j.contains("set")) return host.SetValue(j["set"].get<std::string>(), j["value"], error);
  else if (j.contains("catalog")) return host.SetCatalog(j["catalog"].get<std::string>(), j["value"], error);
  else if (j.contains("randomNext")) return host.RandomNext(j["randomNext"].get<double>(), error);
  return true;
}

}  // namespace fz
