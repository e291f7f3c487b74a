#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"

namespace fz {

void DrawList::Clear() {
  items_.clear();
  textsUsed_ = 0;  // the styles stay, so their strings keep their room for the next frame
  nextSeq_ = 0;
}

void DrawList::Add(DrawItem item) {
  item.seq = nextSeq_++;
  items_.push_back(item);
}

int DrawList::AddText(TextStyle style) {
  if (textsUsed_ < texts_.size()) texts_[textsUsed_] = style;  // into the room its strings have
  else texts_.push_back(std::move(style));
  return static_cast<int>(textsUsed_++);
}

void DrawList::Sort() {
  // The sequence number breaks every tie, so an unstable sort (which needs no buffer)
  // gives the stable order; a depth that is not a number counts as 0, keeping it a total order.
  auto depth = [](float d) { return d == d ? d : 0.0f; };
  std::sort(items_.begin(), items_.end(), [&depth](const DrawItem& x, const DrawItem& y) {
    if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
    if (x.key.order != y.key.order) return x.key.order < y.key.order;
    if (depth(x.key.depth) != depth(y.key.depth)) return depth(x.key.depth) > depth(y.key.depth);
    return x.seq < y.seq;
  });
}

namespace {
DrawItem Base(DrawItem::Kind kind, const Affine2& toScreen, Color color, SortKey key, const Rect* clip) {
  DrawItem it;
  it.kind = kind;
  it.toScreen = toScreen;
  it.color = color;
  it.key = key;
  if (clip) {
    it.clipped = true;
    it.clip = *clip;
  }
  return it;
}
}  // namespace

void DrawList::AddSprite(const SpriteDef& s, Rect local, const Affine2& toScreen, Color color, SortKey key, bool sliced,
                         float borderScale, bool flipX, bool flipY, const ImageEffect& effect, const Rect* clip) {
  if (color.a <= 0 || local.w == 0 || local.h == 0) return;
  DrawItem it = Base(DrawItem::Kind::Sprite, toScreen, color, key, clip);
  it.sprite = &s;
  it.effect = effect;
  if (!sliced || !s.sliced()) {
    it.local = local;
    it.src = {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w), static_cast<float>(s.h)};
    it.flipX = flipX;
    it.flipY = flipY;
    Add(it);
    return;
  }
  // Nine pieces. Columns: left border, middle, right border; rows: bottom, middle, top.
  float l = s.border[0] * borderScale, b = s.border[1] * borderScale;
  float r = s.border[2] * borderScale, t = s.border[3] * borderScale;
  float w = std::fabs(local.w), h = std::fabs(local.h);
  if (l + r > w && l + r > 0) {
    float k = w / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > h && b + t > 0) {
    float k = h / (b + t);
    b *= k;
    t *= k;
  }
  float lx[4] = {local.x, local.x + l, local.x + w - r, local.x + w};
  float ly[4] = {local.y, local.y + b, local.y + h - t, local.y + h};
  // Source bands in atlas pixels (start, size). Atlas rows run top down: the bottom row of
  // pieces is the last band of the sprite.
  float cx[3] = {float(s.x), s.x + s.border[0], s.x + s.w - s.border[2]};
  float cw[3] = {s.border[0], s.w - s.border[0] - s.border[2], s.border[2]};
  float ry[3] = {s.y + s.h - s.border[1], s.y + s.border[3], float(s.y)};
  float rh[3] = {s.border[1], s.h - s.border[1] - s.border[3], s.border[3]};
  // Borders that meet leave no middle to stretch: stretch the pixel line at the seam
  // instead, or the rectangle gets a see-through band.
  if (cw[1] <= 0 && s.w > 0) {
    cx[1] = std::clamp(std::floor(cx[1]), float(s.x), float(s.x + s.w - 1));
    cw[1] = 1;
  }
  if (rh[1] <= 0 && s.h > 0) {
    ry[1] = std::clamp(std::floor(ry[1]), float(s.y), float(s.y + s.h - 1));
    rh[1] = 1;
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      float pw = lx[col + 1] - lx[col], ph = ly[row + 1] - ly[row];
      float sw = cw[col], sh = rh[row];
      if (pw <= 0 || ph <= 0 || sw <= 0 || sh <= 0) continue;
      it.local = {lx[col], ly[row], pw, ph};
      it.src = {cx[col], ry[row], sw, sh};
      Add(it);
    }
}

void DrawList::AddFilledSprite(const SpriteDef& s, Rect local, const Affine2& toScreen, Color color, SortKey key,
                               float amount, bool vertical, const ImageEffect& effect, const Rect* clip) {
  amount = math::Clamp01(amount);
  if (amount <= 0 || color.a <= 0) return;
  DrawItem it = Base(DrawItem::Kind::Sprite, toScreen, color, key, clip);
  it.sprite = &s;
  it.effect = effect;
  it.local = local;
  it.src = {float(s.x), float(s.y), float(s.w), float(s.h)};
  if (vertical) {
    it.local.h *= amount;
    it.src.y += s.h * (1 - amount);
    it.src.h *= amount;
  } else {
    it.local.w *= amount;
    it.src.w *= amount;
  }
  Add(it);
}

void DrawList::AddFill(Rect local, const Affine2& toScreen, Color color, SortKey key, const Rect* clip) {
  if (color.a <= 0) return;
  DrawItem it = Base(DrawItem::Kind::Fill, toScreen, color, key, clip);
  it.local = local;
  Add(it);
}

void DrawList::AddTextItem(TextStyle style, Rect box, const Affine2& toScreen, float alpha, SortKey key,
                           const Rect* clip) {
  if (style.text.empty() || alpha * style.color.a <= 0) return;
  DrawItem it = Base(DrawItem::Kind::Text, toScreen, style.color.WithAlpha(style.color.a * alpha), key, clip);
  it.local = box;
  it.text = AddText(std::move(style));
  Add(it);
}

}  // namespace fz
