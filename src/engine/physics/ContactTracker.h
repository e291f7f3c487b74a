#pragma once
// Keeps which pairs of colliders touch (solid) or overlap (triggers) in one physics world
// and turns changes into listener calls. Solid contacts are counted from the solver's
// begin and end notices, which it only records; trigger overlaps are measured after each
// step by the world itself, so a trigger reports whatever it overlaps, whatever the kinds
// of the two bodies. Calls go out after the step, in a fixed order, and only to living,
// active objects; a destroyed collider's pending exits go out while it still lives,
// unless its whole scene is being torn down.
#include <cstdint>
#include <map>
#include <memory>
#if __has_include(<memory_resource>)
#include <memory_resource>
#endif
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Contact;
class b2Fixture;
struct b2AABB;

namespace fz {

class Collider2D;
class PhysicsWorld;

class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& world);
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  // Solver side: record only.
  void Began(b2Contact& contact);
  void Ended(b2Contact& contact);
  bool ShouldCollide(b2Fixture& a, b2Fixture& b) const;

  // After the step: turn solid changes and trigger overlaps into pending calls.
  void Collect(const std::vector<Collider2D*>& colliders);
  // Makes the pending calls.
  void Deliver();
  // A collider about to be destroyed: its pending exits go out now (when report is set),
  // then it is forgotten.
  void Gone(Collider2D& c, bool report);
  // The world is going away: nothing more is delivered.
  void Clear();

  // Installs the solver hooks on the world's b2World.
  void Install();

 private:
  struct Listener;
  struct Solid {
    Handle<Collider2D> a, b;  // a has the lower id
    int touching = 0;         // fixture contacts now touching
    bool reported = false;
    bool queued = false;
    Vec2 relativeVelocity, normal;  // b minus a; from a toward b
    int pointCount = 0;
    Vec2 points[2];
  };
  struct Overlap {
    Handle<Collider2D> a, b;
    long long seen = 0;
    bool reported = false;
  };
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    Kind kind;
    Handle<Collider2D> a, b;
    Vec2 relativeVelocity, normal;
    int pointCount = 0;
    Vec2 points[2];
  };

  static uint64_t Key(unsigned idA, unsigned idB);
  void CollectSolids();
  void CollectTriggers(const std::vector<Collider2D*>& colliders);
  void Send(const Event& e, bool toA, bool toB);
  static Event ExitOf(const Solid& s);

  PhysicsWorld& world_;
  std::unique_ptr<Listener> listener_;
  // Pairs come and go with every touch: their nodes are recycled from this pool, so a
  // busy machine stops allocating once it has seen its most pairs at once.
#if __has_include(<memory_resource>)
  std::pmr::unsynchronized_pool_resource pairNodes_;
  std::pmr::map<uint64_t, Solid> solids_{&pairNodes_};
  std::vector<uint64_t> dirty_;
  std::pmr::map<uint64_t, Overlap> overlaps_{&pairNodes_};
#else  // a standard library without pool resources (the browser build's): plain maps
  std::map<uint64_t, Solid> solids_;
  std::vector<uint64_t> dirty_;
  std::map<uint64_t, Overlap> overlaps_;
#endif
  std::vector<Event> events_;
  std::vector<Event> batch_;          // being delivered
  struct Candidate;                   // a leaf of the broad phase: fixture and box
  std::vector<Candidate> found_;      // a trigger's query, kept for its room
  std::vector<b2AABB> boxes_;         // its pieces' boxes
  long long pass_ = 0;
};

}  // namespace fz
