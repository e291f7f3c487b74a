#pragma once
// The shape of an object for the physics world: solid (it collides) or a trigger area (it
// only reports what overlaps it). It belongs to the nearest body on its object or above
// it; without one it is a static piece of scenery. Its shape follows the object's scale
// and its placement under that body. Switched off (disabled, or its object inactive),
// other bodies pass through it and, as a trigger, it stops reporting. Its layer is its
// object's layer; the world's layer matrix says which layers meet.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace fz {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  explicit Collider2D(ColliderShape shape = ColliderShape::Box({1, 1}));
  ~Collider2D() override;

  const ColliderShape& shape() const { return shape_; }
  void SetShape(ColliderShape shape);
  // Moves the shape within its object, in local units (scaled with the object).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  float friction() const { return friction_; }
  void SetFriction(float f);        // 0 and up; default 0.4
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);      // 0 to 1; default 0

  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  int layer() const;
  // The body it belongs to, null for scenery.
  Rigidbody2D* attachedRigidbody() const;

  // World-space box around the shape where its object is now (also while switched off).
  Rect bounds() const;
  // Whether the shape covers the world point now; false while switched off. Edges have
  // no area and cover nothing.
  bool OverlapPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class Rigidbody2D;

  // World side.
  void Join();                       // registers with the world of its object's scene
  void Attach(Rigidbody2D* body);    // null: on a static body of its own
  void Detach();
  void BuildFixtures();
  void DestroyFixtures();
  void Sync();                       // attachment, placement, scale, layer, before each step
  void Rebuild();                    // shape changed by code
  bool live() const { return !fixtures_.empty(); }
  std::vector<Vec2> WorldOutline() const;  // polygonal shapes in world space
  void WorldOutline(std::vector<Vec2>& out) const;
  b2Body* hostBody() const;
  unsigned chainVersion() const;     // transforms between this object and its body

  ColliderShape shape_;
  Vec2 offset_;
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  PhysicsWorld* world_ = nullptr;    // home world; stays set while disabled
  bool registered_ = false;
  unsigned id_ = 0;                  // per registration: a re-enabled collider is a new partner
  Rigidbody2D* body_ = nullptr;      // attached body, or null with ownBody_
  b2Body* ownBody_ = nullptr;        // static host for scenery
  std::vector<b2Fixture*> fixtures_;
  unsigned epoch_ = 0;               // world's body epoch when the attachment was found
  unsigned builtChain_ = 0;
  Vec3 builtScale_{};
  int builtLayer_ = 0;
  Vec2 ownSeenPos_;
  float ownSeenRot_ = 0;
  bool warnedShape_ = false;
};

}  // namespace fz
