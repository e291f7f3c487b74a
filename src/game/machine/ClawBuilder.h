#pragma once
// Builds the claw as a scene file would: the root (drag-following, UpdatedClawController),
// the body that moves up and down (with the check point, the character's place and a tap
// area tagged "Claw"), the holder (a kinematic body with a solid palm and the trigger area
// that registers the prizes inside the claw) and two kinematic hooks with their arms'
// trigger areas. The numbers here are the claw's tuning: sizes in world units.
#include <vector>

#include "engine/core/Math.h"

namespace fz {

class Scene;
class Transform;
class UpdatedClawController;

struct ClawLayout {
  float holderScale = 1.4f;              // the holder's frame, hooks and all
  Vec3 holderOffset{0, -0.6f, 0};        // below the body
  Vec3 checkPointOffset{0, 0.5f, 0};     // above the body
  Vec3 characterOffset{0, 0.85f, 0};
  Vec3 bubbleOffset{1.6f, 1.6f, 0};      // the speech bubble, beside the claw
  Vec2 palmCenter{0, -0.05f};            // holder frame
  Vec2 palmSize{1.1f, 0.16f};
  float holderArtWidth = 1.8f;           // the bar the hooks slide along when they open
  Vec2 areaCenter{0, -0.75f};            // holder frame: the inside of the closed hooks
  Vec2 areaSize{0.9f, 1.1f};
  Vec2 tapSize{1.6f, 1.4f};              // body frame
  Vec2 bodyArtCenter{0, 0.35f};
  float bodyArtScale = 0.8f;
  float hookThickness = 0.16f;
  float hookFriction = 0.6f;
  // The left hook's centre line from its pivot, hanging down, bowing out, curling in.
  std::vector<Vec2> hookLine{{0, 0}, {-0.3f, -0.35f}, {-0.4f, -0.8f}, {-0.25f, -1.15f}, {0.05f, -1.3f}};
};

class ClawBuilder {
 public:
  static constexpr const char* kClawTag = "Claw";
  static constexpr int kClawLayer = 9;
  static constexpr int kBodyOrder = 10;  // sorting orders: the claw over the prizes
  static constexpr int kHookOrder = 14;

  // The claw under parent (or at the root), closed, at world x 0; Reset places it in height.
  static UpdatedClawController* Build(Scene& scene, const ClawLayout& layout = {}, Transform* parent = nullptr);
  // The closed outline of a hook around its centre line; mirrored for the right hook.
  static std::vector<Vec2> HookOutline(const ClawLayout& layout, bool right);
};

}  // namespace fz
