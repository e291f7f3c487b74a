#pragma once
// Turns sprites into pixels, many at once: each sprite has its own surface, so the
// threads share nothing and the result does not depend on their number.
#include <functional>
#include <vector>

#include "Sprite.h"

namespace art {

class Renderer {
 public:
  // Draws one sprite.
  static Image Render(const Sprite& sprite);
  // Draws every sprite on up to `threads` threads; result i belongs to sprite i.
  static std::vector<Image> RenderAll(const std::vector<Sprite>& sprites, int threads);
  // Runs fn(0..count-1) spread over threads.
  static void ParallelFor(int count, int threads, const std::function<void(int)>& fn);
};

// Replays `draw` (which paints in a design box of designW x designH) scaled into the
// current w x h box, shrunk further and centred so that its ink stays `margin` pixels
// inside: nothing is ever cut at the sprite's edge.
void DrawFitted(cairo_t* cr, double w, double h, double designW, double designH, double margin,
                const std::function<void(cairo_t*)>& draw);

}  // namespace art
