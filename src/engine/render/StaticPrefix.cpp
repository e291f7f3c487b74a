/*
 * Decides for each frame how many leading items can come from a kept picture. Next compares the
 * list with the last frame to count how long each item has stood still, then with the picture's
 * items to see whether that picture still holds. Both comparisons go through Matching, which stops
 * at the first difference, and Keep stores the frame for the next call. Invalidate must be called
 * when the picture is lost.
 */
#include "engine/render/StaticPrefix.h"

#include <algorithm>

namespace fz {

StaticPrefix::StaticPrefix() {
  // Room for the longest run up front: keeping a frame's items never allocates.
  for (Frame* f : {&last_, &picture_}) {
    f->items.reserve(kMaxItems);
    f->texts.resize(kMaxItems);
  }
}

namespace {
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.text == b.text && a.size == b.size && a.bold == b.bold && a.color == b.color && a.outline == b.outline &&
         a.outlineColor == b.outlineColor && a.align == b.align && a.valign == b.valign && a.wrap == b.wrap &&
         a.bestFit == b.bestFit && a.minSize == b.minSize && a.lineSpacing == b.lineSpacing;
}
}  // namespace

// Texts are compared by their styles, because an item holds only a reference into its own list. A
// clip rectangle matters only when clipping is on.
bool StaticPrefix::Same(const DrawItem& a, const TextStyle* aText, const DrawItem& b, const TextStyle* bText) {
  if (a.kind == DrawItem::Kind::Text || b.kind == DrawItem::Kind::Text)
    if (a.kind != b.kind || !aText || !bText || !SameStyle(*aText, *bText)) return false;
  const Affine2 &m = a.toScreen, &n = b.toScreen;
  return a.kind == b.kind && a.sprite == b.sprite && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d &&
         m.tx == n.tx && m.ty == n.ty && a.local == b.local && a.src == b.src && a.flipX == b.flipX &&
         a.flipY == b.flipY && a.color == b.color && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
         a.effect == b.effect;
}

// Another output size or background makes the whole picture stale, so nothing matches.
size_t StaticPrefix::Matching(const DrawList& list, const Frame& f, int width, int height) {
  if (f.width != width || f.height != height || !(f.top == list.backgroundTop) || !(f.bottom == list.backgroundBottom))
    return 0;
  const auto& items = list.items();
  size_t n = std::min(items.size(), f.items.size()), i = 0;
  auto style = [&list](const DrawItem& it) { return it.kind == DrawItem::Kind::Text ? &list.text(it.text) : nullptr; };
  while (i < n) {
    const DrawItem &a = items[i], &b = f.items[i];
    if (!Same(a, style(a), b, b.kind == DrawItem::Kind::Text ? &f.texts[i] : nullptr)) break;
    ++i;
  }
  return i;
}

void StaticPrefix::Keep(Frame& f, const DrawList& list, size_t count, int width, int height) {
  const auto& items = list.items();
  f.items.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(count, kMaxItems)));
  // Styles are stored at the item's own place, not under the list's text number, which is how
  // Matching finds them again.
  for (size_t i = 0; i < f.items.size(); ++i)
    if (f.items[i].kind == DrawItem::Kind::Text) f.texts[i] = list.text(f.items[i].text);  // into its room
  f.top = list.backgroundTop;
  f.bottom = list.backgroundBottom;
  f.width = width;
  f.height = height;
}

StaticPrefix::Plan StaticPrefix::Next(const DrawList& list, int width, int height) {
  size_t steady = Matching(list, last_, width, height), settled = 0;
  // One changed item resets its own count and those of all items behind it. Counts stop at
  // kSettleFrames, so an item first seen in frame 1 settles in frame 21.
  for (size_t i = 0; i < kMaxItems; ++i) settled_[i] = i < steady ? std::min(settled_[i] + 1, kSettleFrames) : 0;
  while (settled < steady && settled_[settled] >= kSettleFrames) ++settled;
  Plan plan;
  size_t kept = valid_ ? Matching(list, picture_, width, height) : 0;
  // The picture is kept only if all its items still match and no more have settled: with 10 items
  // in it and 12 settled, it is drawn again with 12. If the fifth item changes, at most the first
  // 4 remain.
  if (valid_ && kept > 0 && kept == picture_.items.size() && settled <= kept) {
    plan.items = kept;
  } else if (settled > 0) {
    // Draw the picture again: the run it holds changed, or more items have settled.
    Keep(picture_, list, settled, width, height);
    valid_ = true;
    plan = {picture_.items.size(), true};
  } else {
    valid_ = false;
  }
  // Must come last, as it overwrites the frame that the comparison above needed.
  Keep(last_, list, list.items().size(), width, height);
  return plan;
}

void StaticPrefix::Invalidate() {
  valid_ = false;
  // With no last items nothing matches in the next frame, so settling starts from zero.
  last_.items.clear();
  picture_.items.clear();
  std::fill(std::begin(settled_), std::end(settled_), 0);
}

}  // namespace fz
