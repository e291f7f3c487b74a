#pragma once
// One frame's drawing, as data: quads of sprites, solid fills and texts, each with its map from
// local units to reference pixels (1080 x 1920, origin top left) and a sort key. Scene code
// fills it; a backend draws it. Keeping it apart from SDL lets tests check what would be drawn.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/TextStyle.h"

namespace fz {

struct SpriteDef;

// Draw order: sorting layer, then order in layer, then farther (larger z) first, then the
// order in which things were added.
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0;
};

struct DrawItem {
  enum class Kind : uint8_t { Sprite, Fill, Text };
  Kind kind = Kind::Fill;
  SortKey key;
  uint32_t seq = 0;
  Affine2 toScreen;  // local units -> reference pixels
  Rect local;        // the quad in local units, lower-left corner, y up
  const SpriteDef* sprite = nullptr;
  Rect src;  // atlas pixels, top-left origin
  bool flipX = false, flipY = false;
  Color color;  // multiplies the sprite (or is the fill); alpha included
  bool clipped = false;
  Rect clip;  // reference pixels
  ImageEffect effect;
  int text = -1;  // index into texts()
};

class DrawList {
 public:
  void Clear();
  void Add(DrawItem item);
  int AddText(TextStyle style);
  // Stable sort by key; call once everything is in.
  void Sort();

  // A sprite in a local rectangle; a sliced sprite keeps its border at borderScale local
  // units per border pixel and stretches the middle (the border shrinks when it cannot fit).
  void AddSprite(const SpriteDef& sprite, Rect local, const Affine2& toScreen, Color color, SortKey key,
                 bool sliced = false, float borderScale = 1, bool flipX = false, bool flipY = false,
                 const ImageEffect& effect = {}, const Rect* clip = nullptr);
  // The left (or bottom) fraction of a simple sprite, for bars and filled images.
  void AddFilledSprite(const SpriteDef& sprite, Rect local, const Affine2& toScreen, Color color, SortKey key,
                       float amount, bool vertical, const ImageEffect& effect = {}, const Rect* clip = nullptr);
  void AddFill(Rect local, const Affine2& toScreen, Color color, SortKey key, const Rect* clip = nullptr);
  void AddTextItem(TextStyle style, Rect box, const Affine2& toScreen, float alpha, SortKey key,
                   const Rect* clip = nullptr);

  const std::vector<DrawItem>& items() const { return items_; }
  const TextStyle& text(int i) const {
    if (static_cast<size_t>(i) >= textsUsed_) throw std::out_of_range("DrawList::text");
    return texts_[static_cast<size_t>(i)];
  }

  // The sky behind everything: a vertical gradient over the canvas.
  Color backgroundTop = Color::FromBytes(0xBF, 0xE6, 0xFF);
  Color backgroundBottom = Color::FromBytes(0xFF, 0xF4, 0xD6);

 private:
  std::vector<DrawItem> items_;
  std::vector<TextStyle> texts_;  // the first textsUsed_ are this frame's
  size_t textsUsed_ = 0;
  uint32_t nextSeq_ = 0;
};

}  // namespace fz
