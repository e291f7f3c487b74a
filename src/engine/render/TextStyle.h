#pragma once
// How a piece of text looks: font, size in local units (reference pixels on a screen canvas),
// colour, alignment inside its box, wrapping, and an outline that keeps it legible on pictures.
#include <string>

#include "engine/core/Math.h"

namespace fz {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string text;
  float size = 40;
  bool bold = false;
  Color color = Color::FromBytes(0x4A, 0x3B, 0x33);
  float outline = 0;  // width in local units; 0 draws none
  Color outlineColor = Color::FromBytes(0x4A, 0x3B, 0x33);
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;      // break lines at the box width
  bool bestFit = false;  // shrink (down to minSize) until the text fits the box
  float minSize = 28;
  float lineSpacing = 1;
};

}  // namespace fz
