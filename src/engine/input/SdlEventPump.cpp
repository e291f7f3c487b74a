#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlWindow.h"

namespace fz {

namespace {
bool MapKey(SDL_Keycode code, Key* out) {
  switch (code) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: *out = Key::Escape; return true;
    case SDLK_RETURN: *out = Key::Enter; return true;
    case SDLK_SPACE: *out = Key::Space; return true;
    case SDLK_LEFT: *out = Key::Left; return true;
    case SDLK_RIGHT: *out = Key::Right; return true;
    case SDLK_UP: *out = Key::Up; return true;
    case SDLK_DOWN: *out = Key::Down; return true;
    case SDLK_F1: *out = Key::F1; return true;
    default: return false;
  }
}
}  // namespace

void SdlEventPump::Poll(Engine& engine, SdlWindow& window) {
  Input& input = engine.Service<Input>();
  // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
  int ww = 1, wh = 1, rw = 1, rh = 1;
  SDL_GetWindowSize(window.window(), &ww, &wh);
  SDL_GetRendererOutputSize(window.renderer(), &rw, &rh);
  Letterbox lb = Letterbox::Fit(rw, rh);
  auto toRef = [&](float x, float y) {
    return lb.WindowToReference({x * rw / static_cast<float>(ww), y * rh / static_cast<float>(wh)});
  };
  auto pause = [&](bool p) {
    if (p == pausedReported_) return;
    pausedReported_ = p;
    engine.ApplicationPause(p);
  };
  // A paused game has nothing to animate: sleep until the desktop says something.
  if (pausedReported_) SDL_WaitEventTimeout(nullptr, 100);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: engine.RequestQuit(); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.InjectPointerDown(toRef(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.InjectPointerUp(toRef(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.InjectPointerMove(toRef(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // One primary pointer: the first finger down owns it until it lifts.
        long long id = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN && primaryFinger_ < 0) primaryFinger_ = id;
        if (id != primaryFinger_) break;
        Vec2 p = lb.WindowToReference({e.tfinger.x * rw, e.tfinger.y * rh});
        if (e.type == SDL_FINGERDOWN) {
          input.InjectPointerDown(p);
        } else if (e.type == SDL_FINGERUP) {
          input.InjectPointerUp(p);
          primaryFinger_ = -1;
        } else {
          input.InjectPointerMove(p);
        }
        break;
      }
      case SDL_MOUSEWHEEL: {
        // One notch moves about a finger's flick; SDL counts y up, the list goes on downwards.
        constexpr float kNotch = 120;
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.InjectScroll({flip * kNotch * static_cast<float>(e.wheel.x), -flip * kNotch * static_cast<float>(e.wheel.y)});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k;
        if (!e.key.repeat && MapKey(e.key.keysym.sym, &k)) input.InjectKey(k, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) pause(false);
        break;
      default: break;
    }
  }
}

}  // namespace fz
