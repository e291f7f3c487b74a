#pragma once
// The desktop window: a resizable portrait window with an SDL renderer, letterboxed to
// 9:16 (its events become input through engine/input's SdlEventPump). On first start it is
// the largest 9:16 window the screen's free area holds; later starts reopen it where it was
// left (placement()). Fullscreen switches on and off; presents are held to 60 a second
// when vsync does not pace them (or the window is hidden). The only place besides the other
// backends that speaks SDL.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fz {

class SettingsStore;

// Where the window was: its position and size when not fullscreen, and whether it was.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
};

class SdlWindow {
 public:
  static constexpr double kFrameCap = 1.0 / 60.0;
  // Room left for the title bar and frame above and below the window's own pixels.
  static constexpr int kDecorationAllowance = 64;

  ~SdlWindow();
  // Opens the window; nullptr (with the reason in *error) when no display can be used,
  // including SDL's in-memory drivers (offscreen, dummy), whose windows nobody sees.
  // placement: the last one (ignored when none of it would show on a screen), else centred
  // on the first screen at size (or, when size is null, fitted to that screen).
  static std::unique_ptr<SdlWindow> Open(const std::string& title, const std::optional<WindowPlacement>& placement,
                                         const std::optional<Vec2>& size, std::string* error);
  // A window of width x height on any driver, SDL's in-memory ones included, drawn by the
  // software renderer and presented without the frame cap: what a machine without a GPU
  // draws, as fast as it can (benchmarks). nullptr with the reason when SDL has no video.
  static std::unique_ptr<SdlWindow> OpenSoftware(int width, int height, std::string* error);
  // The largest 9:16 size inside a free area of the screen, leaving room for decorations.
  static Vec2 FitPortrait(int areaWidth, int areaHeight);

  // From a PNG file; false (the window keeps its default icon) when it cannot be read.
  bool SetIcon(const std::string& pngFile);
  void ToggleFullscreen();
  bool fullscreen() const;
  WindowPlacement placement() const;
  // The placement kept in the settings ("window.x", "window.y", "window.width",
  // "window.height", "window.fullscreen"), or none.
  static std::optional<WindowPlacement> LoadPlacement(const SettingsStore& settings);
  void SavePlacement(SettingsStore& settings) const;
  bool vsync() const { return vsync_; }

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
  bool vsync_ = false;
  bool capped_ = true;
  uint64_t lastPresent_ = 0;
  WindowPlacement windowed_;  // kept while fullscreen, to come back to and to remember
};

}  // namespace fz
