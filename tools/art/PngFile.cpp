/*
 * Encodes a pixel buffer as an 8-bit RGBA PNG with libpng. Write converts one row at a time
 * through Unpremultiply into a reused buffer. Failures it detects become exceptions, and the file
 * closes itself on each way out.
 */
#include "PngFile.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {

void PngFile::Unpremultiply(uint32_t argb, unsigned char out[4]) {
  uint32_t a = argb >> 24;
  uint32_t c[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
  for (int i = 0; i < 3; ++i)
    out[i] = a == 0 ? 0 : static_cast<unsigned char>(std::min<uint32_t>(255, (c[i] * 255 + a / 2) / a));
  out[3] = static_cast<unsigned char>(a);
}

void PngFile::Write(const std::string& path, int w, int h, const uint32_t* px) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("out of memory writing " + path);
  }
  std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
  // Libpng reports errors by jumping back here. The row buffer is created earlier, so the jump
  // does not skip its construction or cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed for " + path);
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = px + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) Unpremultiply(src[x], &row[static_cast<size_t>(x) * 4]);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Pushes buffered bytes out while a failure can still be reported; the closing call's result is
  // not looked at.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
