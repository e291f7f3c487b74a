/*
 * Finds the ink by difference: renders the screen twice with only the text changed, then boxes the
 * pixels whose four bytes differ.
 */
#include "support/TextInk.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Renderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/ui/Text.h"

namespace fz::test {

std::optional<Rect> TextInk(Renderer& renderer, Text& text, const std::string& words) {
  constexpr int kW = 1080, kH = 1920;
  text.SetText("");
  auto without = renderer.RenderImage(kW, kH);
  text.SetText(words);
  auto with = renderer.RenderImage(kW, kH);
  if (!without || !with) return std::nullopt;
  // The box starts inside out, so the first changed pixel sets all sides and x1 stays -1 if none
  // changes.
  int x0 = kW, x1 = -1, y0 = kH, y1 = -1;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (std::memcmp(without->At(x, y), with->At(x, y), 4) != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  // The bounds are inclusive, hence + 1: columns 10 to 12 are 3 wide.
  return Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
              static_cast<float>(y1 - y0 + 1)};
}

}  // namespace fz::test
