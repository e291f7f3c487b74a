#pragma once
// Size helpers for rectangles, shared by panel navigation and the focus guide.
#include "engine/core/Math.h"

namespace fz {

class RectTransform;

class RectTransformExtensions {
 public:
  static Vec2 GetSize(const RectTransform& rect);
  static float GetWidth(const RectTransform& rect);
  static float GetHeight(const RectTransform& rect);
  // Changes the size about the pivot: with delta = newSize - size, the lower-left offset moves
  // by -delta * pivot and the upper-right offset by +delta * (1 - pivot).
  static void SetSize(RectTransform& rect, Vec2 newSize);
};

}  // namespace fz
