#include "engine/render/SdlWindow.h"

#include <gtest/gtest.h>

#include "engine/io/SettingsStore.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// The first window is the largest 9:16 the screen's free area holds, room left for the title
// bar; a narrow area makes it as wide as the area instead.
TEST(SdlWindowTest, TheFirstWindowIsTheLargestPortraitThatFits) {
  struct Case { int w, h; Vec2 size; };
  const Case cases[] = {
      {1920, 1080 - 32, {553, 984}},    // a full HD screen under a top panel
      {2560, 1440, {774, 1376}},
      {500, 1600, {500, 888}},          // tall and narrow: the width decides
      {1280, 720, {369, 656}},
  };
  for (const Case& c : cases) {
    Vec2 s = SdlWindow::FitPortrait(c.w, c.h);
    EXPECT_EQ(s, c.size) << c.w << "x" << c.h;
    EXPECT_LE(s.x, c.w);
    EXPECT_LE(s.y, c.h - SdlWindow::kDecorationAllowance);
  }
}

TEST(SdlWindowTest, APlacementIsKeptInTheSettings) {
  test::TempDir dir;
  SettingsStore empty(dir.File("none.json"));
  EXPECT_FALSE(SdlWindow::LoadPlacement(empty));
  SettingsStore s(dir.File("settings.json"));
  s.SetInt("window.x", 100);
  s.SetInt("window.y", 40);
  s.SetInt("window.width", 600);
  s.SetInt("window.height", 1066);
  s.SetInt("window.fullscreen", 1);
  ASSERT_TRUE(s.Flush());
  SettingsStore again(dir.File("settings.json"));
  ASSERT_TRUE(again.Load());
  auto p = SdlWindow::LoadPlacement(again);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 100);
  EXPECT_EQ(p->y, 40);
  EXPECT_EQ(p->width, 600);
  EXPECT_EQ(p->height, 1066);
  EXPECT_TRUE(p->fullscreen);
}

}  // namespace
}  // namespace fz
