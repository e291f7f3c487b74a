#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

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
