/*
 * Stacks an SDL surface, a software renderer drawing on it and a backend drawing through that
 * renderer, built in this order and torn down in reverse. Render puts a list on the surface, and
 * Pixels copies out what the surface holds at that moment.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/SdlRenderBackend.h"

namespace fz {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, const SpriteLibrary& sprites,
                                                         const std::string& fontDir, std::string* error) {
  std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
  t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
  // Covers both steps, as without a surface the renderer stays null; t's destructor frees what was
  // made.
  if (!t->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  t->backend_ = std::make_unique<SdlRenderBackend>(t->renderer_, sprites, fontDir, t->surface_->format->format);
  return t;
}

OffscreenTarget::~OffscreenTarget() {
  backend_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenTarget::width() const { return surface_->w; }
int OffscreenTarget::height() const { return surface_->h; }

void OffscreenTarget::Render(const DrawList& list) {
  backend_->Render(list);
  // SDL may batch draw calls; presenting flushes them to the surface that Pixels reads.
  SDL_RenderPresent(renderer_);
}

RgbaImage OffscreenTarget::Pixels() const {
  RgbaImage img(surface_->w, surface_->h);
  SDL_LockSurface(surface_);
  for (int y = 0; y < surface_->h; ++y)
    std::memcpy(img.At(0, y), static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                static_cast<size_t>(surface_->w) * 4);
  SDL_UnlockSurface(surface_);
  return img;
}

}  // namespace fz
