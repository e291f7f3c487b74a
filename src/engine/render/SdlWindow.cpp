#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace fz {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw into memory: a window there is
  // invisible and runs unthrottled, so it counts as no window at all.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (name == "offscreen" || name == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = "only the video driver '" + name + "' is available, which shows nothing";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Letterbox SdlWindow::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::Fit(w, h);
}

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

void SdlWindow::PollEvents(Engine& engine) {
  Input& input = engine.Service<Input>();
  // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
  int ww = 1, wh = 1, rw = 1, rh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &rw, &rh);
  Letterbox lb = Letterbox::Fit(rw, rh);
  auto toRef = [&](float x, float y) {
    return lb.WindowToReference({x * rw / static_cast<float>(ww), y * rh / static_cast<float>(wh)});
  };
  auto pause = [&](bool p) {
    if (p == pausedReported_) return;
    pausedReported_ = p;
    engine.ApplicationPause(p);
  };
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

void SdlWindow::Clear(Color top, Color bottom) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Letterbox lb = letterbox();
  auto byte = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); };
  int y0 = static_cast<int>(lb.viewport.y), h = static_cast<int>(lb.viewport.h);
  for (int i = 0; i < h; ++i) {
    Color c = math::Lerp(top, bottom, h > 1 ? static_cast<float>(i) / (h - 1) : 0.0f);
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_RenderDrawLine(renderer_, static_cast<int>(lb.viewport.x), y0 + i,
                       static_cast<int>(lb.viewport.x + lb.viewport.w) - 1, y0 + i);
  }
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

}  // namespace fz
