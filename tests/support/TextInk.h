#pragma once
// Where a text really draws: the bounding box, in reference pixels, of the pixels that change
// when the text is given its words, everything else on screen staying as it is. Measures
// what the player sees (font, outline, shrinking to fit) rather than the text's rectangle.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace fz {
class Renderer;
class Text;
}  // namespace fz

namespace fz::test {

// Renders the screen with the text empty and with words; the text keeps words afterwards.
// Nullopt when the words draw nothing (or the screen cannot be rendered).
std::optional<Rect> TextInk(Renderer& renderer, Text& text, const std::string& words);

}  // namespace fz::test
