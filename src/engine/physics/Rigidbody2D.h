#pragma once
// A body the physics world moves. Dynamic bodies fall, take forces and collide; kinematic
// bodies move only as code moves them and carry what rests on them; static ones stay put.
// The body follows its object both ways: when code moves the transform, a dynamic or
// static body is teleported there and a kinematic one is driven by velocity to arrive
// there in the next step (so that what rests on it is carried, not left behind or
// pushed through); after each step a dynamic body's simulated pose is written back.
// Colliders on this object and on children without a body of their own belong to it.
// Freezes hold a simulated axis still; they never stop code from moving the transform.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace fz {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };  // a force acts over the next step; an impulse at once

enum class RigidbodyConstraints2D : unsigned {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
  ~Rigidbody2D() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  // Off: no collisions, no motion, no queries; the body keeps its place until back on.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);

  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  // Kilograms; the colliders spread it by their areas.
  float mass() const { return mass_; }
  void SetMass(float kg);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);

  // Dynamic bodies only; ignored (with a warning) for values that are not finite.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The body's own pose (where the last step left it), world units and degrees.
  Vec2 position() const;
  float rotation() const;
  bool IsSleeping() const;
  void WakeUp();
  // Puts the body where its transform is now, without travelling: a kinematic body jumps
  // instead of sweeping through (and carrying) whatever lies between.
  void SnapToTransform();
  PhysicsWorld* world() const { return world_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  // World side.
  void Join();                       // registers with the world of its object's scene
  void CreateBody(PhysicsWorld& world);
  void DestroyBody();
  void PrepareStep(float dt);
  void FinishStep();
  void SyncPose();                // static and dynamic bodies: follow a transform moved by code
  void ApplyMass();
  void ApplyConstraintsToBody();
  bool ReadPose(Vec2& pos, float& degrees) const;  // false (with a warning) when not finite

  BodyType type_;
  bool simulated_ = true;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  float gravityScale_ = 1;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  Vec2 velocity_;              // kept while there is no body, and a kinematic body's own motion
  float angularVelocity_ = 0;  // degrees per second

  PhysicsWorld* world_ = nullptr;  // home world; stays set while disabled
  b2Body* body_ = nullptr;
  bool registered_ = false;
  bool massDirty_ = true;
  bool driven_ = false;    // a kinematic body is on its way to the transform this step
  mutable bool warned_ = false;  // one warning for a broken pose
  bool wasAwake_ = true;   // awake at the last write-back
  Vec2 seenPos_;           // the transform's pose as we last left it
  float seenRot_ = 0;
  bool seenValid_ = false;
  Vec2 heldPos_;           // pre-step position of frozen axes
  // The last mass layout that had area, kept while every collider is off.
  Vec2 lastCenter_;
  float lastInertiaPerKg_ = 0;
};

}  // namespace fz
