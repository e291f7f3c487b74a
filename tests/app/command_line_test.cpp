#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fz {
namespace {

TEST(CommandLineTest, GoodLinesGiveTheirOptions) {
  std::string err;
  auto o = CommandLine::Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "9", "--frames", "120",
                               "--window", "720x1280", "--scene", "ui-demo", "--ads", "instant"},
                              &err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->seed, 9u);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->windowWidth, 720);
  EXPECT_EQ(o->windowHeight, 1280);
  EXPECT_EQ(o->scene, "ui-demo");
  EXPECT_EQ(o->ads, "instant");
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
}

TEST(CommandLineTest, BadLinesAreRefusedWithAReason) {
  struct Case { std::vector<std::string> args; const char* reason; };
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
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(CommandLine::Parse(c.args, &err));
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace fz
