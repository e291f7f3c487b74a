/*
 * Drains SDL's queue once per call and passes each relevant event on as injected input, a pause or
 * resume, a fullscreen toggle or a quit request. Both Poll forms end in Drain, which works from
 * the surface sizes alone and needs the window only to toggle fullscreen. The reported pause state
 * and the primary finger persist between calls, because a pause or a touch spans many frames.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlWindow.h"

namespace fz {

namespace {
// Returns false and leaves out unset for keys the game does not use.
bool MapKey(SDL_Keycode code, Key* out) {
  switch (code) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: *out = Key::Escape; return true;
    case SDLK_RETURN: case SDLK_KP_ENTER: *out = Key::Enter; return true;
    case SDLK_SPACE: *out = Key::Space; return true;
    case SDLK_LEFT: *out = Key::Left; return true;
    case SDLK_RIGHT: *out = Key::Right; return true;
    case SDLK_UP: *out = Key::Up; return true;
    case SDLK_DOWN: *out = Key::Down; return true;
    case SDLK_F1: *out = Key::F1; return true;
    case SDLK_m: *out = Key::M; return true;
    default: return false;
  }
}
}  // namespace

void SdlEventPump::Poll(Engine& engine, SdlWindow& window) {
  // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
  Surface s{1, 1, 1, 1};
  SDL_GetWindowSize(window.window(), &s.windowWidth, &s.windowHeight);
  SDL_GetRendererOutputSize(window.renderer(), &s.pixelWidth, &s.pixelHeight);
  Drain(engine, s, &window);
}

void SdlEventPump::Drain(Engine& engine, Surface surface, SdlWindow* window) {
  Input& input = engine.Service<Input>();
  // At least 1, since the sizes are divisors below.
  int ww = std::max(1, surface.windowWidth), wh = std::max(1, surface.windowHeight);
  int rw = std::max(1, surface.pixelWidth), rh = std::max(1, surface.pixelHeight);
  Letterbox lb = Letterbox::Fit(rw, rh);
  // Window points to pixels first, then through the letterbox: in a window 540 points wide drawn
  // 1080 pixels wide, x = 270 is pixel 540.
  auto toRef = [&](float x, float y) {
    return lb.WindowToReference({x * rw / static_cast<float>(ww), y * rh / static_cast<float>(wh)});
  };
  // Minimizing can bring several of these events, so only a change of state is passed on. For a
  // page this returns before pausedReported_ can be set, which also keeps the wait below from
  // running.
  auto pause = [&](bool p) {
    if (p == pausedReported_ || pauses_ == PauseSource::Page) return;
    pausedReported_ = p;
    engine.ApplicationPause(p);
    if (onPause) onPause(p);
  };
  // A paused game has nothing to animate: sleep until the desktop says something.
  if (pausedReported_) SDL_WaitEventTimeout(nullptr, 100);
  // The wait above takes no event out of the queue, so the one that ended it is still read here.
  // It lasts at most 100 ms.
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: engine.RequestQuit(); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes up mouse events from touches. They are dropped because the finger cases
        // below already handle the touch, and it would otherwise count twice.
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
        // While one finger is primary, the events of others stop at the id check. When it lifts, a
        // finger still resting does not take over; the next one to go down does.
        if (e.type == SDL_FINGERDOWN && primaryFinger_ < 0) primaryFinger_ = id;
        if (id != primaryFinger_) break;
        // Finger positions come as fractions of the window, so they scale straight to pixels.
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
        // A notch with y = -1 gives +120, on down the list. Flipped devices report both axes
        // reversed, which flip undoes.
        input.InjectScroll({flip * kNotch * static_cast<float>(e.wheel.x), -flip * kNotch * static_cast<float>(e.wheel.y)});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        SDL_Keycode code = e.key.keysym.sym;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
          // Key repeat is ignored, so holding the keys toggles once.
          if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            ++fullscreenToggles_;
            if (window) window->ToggleFullscreen();
          }
          break;  // not the game's Enter
        }
        Key k;
        // Without the repeat check, a held key would set GetKeyDown again on later frames.
        if (!e.key.repeat && MapKey(e.key.keysym.sym, &k)) input.InjectKey(k, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_FOCUS_LOST: pause(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED: pause(false); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

}  // namespace fz
