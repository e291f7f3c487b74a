/*
 * Checks how the game's command line becomes options, or a refusal with a reason. Parse turns a
 * list of words into an optional result and fills the error text when it refuses. ApplyScriptArgs
 * then runs on that result and adds the options a script carries, yielding to what the command
 * line already set, so it has to come second. The last test walks through the scripting help text
 * and feeds its examples to the script parser, which ties the help, the parser and the README
 * together.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/Script.h"
#include "engine/io/Files.h"

namespace fz {
namespace {

TEST(CommandLineTest, GoodLinesGiveTheirOptions) {
  std::string err;
  auto o = CommandLine::Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "9", "--frames", "120",
                               "--window", "720x1280", "--scene", "ui-demo", "--ads", "instant"},
                              &err);
  // The optional is empty after a refusal, so the test stops here before reading through it.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->seed, 9u);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->windowWidth, 720);
  EXPECT_EQ(o->windowHeight, 1280);
  EXPECT_EQ(o->scene, "ui-demo");
  EXPECT_EQ(o->ads, "instant");
  // An empty line is valid and gives the defaults, among them a 540 by 960 window.
  auto d = CommandLine::Parse({}, &err);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->headless);
  EXPECT_EQ(d->windowWidth, 540);
  EXPECT_EQ(d->windowHeight, 960);
  EXPECT_FALSE(d->verbose || d->quiet || d->man);
  auto v = CommandLine::Parse({"--verbose", "--man"}, &err);
  ASSERT_TRUE(v) << err;
  EXPECT_TRUE(v->verbose && v->man);
  EXPECT_TRUE(CommandLine::Parse({"--quiet"}, &err)->quiet);
  auto bot = CommandLine::Parse({"--bot", "--bot-minutes", "2.5", "--bot-log", "t.jsonl", "--record", "s.fzr"}, &err);
  ASSERT_TRUE(bot) << err;
  EXPECT_TRUE(bot->bot);
  EXPECT_DOUBLE_EQ(bot->botMinutes, 2.5);
  EXPECT_EQ(bot->botLog, "t.jsonl");
  EXPECT_EQ(bot->record, "s.fzr");
  EXPECT_EQ(CommandLine::Parse({"--replay", "s.fzr"}, &err)->replay, "s.fzr");
  // The clock is written as the game writes its times.
  auto clock = CommandLine::Parse({"--headless", "--clock", "2026-01-05T08:07:06", "--catalog-override", "o.json"}, &err);
  ASSERT_TRUE(clock) << err;
  EXPECT_EQ(clock->clock, "01/05/2026 08:07:06");
  EXPECT_EQ(clock->catalogOverride, "o.json");
}

TEST(CommandLineTest, BadLinesAreRefusedWithAReason) {
  struct Case { std::vector<std::string> args; const char* reason; };
  // Some rows fail on the value alone: "12x" has text after the number, and 2026-02-30 has the
  // right form but is no real date. Others fail on the combination: --bot-minutes without --bot,
  // --clock without --headless, or --replay beside an option that would alter the recorded run.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs"},
      {{"--frames", "-3"}, "--frames needs"},
      {{"--frames", "12x"}, "--frames needs"},
      {{"--seed", "abc"}, "--seed needs"},
      {{"--window", "10x10"}, "--window needs"},
      {{"--window", "540"}, "--window needs"},
      {{"--data-dir", "--headless"}, "--data-dir needs"},
      {{"--ads", "loud"}, "--ads needs"},
      {{"--verbose", "--quiet"}, "contradict"},
      {{"--bot", "--bot-minutes", "0"}, "--bot-minutes needs"},
      {{"--bot", "--bot-minutes", "ten"}, "--bot-minutes needs"},
      {{"--bot-minutes", "5"}, "go with --bot"},
      {{"--bot-log", "t.jsonl"}, "go with --bot"},
      {{"--bot", "--script", "a.fzs"}, "choose one"},
      {{"--replay", "s.fzr", "--bot"}, "takes no --bot"},
      {{"--replay", "s.fzr", "--record", "t.fzr"}, "takes no --bot"},
      {{"--replay", "s.fzr", "--data-dir", "/tmp/d"}, "temporary directory"},
      {{"--record"}, "--record needs"},
      {{"--headless", "--clock", "2026-13-01T09:00:00"}, "--clock needs a time as YYYY-MM-DDTHH:MM:SS"},
      {{"--headless", "--clock", "2026-02-30T09:00:00"}, "--clock needs"},
      {{"--headless", "--clock", "01/05/2026 09:00:00"}, "--clock needs"},
      {{"--headless", "--clock", "2026-01-05T09:00:00Z"}, "--clock needs"},
      {{"--clock", "2026-01-05T09:00:00"}, "add --headless"},
      {{"--catalog-override"}, "--catalog-override needs a file name"},
      {{"--replay", "s.fzr", "--catalog-override", "o.json"}, "takes no --clock or --catalog-override"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that each case has to produce its own message.
    std::string err;
    EXPECT_FALSE(CommandLine::Parse(c.args, &err));
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST(CommandLineTest, AScriptsArgsFillOnlyWhatTheCommandLineLeftOut) {
  // The words of the command line and of the script, then the values expected once both are
  // applied.
  struct Case {
    std::vector<std::string> line, script;
    const char* scene;
    const char* ads;
    uint64_t seed;
    const char* error;  // empty when accepted
  };
  // In the second row both sides set all three options and the command line wins; in the third it
  // gives only the seed, so the script's --ads still applies. Rows with an error text go no
  // further than the message, so their scene, ads and seed are not compared.
  const Case cases[] = {
      {{}, {"--scene", "PlayScreen", "--ads", "off", "--seed", "7"}, "PlayScreen", "off", 7, ""},
      {{"--scene", "Story", "--ads", "instant", "--seed", "3"}, {"--scene", "PlayScreen", "--ads", "off", "--seed", "7"},
       "Story", "instant", 3, ""},
      {{"--seed", "3"}, {"--ads", "off"}, "", "off", 3, ""},
      {{}, {"--frames", "10"}, "", "demo", 20261223, "'# args:' takes only --scene, --ads and --seed, not --frames"},
      {{}, {"--ads", "loud"}, "", "demo", 20261223, "'# args:' --ads needs"},
      {{}, {"stray"}, "", "demo", 20261223, "'# args:' unknown option 'stray'"},
  };
  for (const Case& c : cases) {
    std::string err;
    auto o = CommandLine::Parse(c.line, &err);
    ASSERT_TRUE(o) << err;
    bool ok = CommandLine::ApplyScriptArgs(&*o, c.script, &err);
    // An empty error text in the table means the arguments must be accepted.
    EXPECT_EQ(ok, std::string(c.error).empty()) << err;
    if (!ok) {
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
      continue;
    }
    // The scene is optional and has no default, so an empty string in the table stands for none
    // given.
    EXPECT_EQ(o->scene.value_or(""), c.scene);
    EXPECT_EQ(o->ads, c.ads);
    EXPECT_EQ(o->seed, c.seed);
  }
}

// Every example --help gives is a line the parser takes, and the README names every command
// and state key it lists.
TEST(CommandLineTest, TheScriptHelpsExamplesParseAndTheReadmeListsThemAll) {
  std::string help = CommandLine::ScriptHelp();
  auto readme = Files::Read(FUZZLET_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme);
  std::istringstream in(help);
  std::string line, section;
  int examples = 0;
  while (std::getline(in, line)) {
    // A line not indented by two spaces is a heading, and it decides how the entries below it are
    // read.
    if (line.rfind("  ", 0) != 0) {
      section = line;
      continue;
    }
    // Entries start at column 2 to 4, so text that begins further right continues the one above. A
    // line of spaces alone is skipped too, since npos is greater than 4.
    if (line.find_first_not_of(' ') > 4) continue;  // a description's second line
    std::string body = line.substr(2);
    std::string name = body.substr(0, body.find(' '));
    // A state key's line holds the name, then the example, so the name and the spaces after it are
    // cut off. A command's line is itself the example and stays whole.
    if (section.rfind("State keys", 0) == 0) {
      EXPECT_NE(readme->find("`" + name + "`"), std::string::npos) << "README misses the key " << name;
      body = body.substr(body.find_first_not_of(' ', name.size()));
    } else if (section.rfind("Commands", 0) == 0) {
      EXPECT_NE(readme->find("`" + name + "`"), std::string::npos) << "README misses the command " << name;
    }
    // Three spaces in a row end the example: "a b   c" gives "a b". Without them find returns npos
    // and the whole body is taken, so an example in the help may not contain such a gap itself.
    std::string example = body.substr(0, body.find("   "));
    std::string err;
    EXPECT_TRUE(Script::Parse(example, &err)) << example << ": " << err;
    ++examples;
  }
  // If the help's layout changed and each line were skipped, the loop would check nothing and
  // still pass; this count catches that.
  EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace fz
