// The colour changes baked into sprite copies: grey-out and hue change.
#include "engine/render/ImageEffect.h"

#include <gtest/gtest.h>

namespace fz {
namespace {

struct Px {
  uint8_t r, g, b, a;
};

// Treats the four bytes as an image of one pixel and returns the changed copy, leaving the
// caller's p as it was.
Px Apply(ImageEffect e, Px p) {
  uint8_t buf[4] = {p.r, p.g, p.b, p.a};
  e.Apply(buf, 1, 1, 4);
  return {buf[0], buf[1], buf[2], buf[3]};
}

TEST(ImageEffect, ChangesColoursAndLeavesAlphaAlone) {
  // The effect's values are, in order, grey, hue turn in degrees, saturation and brightness. Those
  // left out keep their defaults, which the identity case shows to change nothing.
  struct Case {
    const char* what;
    ImageEffect effect;
    Px in, want;
  } cases[] = {
      {"identity", {}, {200, 100, 50, 128}, {200, 100, 50, 128}},
      {"full grey makes the channels equal", {1}, {255, 0, 0, 200}, {76, 76, 76, 200}},
      {"half grey", {0.5f}, {255, 0, 0, 255}, {166, 38, 38, 255}},
      {"hue +120 turns red to green", {0, 120}, {255, 0, 0, 255}, {0, 255, 0, 255}},
      {"hue -120 turns red to blue", {0, -120}, {255, 0, 0, 77}, {0, 0, 255, 77}},
      {"no saturation is the value grey", {0, 0, 0}, {255, 0, 0, 255}, {255, 255, 255, 255}},
      {"half brightness", {0, 0, 1, 0.5f}, {200, 100, 50, 255}, {100, 50, 25, 255}},
  };
  for (auto& c : cases) {
    Px out = Apply(c.effect, c.in);
    // Colours may be off by 1 for rounding: half grey of red 255 lies between 255 and 76, at
    // 165.5. Alpha has to match exactly.
    EXPECT_NEAR(out.r, c.want.r, 1) << c.what;
    EXPECT_NEAR(out.g, c.want.g, 1) << c.what;
    EXPECT_NEAR(out.b, c.want.b, 1) << c.what;
    EXPECT_EQ(out.a, c.want.a) << c.what;
  }
}

}  // namespace
}  // namespace fz
