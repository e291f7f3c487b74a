// The reference canvas fitted into windows of other shapes: bars on the long sides, and window
// pixels mapped back to the right reference pixel.
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace fz {
namespace {

struct Case {
  const char* what;
  int w, h;
  Vec2 window;  // a window pixel
  Vec2 ref;     // the reference pixel under it
};

TEST(Letterbox, MapsAWindowPixelToTheReferencePixelUnderIt) {
  const Case cases[] = {
      {"exact 9:16 at half size", 540, 960, {270, 480}, {540, 960}},
      {"wide window: bars left and right", 1920, 1080, {960, 540}, {540, 960}},
      {"wide window: left edge of the canvas", 1920, 1080, {960 - 303.75f, 0}, {0, 0}},
      {"wide window: in the left bar", 1920, 1080, {100, 540}, {(100 - 656.25f) / 0.5625f, 960}},
      {"tall window: bars top and bottom", 1080, 2400, {540, 1200}, {540, 960}},
      {"tall window: top of the canvas", 1080, 2400, {0, 240}, {0, 0}},
      {"tall window: bottom right of the canvas", 1080, 2400, {1080, 2160}, {1080, 1920}},
  };
  for (const Case& c : cases) {
    Letterbox lb = Letterbox::Fit(c.w, c.h);
    Vec2 r = lb.WindowToReference(c.window);
    EXPECT_NEAR(r.x, c.ref.x, 0.01f) << c.what;
    EXPECT_NEAR(r.y, c.ref.y, 0.01f) << c.what;
    Vec2 back = lb.ReferenceToWindow(r);
    EXPECT_NEAR(back.x, c.window.x, 0.01f) << c.what;
    EXPECT_NEAR(back.y, c.window.y, 0.01f) << c.what;
  }
}

TEST(Letterbox, KeepsNineBySixteenCentred) {
  Letterbox wide = Letterbox::Fit(1920, 1080);
  EXPECT_FLOAT_EQ(wide.viewport.h, 1080);
  EXPECT_FLOAT_EQ(wide.viewport.w, 607.5f);
  EXPECT_FLOAT_EQ(wide.viewport.x, (1920 - 607.5f) / 2);
  Letterbox tall = Letterbox::Fit(1080, 2400);
  EXPECT_FLOAT_EQ(tall.viewport.w, 1080);
  EXPECT_FLOAT_EQ(tall.viewport.y, 240);
}

}  // namespace
}  // namespace fz
