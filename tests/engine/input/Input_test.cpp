// The primary pointer and the keys as a frame sees them, from injected events.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

// Injected events show in the getters once a frame has been stepped, so each test injects first
// and then calls Frame. The members must stay in this order: the engine is built on the clock, and
// the input reference is fetched from the engine.
class InputTest : public ::testing::Test {
 protected:
  void Frame() { engine_.Step(1.0 / 60); }
  ManualTimeSource clock_;
  Engine engine_{clock_};
  Input& input_ = engine_.Service<Input>();
};

TEST_F(InputTest, DownHeldAndUpLastOneFrameEach) {
  struct Step {
    const char* inject;  // d = down, m = move, u = up, - = nothing
    bool down, held, up;
  } steps[] = {{"d", true, true, false},  {"-", false, true, false},  {"m", false, true, false},
               {"u", false, false, true}, {"-", false, false, false}, {"du", true, false, true}};
  // Each row is one frame, and rows build on each other: the pointer pressed in the first is still
  // held in the second. In the last row press and release fall into the same frame, so both edges
  // are reported although the pointer is not held at its end.
  for (auto& s : steps) {
    for (const char* c = s.inject; *c; ++c) {
      if (*c == 'd') input_.InjectPointerDown({100, 200});
      if (*c == 'm') input_.InjectPointerMove({150, 250});
      if (*c == 'u') input_.InjectPointerUp({160, 260});
    }
    Frame();
    EXPECT_EQ(input_.GetPointerDown(), s.down) << s.inject;
    EXPECT_EQ(input_.GetPointer(), s.held) << s.inject;
    EXPECT_EQ(input_.GetPointerUp(), s.up) << s.inject;
  }
  EXPECT_EQ(input_.pointerPosition(), (Vec2{160, 260}));
}

TEST_F(InputTest, EscapeIsTheBackKeyAndKeysByName) {
  input_.InjectKey(Key::Escape, true);
  Frame();
  EXPECT_TRUE(input_.GetKeyDown(Key::Escape));
  EXPECT_TRUE(input_.GetKey(Key::Escape));
  // The key is still pressed but no new event came, so only the held state remains.
  Frame();
  EXPECT_FALSE(input_.GetKeyDown(Key::Escape));
  EXPECT_TRUE(input_.GetKey(Key::Escape));
  input_.InjectKey(Key::Escape, false);
  Frame();
  EXPECT_TRUE(input_.GetKeyUp(Key::Escape));
  EXPECT_FALSE(input_.GetKey(Key::Escape));
  Key k;
  EXPECT_TRUE(Input::KeyFromName("Escape", &k));
  EXPECT_EQ(k, Key::Escape);
  EXPECT_FALSE(Input::KeyFromName("Esc", &k));
}

TEST_F(InputTest, WithoutACameraThePointerWorldPositionUsesTheDefaultView) {
  input_.InjectPointerDown({540, 960});
  Frame();
  EXPECT_EQ(input_.pointerWorldPosition(), (Vec2{0, 0}));
  // 468.75 pixels right of the centre are 5 units, that is 93.75 pixels a unit. Pixel y 0 is the
  // top edge, 960 / 93.75 = 10.24 units above the centre, so y changes sign on the way.
  input_.InjectPointerMove({540 + 468.75f, 0});
  Frame();
  EXPECT_NEAR(input_.pointerWorldPosition().x, 5, 1e-4f);
  EXPECT_NEAR(input_.pointerWorldPosition().y, 10.24f, 1e-4f);
}

}  // namespace
}  // namespace fz
