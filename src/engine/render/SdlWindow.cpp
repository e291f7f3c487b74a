/*
 * Opens an SDL window with its renderer, remembers where it stood, and paces its presents. Open
 * and OpenSoftware each start SDL's video and events; once the SdlWindow object exists its
 * destructor undoes that start, so later failures just return nullptr. A frame runs Clear, then
 * drawing through renderer(), then Present, which sleeps when vsync does not pace it. windowed_
 * holds the last placement outside fullscreen: ToggleFullscreen takes it before switching on, and
 * placement() hands it out while fullscreen lasts, so SavePlacement stores a size worth returning
 * to.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"

namespace fz {

namespace {
// Enough of the window's top (where it is grabbed) lies on some screen.
bool OnSomeScreen(const WindowPlacement& p) {
  // Only the top 48 rows count, and 96 columns of them must show on one screen: a window 400 wide
  // at x = -320 shows 80 and fails, at x = -300 it shows 100 and passes.
  SDL_Rect top{p.x, p.y, p.width, 48};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect screen, overlap;
    if (SDL_GetDisplayBounds(i, &screen) == 0 && SDL_IntersectRect(&top, &screen, &overlap) && overlap.w >= 96)
      return true;
  }
  return false;
}
}  // namespace

Vec2 SdlWindow::FitPortrait(int areaWidth, int areaHeight) {
  // Height leads and width follows: an area of 1920x1080 gives 1016 high and 571.5 wide, floored
  // to 571x1016. When that is too wide, width leads instead: 400x1000 first gives 526.5 wide, so
  // it becomes 400x711.
  float h = static_cast<float>(std::max(160, areaHeight - kDecorationAllowance));
  float w = h * 9.0f / 16.0f;
  if (w > areaWidth) {
    // The minimums of 90 and 160 keep the size positive for a tiny area, even if the result is
    // then larger than the area.
    w = static_cast<float>(std::max(90, areaWidth));
    h = w * 16.0f / 9.0f;
  }
  return {std::floor(w), std::floor(h)};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, const std::optional<WindowPlacement>& placement,
                                           const std::optional<Vec2>& size, std::string* error) {
  // SDL counts these starts, so each one that succeeds needs its own SDL_QuitSubSystem.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw into memory: a window there is
  // invisible and runs unthrottled, so it counts as no window at all.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (name == "offscreen" || name == "dummy") {
    // No SdlWindow exists yet whose destructor would undo the start, so it is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = "only the video driver '" + name + "' is available, which shows nothing";
    return nullptr;
  }
  WindowPlacement p;
  // A size given by the caller wins over the remembered placement, and a placement below 90x160 is
  // ignored.
  bool remembered = !size && placement && placement->width >= 90 && placement->height >= 160 && OnSomeScreen(*placement);
  if (remembered) {
    p = *placement;
  } else {
    // If neither query fills the area, this default stands, and FitPortrait turns it into 540x960.
    SDL_Rect area{0, 0, 540, 960 + kDecorationAllowance};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    Vec2 s = size ? *size : FitPortrait(area.w, area.h);
    p.width = static_cast<int>(s.x);
    p.height = static_cast<int>(s.y);
    // This is a marker for SDL, not a coordinate; the real position is read back through
    // placement() below.
    p.x = p.y = SDL_WINDOWPOS_CENTERED;
  }
  // The constructor is private, so std::make_unique cannot be used. From here on the destructor
  // cleans up on every return.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow(title.c_str(), p.x, p.y, p.width, p.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    // The message is copied before the return, since the destructor's own SDL calls could replace
    // it.
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  // Asking for vsync does not mean getting it, so the renderer is asked what it really has;
  // Present relies on the answer.
  w->vsync_ = SDL_GetRendererInfo(w->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
#ifdef __EMSCRIPTEN__
  w->vsync_ = true;  // a page's frames come from the browser's animation frames: never wait here
#endif
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  // Must come before the switch to fullscreen, while the window still has its own position and
  // size.
  w->windowed_ = w->placement();
  if (remembered && p.fullscreen) w->ToggleFullscreen();
  Log::Info("window {}x{} at {},{}{}{}", p.width, p.height, w->windowed_.x, w->windowed_.y,
            remembered ? " (as last time)" : "", w->vsync_ ? ", vsync" : ", 60 frames a second at most");
  return w;
}

std::unique_ptr<SdlWindow> SdlWindow::OpenSoftware(int width, int height, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // The window's pixels go to its framebuffer as they are, not through a GL texture that
  // SDL would otherwise emulate the framebuffer with (on the CPU, where no GPU exists).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Present then never sleeps, whatever vsync_ says.
  w->capped_ = false;
  w->window_ = SDL_CreateWindow("Fuzzlet", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  // Without a window the renderer stays null, so the one check below covers both failures.
  if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  w->windowed_ = w->placement();
  return w;
}

// The renderer goes before the window it draws into, and the subsystems last. Either pointer may
// be null after a failed opening.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::SetIcon(const std::string& pngFile) {
  SDL_Surface* icon = IMG_Load(pngFile.c_str());
  if (!icon) {
    Log::Info("window: no icon ({})", IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon, so the surface can be freed at once.
  SDL_FreeSurface(icon);
  return true;
}

// The desktop flag includes the bit of plain fullscreen, so either kind gives true.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullscreen() {
  bool on = !fullscreen();
  // Read while still windowed; after the switch the window's size would be the screen's.
  if (on) windowed_ = placement();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning("window: fullscreen cannot be switched {} ({})", on ? "on" : "off", SDL_GetError());
}

WindowPlacement SdlWindow::placement() const {
  if (fullscreen()) {
    WindowPlacement p = windowed_;
    p.fullscreen = true;
    return p;
  }
  WindowPlacement p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  return p;
}

std::optional<WindowPlacement> SdlWindow::LoadPlacement(const SettingsStore& s) {
  // Width and height decide whether a placement was saved at all; the other keys are read without
  // this check.
  if (!s.HasKey("window.width") || !s.HasKey("window.height")) return std::nullopt;
  WindowPlacement p;
  p.x = s.GetInt("window.x");
  p.y = s.GetInt("window.y");
  p.width = s.GetInt("window.width");
  p.height = s.GetInt("window.height");
  p.fullscreen = s.GetInt("window.fullscreen") != 0;
  return p;
}

void SdlWindow::SavePlacement(SettingsStore& s) const {
  WindowPlacement p = placement();
  s.SetInt("window.x", p.x);
  s.SetInt("window.y", p.y);
  s.SetInt("window.width", p.width);
  s.SetInt("window.height", p.height);
  s.SetInt("window.fullscreen", p.fullscreen ? 1 : 0);
}

Letterbox SdlWindow::letterbox() const {
  int w = 0, h = 0;
  // Output pixels, which can outnumber the window's own units on a high-DPI screen.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::Fit(w, h);
}

void SdlWindow::Clear(Color top, Color bottom) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Letterbox lb = letterbox();
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255.
  auto byte = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); };
  int y0 = static_cast<int>(lb.viewport.y), h = static_cast<int>(lb.viewport.h);
  for (int i = 0; i < h; ++i) {
    // Dividing by h - 1 gives the first row exactly top and the last exactly bottom; a single row
    // takes top and avoids dividing by zero.
    Color c = math::Lerp(top, bottom, h > 1 ? static_cast<float>(i) / (h - 1) : 0.0f);
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    // SDL draws the end point too, hence the - 1: x 100 and width 540 cover columns 100 to 639.
    SDL_RenderDrawLine(renderer_, static_cast<int>(lb.viewport.x), y0 + i,
                       static_cast<int>(lb.viewport.x + lb.viewport.w) - 1, y0 + i);
  }
}

void SdlWindow::Present() {
  SDL_RenderPresent(renderer_);
  // Vsync waits for the screen; without it (or hidden, where many drivers stop waiting) an
  // idle game would spin a whole core.
  bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  uint64_t freq = SDL_GetPerformanceFrequency();
  // A lastPresent_ of 0 means nothing was presented before, so there is no interval to fill up.
  if (capped_ && (!vsync_ || hidden) && lastPresent_ != 0) {
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / static_cast<double>(freq);
    // After 10 ms of work 6.67 ms remain, and the cast asks for 6, cutting the fraction rather
    // than rounding up.
    if (elapsed < kFrameCap) SDL_Delay(static_cast<Uint32>((kFrameCap - elapsed) * 1000.0));
  }
  // Taken after the wait, so the next interval does not count this sleep as work.
  lastPresent_ = SDL_GetPerformanceCounter();
}

}  // namespace fz
