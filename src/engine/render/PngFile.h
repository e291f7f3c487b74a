#pragma once
// Reads and writes PNG files as RgbaImage (through SDL_image), so that callers outside the
// backends never touch SDL surfaces.
#include <optional>
#include <string>

#include "engine/render/RgbaImage.h"

namespace fz {

class PngFile {
 public:
  // The picture, or nullopt with the reason in *error.
  static std::optional<RgbaImage> Read(const std::string& path, std::string* error = nullptr);
  // Writes the picture (creating the folder); false with the reason in *error.
  static bool Write(const std::string& path, const RgbaImage& image, std::string* error = nullptr);
};

}  // namespace fz
