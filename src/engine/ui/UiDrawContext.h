#pragma once
// What a Graphic needs to put itself into a frame: the canvas's map from world space to
// reference pixels, the sort key of its canvas, the alpha of its groups and its clip.
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace fz {

class SpriteLibrary;

struct UiDrawContext {
  Affine2 worldToScreen;
  SortKey key;
  float alpha = 1;
  const Rect* clip = nullptr;  // reference pixels
  const SpriteLibrary* sprites = nullptr;
};

}  // namespace fz
