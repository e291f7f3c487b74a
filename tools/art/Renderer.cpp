/*
 * Each sprite is drawn on a cairo surface of its own, and its pixels are copied into an Image
 * before that surface is destroyed. RenderAll sizes its result first and lets ParallelFor hand out
 * the indices, so the threads write to different elements without a lock. DrawFitted runs inside a
 * sprite's draw callback: it records a drawing, measures its ink and replays it scaled onto the
 * sprite.
 */
#include "Renderer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace art {

Image Renderer::Render(const Sprite& sprite) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.w, sprite.h);
  cairo_t* cr = cairo_create(surface);
  sprite.draw(cr);
  // A cairo error sticks to its context, so one check after the whole drawing is enough, made
  // before the context goes.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("drawing " + sprite.name + " failed: " + cairo_status_to_string(status));
  }
  Image img;
  img.w = sprite.w;
  img.h = sprite.h;
  img.px.resize(static_cast<size_t>(img.w) * img.h);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Rows are copied one by one because cairo's stride may be wider than w * 4 bytes.
  for (int y = 0; y < img.h; ++y)
    std::memcpy(&img.px[static_cast<size_t>(y) * img.w], data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(img.w) * 4);
  cairo_surface_destroy(surface);
  if (sprite.whiteOut)
    for (uint32_t& p : img.px) {
      // In premultiplied pixels white equals its alpha in each channel: alpha 0x80 gives
      // 0x80808080.
      uint32_t a = p >> 24;
      p = (a << 24) | (a << 16) | (a << 8) | a;
    }
  return img;
}

void Renderer::ParallelFor(int count, int threads, const std::function<void(int)>& fn) {
  threads = std::clamp(threads, 1, std::max(1, count));
  std::atomic<int> next{0};
  std::vector<std::exception_ptr> errors(static_cast<size_t>(threads));
  auto work = [&](int t) {
    try {
      for (int i = next++; i < count; i = next++) fn(i);
    } catch (...) {
      errors[static_cast<size_t>(t)] = std::current_exception();
      // Ends the hand-out of indices; calls already running still finish before the join.
      next = count;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
  for (auto& th : pool) th.join();
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
}

std::vector<Image> Renderer::RenderAll(const std::vector<Sprite>& sprites, int threads) {
  std::vector<Image> out(sprites.size());
  ParallelFor(static_cast<int>(sprites.size()), threads,
              [&](int i) { out[static_cast<size_t>(i)] = Render(sprites[static_cast<size_t>(i)]); });
  return out;
}

void DrawFitted(cairo_t* cr, double w, double h, double designW, double designH, double margin,
                const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  draw(rc);
  cairo_destroy(rc);
  double x, y, iw, ih;
  cairo_recording_surface_ink_extents(rec, &x, &y, &iw, &ih);
  if (iw <= 0 || ih <= 0) {
    cairo_surface_destroy(rec);
    return;
  }
  double base = std::min(w / designW, h / designH);
  // The smallest scale wins: ink 1000 wide in a 900 box with margin 8 gives 884 / 1000 = 0.884,
  // even when base is 1.
  double fit = std::min({base, (w - 2 * margin) / iw, (h - 2 * margin) / ih});
  // Centre the ink in the box.
  double ox = (w - iw * fit) / 2 - x * fit;
  double oy = (h - ih * fit) / 2 - y * fit;
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, fit, fit);
  cairo_set_source_surface(cr, rec, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(rec);
}

}  // namespace art
