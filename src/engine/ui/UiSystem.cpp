/*
 * Flattens the canvases into sorted buckets of graphics, which both drawing and hit testing read.
 * Gather updates the layout, opens a bucket for each active root canvas and lets Visit walk its
 * tree, carrying alpha, raycast blocking and clip downwards. CollectDraws goes through the result
 * from back to front, RaycastAll from front to back, so what is drawn last is hit first. The
 * static helpers at the end map single rectangles and points between local and screen space.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace fz {

namespace {
// Needs at least one point, as the first one seeds the bounds.
Rect Bounds(const Vec2* p, int n) {
  float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x);
    y0 = std::min(y0, p[i].y);
    x1 = std::max(x1, p[i].x);
    y1 = std::max(y1, p[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that don't meet give a size of 0, not a negative one: spans 0..10 and 20..30 give
  // x0 20 and x1 10, so the width becomes 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect LocalRectOnScreen(const Rect& r, const Affine2& m) {
  // All four corners are mapped because a rotation can make any of them the outermost. For a
  // rotated rectangle the result is the upright box around it.
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
               m.Apply({r.x + r.w, r.y + r.h})};
  return Bounds(p, 4);
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) { engine_.Service<Renderer>().AddSource(this); }

UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas* c) {
  // A canvas added twice is kept once, so its graphics aren't gathered twice. The order of adding
  // also settles ties between canvases with equal keys.
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

void UiSystem::UpdateLayout() {
  for (Canvas* c : canvases_) c->DriveRoot();
}

SortKey UiSystem::KeyOf(const Canvas& c) const {
  const Canvas& root = *const_cast<Canvas&>(c).rootCanvas();
  // The root decides between overlay and sorted layers, while the order comes from the canvas
  // itself, so a nested canvas can sort apart from its root. Overlay canvases get depth 0 and are
  // told apart by order alone.
  if (root.renderMode() == Canvas::RenderMode::ScreenSpaceOverlay)
    return {Renderer::kOverlayLayer, c.sortingOrder(), 0};
  Renderer* r = engine_.FindService<Renderer>();
  return {r ? r->SortingLayerIndex(c.sortingLayer()) : 0, c.sortingOrder(), root.transform().position().z};
}

// Into buckets_ again each time, whose lists keep their room: a frame allocates nothing.
// Buckets beyond the ones in use wait with their room for later frames.
std::vector<UiSystem::Bucket>& UiSystem::Gather() {
  // Roots are placed before any position is read below, so the maps and clips match the current
  // layout.
  UpdateLayout();
  std::vector<Bucket>& out = buckets_;
  // The entry lists must be moved out before clear(), which would free their memory along with the
  // buckets.
  for (Bucket& b : out) spare_.push_back(std::move(b.entries));
  out.clear();
  for (Canvas* c : canvases_) {
    // Nested canvases are reached by Visit from their root; starting from them here as well would
    // gather their graphics twice.
    if (!c->isRootCanvas() || !c->isActiveAndEnabled()) continue;
    Bucket b = NewBucket();
    b.key = KeyOf(*c);
    b.canvas = c;
    b.worldToScreen = c->WorldToScreen();
    out.push_back(std::move(b));
    // The bucket goes in as an index because Visit may append to the vector, which can move its
    // elements and leave a reference dangling.
    Visit(c->transform(), State{}, out.size() - 1, out);
  }
  for (size_t i = 0; i < out.size(); ++i) out[i].seq = static_cast<uint32_t>(i);
  // The sequence number breaks every tie, so an unstable sort gives the stable order.
  std::sort(out.begin(), out.end(), [](const Bucket& x, const Bucket& y) {
    if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
    if (x.key.order != y.key.order) return x.key.order < y.key.order;
    // Greater depth sorts first: with equal layer and order, a canvas at z 10 is drawn before one
    // at z 5.
    if (x.key.depth != y.key.depth) return x.key.depth > y.key.depth;
    return x.seq < y.seq;
  });
  return out;
}

// Walks depth first, a parent's graphics before its children's, which puts children on top. The
// state is passed by value, so what one object adds reaches its descendants but not its siblings.
// An inactive object hides its whole subtree.
void UiSystem::Visit(Transform& t, State s, size_t bucket, std::vector<Bucket>& out) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf()) return;
  go.ForEachComponent<CanvasGroup>([&s](CanvasGroup* g) {
    if (!g->isActiveAndEnabled()) return;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
    // starts again from its own values.
    s.alpha = g->ignoreParentGroups() ? g->alpha() : s.alpha * g->alpha();
    s.blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : s.blocks && g->blocksRaycasts();
  });
  if (Canvas* c = go.GetComponent<Canvas>();
      c && c != out[bucket].canvas && c->isActiveAndEnabled() && c->overrideSorting()) {
    Bucket b = NewBucket();
    b.key = KeyOf(*c);
    // The new bucket sorts by its own key but keeps the root canvas and its map, so RaycastAll
    // asks the root whether it takes hits. Alpha and clip from above still apply.
    b.canvas = out[bucket].canvas;
    b.worldToScreen = out[bucket].worldToScreen;
    out.push_back(std::move(b));
    bucket = out.size() - 1;
  }
  if (auto* m = go.GetComponent<RectMask>(); m && m->isActiveAndEnabled()) {
    if (auto* rt = go.GetComponent<RectTransform>()) {
      // The images of the origin and of the two unit points fix the whole affine map from local to
      // world space; Then carries it on to the screen.
      Affine2 map = Affine2::FromPoints(t.TransformPoint({0, 0, 0}).xy(), t.TransformPoint({1, 0, 0}).xy(),
                                        t.TransformPoint({0, 1, 0}).xy())
                        .Then(out[bucket].worldToScreen);
      Rect r = LocalRectOnScreen(rt->rect(), map);
      // A mask inside another can only narrow the clip. The first one replaces the default clip,
      // which means nothing while clipped is false.
      s.clip = s.clipped ? Intersect(s.clip, r) : r;
      s.clipped = true;
    }
  }
  go.ForEachComponent<Graphic>([&](Graphic* g) {
    if (g->isActiveAndEnabled()) out[bucket].entries.push_back({g, s.alpha, s.blocks, s.clipped, s.clip});
  });
  for (Transform* child : t.children()) Visit(*child, s, bucket, out);
}

void UiSystem::CollectDraws(DrawList& list, const CameraView&) {
  const SpriteLibrary& sprites = engine_.Service<Renderer>().sprites();
  for (const Bucket& b : Gather()) {
    for (const Entry& e : b.entries) {
      if (e.alpha <= 0) continue;
      // The clip pointer leads into the bucket's entry, and the next Gather reuses that storage,
      // so it holds only until then.
      UiDrawContext ctx{b.worldToScreen, b.key, e.alpha, e.clipped ? &e.clip : nullptr, &sprites};
      if (e.clipped) {
        Rect on = LocalRectOnScreen(e.graphic->rectTransform().rect(), e.graphic->LocalToScreen(b.worldToScreen));
        // Skips a graphic that lies wholly outside its clip, or whose clip has no area.
        if (e.clip.w <= 0 || e.clip.h <= 0 || !Overlaps(on, e.clip)) continue;
      }
      e.graphic->EmitDraws(list, ctx);
    }
  }
}

UiSystem::Bucket UiSystem::NewBucket() {
  Bucket b;
  if (!spare_.empty()) {
    b.entries = std::move(spare_.back());
    spare_.pop_back();
    // clear() drops the old entries but keeps the capacity, which is what makes the reuse
    // worthwhile.
    b.entries.clear();
  }
  return b;
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) {
  std::vector<Graphic*> hits;
  // Takes a copy, so the walk does not depend on buckets_, which another Gather would refill.
  std::vector<Bucket> buckets = Gather();
  for (auto b = buckets.rbegin(); b != buckets.rend(); ++b) {
    if (!b->canvas->raycastable()) continue;
    for (auto e = b->entries.rbegin(); e != b->entries.rend(); ++e) {
      // Alpha plays no part here: a fully transparent graphic is not drawn but can still be hit.
      if (!e->blocks || !e->graphic->raycastTarget()) continue;
      if (e->clipped && !e->clip.Contains(screen)) continue;
      Affine2 inv;
      // A graphic scaled to zero has no inverse map and cannot be hit.
      if (!e->graphic->LocalToScreen(b->worldToScreen).Invert(&inv)) continue;
      // The point is taken into the graphic's own space, so a rotated graphic is tested against
      // its true shape and not its bounding box.
      if (e->graphic->rectTransform().rect().Contains(inv.Apply(screen))) hits.push_back(e->graphic);
    }
  }
  return hits;
}

Rect UiSystem::ScreenBounds(const RectTransform& rt) {
  Canvas* c = rt.gameObject().GetComponentInParent<Canvas>();
  // Without a canvas above there is no screen map, and the result is an empty rectangle.
  if (!c) return {};
  const Transform& t = rt.transform();
  Affine2 map = Affine2::FromPoints(t.TransformPoint({0, 0, 0}).xy(), t.TransformPoint({1, 0, 0}).xy(),
                                    t.TransformPoint({0, 1, 0}).xy())
                    .Then(c->WorldToScreen());
  return LocalRectOnScreen(rt.rect(), map);
}

bool UiSystem::ScreenToLocal(const RectTransform& rt, Vec2 screen, Vec2* local) {
  Canvas* c = rt.gameObject().GetComponentInParent<Canvas>();
  if (!c) return false;
  const Transform& t = rt.transform();
  Affine2 map = Affine2::FromPoints(t.TransformPoint({0, 0, 0}).xy(), t.TransformPoint({1, 0, 0}).xy(),
                                    t.TransformPoint({0, 1, 0}).xy())
                    .Then(c->WorldToScreen());
  Affine2 inv;
  // On failure *local is left as it was, so callers must check the result before they read it.
  if (!map.Invert(&inv)) return false;
  *local = inv.Apply(screen);
  return true;
}

}  // namespace fz
