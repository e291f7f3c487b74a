#pragma once
// The desktop window: a resizable portrait window with an SDL renderer, letterboxed to
// 9:16 (its events become input through engine/input's SdlEventPump). The only place
// besides the other backends that speaks SDL.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fz {

class SdlWindow {
 public:
  ~SdlWindow();
  // Opens the window; nullptr (with the reason in *error) when no display can be used,
  // including SDL's in-memory drivers (offscreen, dummy), whose windows nobody sees.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string* error);

  // Paints the letterboxed canvas with a vertical gradient and the bars black.
  void Clear(Color top, Color bottom);
  void Present();
  Letterbox letterbox() const;
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace fz
