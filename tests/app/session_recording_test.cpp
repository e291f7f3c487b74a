// Reading recorded sessions: a whole one gives its start, events and end; one cut short (a
// run that stopped while writing) is read up to where it stops and says so; anything else
// is refused naming the line, and a recording from a newer game is refused before anything
// runs.
#include "app/SessionRecording.h"

#include <gtest/gtest.h>

#include <string>

namespace fz {
namespace {

std::string Start(const std::string& version = "0.1.0", int format = 1) {
  SessionStart s;
  s.format = format;
  s.version = version;
  s.seed = 7;
  s.scene = "PlayScreen";
  s.ads = "off";
  s.clock = "01/02/2026 10:00:00";
  s.clockFollowsFrames = true;
  s.settings = {{"muted", 1}};
  // Bytes of every value, as a scrambled save has them.
  std::string bytes;
  // Zero bytes, newlines and quotes are among these, none of which may break the one-line JSON
  // form.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  s.files["PlayerInfo.dat"] = bytes;
  return SessionRecording::StartLine(s).dump() + "\n";
}

TEST(SessionRecordingTest, AWholeRecordingGivesItsStartEventsAndEnd) {
  std::string text = Start();
  // 540.25 has an exact binary form, so a difference after reading would come from the recording
  // and not from rounding.
  text += SessionRecording::InputLine(3, {InputEvent::Kind::Down, {540.25f, 900}, Key::Count}).dump() + "\n";
  text += SessionRecording::InputLine(4, {InputEvent::Kind::Up, {540.25f, 900}, Key::Count}).dump() + "\n";
  text += SessionRecording::InputLine(4, {InputEvent::Kind::KeyDown, {}, Key::Escape}).dump() + "\n";
  // Written by hand, these are the clock and set events. They share frame 9, as two events above
  // share frame 4: frames may repeat but not go back.
  text += R"({"frame": 9, "clock": 3600})" "\n" R"({"frame": 9, "set": "data.gold", "value": 5})" "\n";
  text += SessionRecording::EndLine(12, "00ff00ff00ff00ff").dump() + "\n";
  std::string error;
  auto r = SessionRecording::Parse(text, "0.1.0", &error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->start().seed, 7u);
  EXPECT_EQ(r->start().scene, "PlayScreen");
  EXPECT_EQ(r->start().ads, "off");
  EXPECT_TRUE(r->start().clockFollowsFrames);
  EXPECT_EQ(r->start().settings["muted"], 1);
  ASSERT_EQ(r->start().files.count("PlayerInfo.dat"), 1u);
  EXPECT_EQ(r->start().files.at("PlayerInfo.dat").size(), 256u);
  // The cast matters where char is signed, since byte 255 would otherwise compare as -1.
  EXPECT_EQ(static_cast<unsigned char>(r->start().files.at("PlayerInfo.dat")[255]), 255);
  // The end line is not among the events.
  ASSERT_EQ(r->events().size(), 5u);
  EXPECT_EQ(r->events()[0].frame, 3);
  EXPECT_FLOAT_EQ(r->events()[0].line["down"][0].get<float>(), 540.25f);
  EXPECT_EQ(r->events()[2].line["keydown"], "Escape");
  // Taken from the end line, not from the last event, which is at frame 9.
  EXPECT_EQ(r->endFrame(), 12);
  EXPECT_EQ(r->endHash(), "00ff00ff00ff00ff");
  EXPECT_TRUE(r->cutShort().empty());
}

// With no end line, the end frame is one past the last whole event: 6 gives 7. The torn line names
// frame 9, but it is dropped and does not count.
TEST(SessionRecordingTest, ARecordingCutShortIsReadUpToWhereItStopsAndNamesTheFrame) {
  std::string events = R"({"frame": 5, "down": [1, 2]})" "\n" R"({"frame": 6, "up": [1, 2]})" "\n";
  struct Case {
    std::string tail;
    const char* says;
    long long frames;
  };
  const Case cases[] = {
      {"", "stops after frame 6 without its end line", 7},
      {R"({"frame": 9, "do)", "stops at line 4 in the middle of an event after frame 6", 7},
  };
  for (const Case& c : cases) {
    std::string error;
    auto r = SessionRecording::Parse(Start() + events + c.tail, "0.1.0", &error);
    // A torn recording is still a result, not an error; what is wrong with it is told by cutShort.
    ASSERT_TRUE(r) << error;
    EXPECT_NE(r->cutShort().find(c.says), std::string::npos) << r->cutShort();
    EXPECT_EQ(r->endFrame(), c.frames);
    EXPECT_EQ(r->events().size(), 2u);
  }
}

// Rows with a malformed event close with a valid end line, so the bad line is not the last one and
// cannot pass for a recording cut short.
TEST(SessionRecordingTest, BadRecordingsAreRefusedNamingTheLine) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "line 1 is not the start of a recorded session"},
      {"{\"fuzzlet\": \"something else\"}\n", "line 1 is not the start"},
      {Start("0.9.0"), "recorded by fuzzlet 0.9.0 (recording format 1), newer than this fuzzlet 0.1.0"},
      {Start("0.1.0", 2), "recording format 2), newer than this fuzzlet 0.1.0 (format 1): replay it with fuzzlet"},
      {R"({"fuzzlet": "fuzzlet session", "format": 1, "version": "0.1.0", "seed": 1})" "\n", "line 1: the start needs"},
      {Start() + R"({"frame": 2, "down": [1]})" "\n{\"frame\": 3, \"end\": \"x\"}\n", "line 2: \"down\" needs [x, y]"},
      {Start() + R"({"frame": 2, "keydown": "Tab"})" "\n{\"frame\": 3, \"end\": \"x\"}\n", "line 2: \"keydown\" names no key"},
      {Start() + R"({"frame": 2, "down": [1, 2], "up": [1, 2]})" "\n{\"frame\": 3, \"end\": \"x\"}\n", "exactly one event"},
      {Start() + R"({"frame": 5, "up": [1, 2]})" "\n" R"({"frame": 4, "up": [1, 2]})" "\n",
       "line 3: frame 4 comes before frame 5"},
      {Start() + R"({"down": [1, 2]})" "\n{\"frame\": 3, \"end\": \"x\"}\n", "line 2 is not an event with its frame"},
      {Start() + "{\"frame\": 3, \"end\": \"x\"}\n" R"({"frame": 4, "up": [1, 2]})" "\n", "line 3 comes after the end line"},
      {Start() + "not json\n{\"frame\": 3, \"end\": \"x\"}\n", "line 2 is not an event"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SessionRecording::Parse(c.text, "0.1.0", &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Parts compare as numbers, so 0.10.0 is newer than 0.9.0, which a comparison as text would turn
// round. Missing parts count as 0: 1.0 is not newer than 1.0.0, but 1.0.1 is newer than 1.0.
TEST(SessionRecordingTest, VersionsCompareByTheirNumbers) {
  struct Case {
    const char *a, *b;
    bool newer;
  };
  const Case cases[] = {{"0.2.0", "0.1.9", true}, {"0.10.0", "0.9.0", true}, {"1.0", "1.0.0", false},
                        {"1.0.1", "1.0", true},   {"0.1.0", "0.1.0", false}, {"0.1.0", "0.2", false}};
  for (const Case& c : cases) EXPECT_EQ(SessionRecording::NewerVersion(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

TEST(SessionRecordingTest, FilesOfEveryLengthSurviveTheirText) {
  // Lengths 0 to 3 cover each case of Base64 padding: one byte needs two = signs, two bytes need
  // one, three need none. The last text gives its length because it starts with a zero byte, where
  // a plain C string would end.
  for (std::string bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"), std::string("\0\xff\x10", 3)}) {
    auto back = SessionRecording::FromBase64(SessionRecording::Base64(bytes));
    // An empty file must come back as an empty text, not as a failure.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
  }
  // Refused in turn: a length that is not a multiple of four, padding before the end, a single
  // character that holds too few bits for a byte, and characters outside the alphabet.
  for (const char* bad : {"abc", "ab=c", "a===", "@@@@"}) EXPECT_FALSE(SessionRecording::FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace fz
