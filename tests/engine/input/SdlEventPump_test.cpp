// The window's events as the game sees them, pushed into SDL's own queue (no window needed):
// a lost focus or a minimize pauses the game and coming back resumes it, F11 and Alt+Enter
// switch fullscreen instead of reaching the game, M is a key, the pointer goes through the
// letterbox.
#include "engine/input/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"

namespace fz {
namespace {

class PauseRecorder : public Component {
 public:
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
  std::vector<bool> seen;
};

class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    recorder_ = engine_.CreateGameObject("recorder")->AddComponent<PauseRecorder>();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  void KeyPress(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = code;
      e.key.keysym.mod = mod;
      SDL_PushEvent(&e);
    }
  }
  // A 1280 x 720 window drawn at twice its points (high DPI).
  void Poll() { pump_.Poll(engine_, SdlEventPump::Surface{640, 360, 1280, 720}); }

  ManualTimeSource clock_;
  Engine engine_{clock_};
  SdlEventPump pump_;
  PauseRecorder* recorder_ = nullptr;
};

TEST_F(SdlEventPumpTest, LosingFocusOrMinimizingPausesAndComingBackResumes) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Poll();
  EXPECT_TRUE(engine_.applicationPaused());
  Window(SDL_WINDOWEVENT_MINIMIZED);  // already paused: told once
  Poll();
  EXPECT_EQ(recorder_->seen, (std::vector<bool>{true}));
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Poll();
  EXPECT_FALSE(engine_.applicationPaused());
  EXPECT_EQ(recorder_->seen, (std::vector<bool>{true, false}));
  Window(SDL_WINDOWEVENT_HIDDEN);
  Poll();
  EXPECT_TRUE(engine_.applicationPaused());
}

TEST_F(SdlEventPumpTest, FullscreenKeysAreTheWindowsAndOtherKeysTheGames) {
  Input& input = engine_.Service<Input>();
  KeyPress(SDLK_F11);
  KeyPress(SDLK_RETURN, KMOD_LALT);
  Poll();
  engine_.Step(1.0 / 60);
  EXPECT_EQ(pump_.fullscreenToggles(), 2);
  EXPECT_FALSE(input.GetKeyDown(Key::Enter)) << "Alt+Enter is not the game's Enter";
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_m;
  SDL_PushEvent(&down);
  down.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&down);
  Poll();
  engine_.Step(1.0 / 60);
  EXPECT_TRUE(input.GetKeyDown(Key::M));
  EXPECT_TRUE(input.GetKeyDown(Key::Enter));
  EXPECT_EQ(pump_.fullscreenToggles(), 2);
}

// A click in the middle of a landscape window lands in the middle of the portrait canvas;
// one on the bar beside it lies outside the canvas.
TEST_F(SdlEventPumpTest, PointerPositionsGoThroughTheLetterbox) {
  Input& input = engine_.Service<Input>();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 320;
  e.button.y = 180;
  SDL_PushEvent(&e);
  Poll();
  engine_.Step(1.0 / 60);
  EXPECT_NEAR(input.pointerPosition().x, 540, 1);
  EXPECT_NEAR(input.pointerPosition().y, 960, 1);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 180;
  SDL_PushEvent(&e);
  Poll();
  engine_.Step(1.0 / 60);
  EXPECT_LT(input.pointerPosition().x, 0);
}

}  // namespace
}  // namespace fz
