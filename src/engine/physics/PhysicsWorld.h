#pragma once
// The 2D physics of one scene: gravity (0, -9.81) in world units (metres), stepped by the
// engine every fixed step (0.02 s) after the components' FixedUpdate. Each step moves the
// bodies to where code put their objects, runs the solver with fixed iteration counts,
// writes the simulated poses back, holds frozen axes, and then tells the listening
// components about trigger and contact changes. Same scene, seed and inputs give the
// same poses, bit for bit, on the same build. Dies with its scene; bodies whose objects
// moved to another scene (survivors) move to that scene's world.
// Reach it with scene.System<PhysicsWorld>() or PhysicsWorld::Of(gameObject).
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace fz {

class Collider2D;
class ContactTracker;
class GameObject;
class Rigidbody2D;
class TimeSource;

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kLayerCount = 32;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the object's scene, made on first use.
  static PhysicsWorld& Of(GameObject& obj);

  void FixedStep(float dt) override;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  // Whether colliders on these two layers pass through each other (and ignore each other
  // as triggers). All layers meet by default.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Queries see scenery and dynamic bodies where code has put them; kinematic bodies where
  // the last step left them. Triggers count. Switched-off colliders and bodies do not.
  // Every collider covering the point, front to back (smaller depth z first), ties in the
  // order the colliders came on; this is what a tap through an orthographic camera hits.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  // The first of those on the layers of the mask, or null.
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  // The nearest collider along the ray (a ray starting inside a shape hits it at 0).
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                       uint32_t layerMask = kAllLayers);
  // Every collider along the ray, nearest first, one hit each.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       uint32_t layerMask = kAllLayers);
  // Moves scenery and dynamic and static bodies to their transforms now, as a step would.
  void SyncTransforms();

  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  long long stepCount() const { return steps_; }
  // Benchmarks time the solver's own step against the whole frame: with a stopwatch set,
  // the seconds spent inside b2World::Step are summed (none: nothing is timed).
  void SetSolverStopwatch(const TimeSource* stopwatch) { solverStopwatch_ = stopwatch; }
  double solverSeconds() const { return solverSeconds_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class ContactTracker;

  b2World& b2() { return *b2_; }
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void Forget(Rigidbody2D& rb);   // destroyed: drop every reference
  void Forget(Collider2D& c, bool reportExits = true);
  Rigidbody2D* FindBodyFor(const Collider2D& c) const;
  // Wakes the bodies overlapping a body that code moved or changed, so that sleepers react.
  void WakeAround(b2Body& body);
  bool LayersMeet(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }
  void MigrateStrays();
  void SyncColliders();
  template <class Fn> void QueryPoint(Vec2 point, Fn&& fn);

  std::unique_ptr<b2World> b2_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Rigidbody2D*> bodies_;       // registered, in order of coming on
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> knownBodies_;  // home to us, registered or not
  std::vector<Collider2D*> knownColliders_;
  std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
  uint32_t layerMasks_[kLayerCount];
  unsigned epoch_ = 1;  // bumps whenever a body comes or goes
  unsigned nextColliderId_ = 1;
  long long steps_ = 0;
  const TimeSource* solverStopwatch_ = nullptr;
  double solverSeconds_ = 0;
};

}  // namespace fz
