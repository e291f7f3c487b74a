/*
 * Moves pictures between files and RgbaImage through short-lived SDL surfaces, freed on success
 * and failure alike. Read converts whatever was decoded to RGBA and copies it out, while Write
 * lends SDL the image's own memory.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/io/Files.h"

namespace fz {

std::optional<RgbaImage> PngFile::Read(const std::string& path, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  RgbaImage img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch may exceed width * 4 while RgbaImage has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

bool PngFile::Write(const std::string& path, const RgbaImage& image, std::string* error) {
  if (image.empty()) {
    if (error) *error = "the picture is empty";
    return false;
  }
  std::string dir = Files::Directory(path);
  if (!dir.empty() && !Files::MakeDirectories(dir)) {
    if (error) *error = "cannot create the folder " + dir;
    return false;
  }
  // The surface borrows the pixels: freeing it leaves them alone, and image must outlive it. The
  // const_cast is only for SDL's signature, since saving just reads them.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace fz
