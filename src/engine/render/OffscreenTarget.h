#pragma once
// A picture in memory drawn by SDL's software renderer: the same pixels on every machine with
// the same libraries, with or without a display. Screenshots and golden images use it.
#include <memory>
#include <string>

#include "engine/render/RgbaImage.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace fz {

class DrawList;
class SdlRenderBackend;
class SpriteLibrary;

class OffscreenTarget {
 public:
  // Null with the reason in *error when SDL cannot make the surface or the renderer.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, const SpriteLibrary& sprites,
                                                 const std::string& fontDir, std::string* error = nullptr);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int width() const;
  int height() const;
  void Render(const DrawList& list);
  RgbaImage Pixels() const;

 private:
  OffscreenTarget() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace fz
