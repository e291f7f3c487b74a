#pragma once
// Keeps the enabled canvases and walks their trees in draw order, for drawing and for hit
// tests alike, so that what is on top is what the pointer hits. The walk carries the canvas
// groups' alpha and raycast blocking and the clip of RectMasks down the tree.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"

namespace fz {

class Canvas;
class Graphic;
class Transform;

class UiSystem : public EngineService, public DrawSource {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Lays the root screen canvases over the screen; runs before every draw and hit test.
  void UpdateLayout();

  // Raycast targets under a screen point (reference pixels), topmost first.
  std::vector<Graphic*> RaycastAll(Vec2 screen);
  void CollectDraws(DrawList& list, const CameraView& camera) override;

  // The screen bounding box of a rectangle (reference pixels), through its canvas.
  static Rect ScreenBounds(const class RectTransform& rect);
  // The point in the rectangle's local space under a screen point; false when the canvas
  // map cannot be inverted or there is no canvas.
  static bool ScreenToLocal(const class RectTransform& rect, Vec2 screen, Vec2* local);

 private:
  struct Entry {
    Graphic* graphic;
    float alpha;
    bool blocks;
    bool clipped;
    Rect clip;
  };
  struct Bucket {
    SortKey key;
    uint32_t seq = 0;
    Canvas* canvas = nullptr;  // root of the tree, for its map and raycastable
    Affine2 worldToScreen;
    std::vector<Entry> entries;
  };
  struct State {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
  };
  // Buckets bottom first.
  std::vector<Bucket>& Gather();
  Bucket NewBucket();
  void Visit(Transform& t, State s, size_t bucket, std::vector<Bucket>& out);
  SortKey KeyOf(const Canvas& c) const;

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<Bucket> buckets_;              // the last Gather's
  std::vector<std::vector<Entry>> spare_;    // lists of buckets no longer in use, with their room
};

}  // namespace fz
