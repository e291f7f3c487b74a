/*
 * Boils Box2D contacts and measured trigger overlaps down to enter and exit events per pair of
 * colliders, however many fixtures each one has. Began and Ended only count touches and queue the
 * pair's key; Collect compares those counts, and a fresh overlap query for triggers, with what was
 * already reported and records events; Deliver then sends them to the listeners on both sides.
 * Gone removes a departing collider's pairs and pending events. Each pair is stored with the lower
 * collider id as a, and velocity and normal follow that order.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace fz {

namespace {
Collider2D* ColliderOf(b2Fixture& f) { return reinterpret_cast<Collider2D*>(f.GetUserData().pointer); }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

// The solver's hooks: both only look or record, so nothing of ours runs inside the step.
struct ContactTracker::Listener : b2ContactListener, b2ContactFilter {
  explicit Listener(ContactTracker& t) : tracker(t) {}
  void BeginContact(b2Contact* c) override { tracker.Began(*c); }
  void EndContact(b2Contact* c) override { tracker.Ended(*c); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return tracker.ShouldCollide(*a, *b); }
  ContactTracker& tracker;
};

ContactTracker::ContactTracker(PhysicsWorld& world) : world_(world), listener_(std::make_unique<Listener>(*this)) {}

ContactTracker::~ContactTracker() = default;

// Box2D keeps plain pointers to the listener and filter, so this tracker must live for as long as
// the world may step or destroy fixtures.
void ContactTracker::Install() {
  world_.b2().SetContactListener(listener_.get());
  world_.b2().SetContactFilter(listener_.get());
}

// The same key in either order: ids 7 and 3 both give 3 in the high half and 7 in the low half.
uint64_t ContactTracker::Key(unsigned idA, unsigned idB) {
  if (idA > idB) std::swap(idA, idB);
  return (static_cast<uint64_t>(idA) << 32) | idB;
}

bool ContactTracker::ShouldCollide(b2Fixture& a, b2Fixture& b) const {
  // Trigger overlaps are measured by Collect, so the solver never builds contacts for them.
  if (a.IsSensor() || b.IsSensor()) return false;
  // Uses the layer remembered at the last build or Sync, not the live one, so the answer changes
  // only together with a Refilter.
  return world_.LayersMeet(ColliderOf(a)->builtLayer_, ColliderOf(b)->builtLayer_);
}

void ContactTracker::Began(b2Contact& contact) {
  Collider2D* ca = ColliderOf(*contact.GetFixtureA());
  Collider2D* cb = ColliderOf(*contact.GetFixtureB());
  uint64_t key = Key(ca->id_, cb->id_);
  bool flip = ca->id_ > cb->id_;
  Solid& s = solids_[key];
  if (!s.a) {
    s.a = flip ? cb : ca;
    s.b = flip ? ca : cb;
  }
  // Only the first touch of a pair not yet reported is measured; further fixtures of the same two
  // colliders just raise the count.
  if (++s.touching == 1 && !s.reported) {
    // Captured now, before the solver separates them, so the enter tells how they met.
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    int n = contact.GetManifold()->pointCount;
    // Without a manifold point the velocities are taken at the centre of mass of fixture A's body.
    b2Vec2 at = n > 0 ? wm.points[0] : contact.GetFixtureA()->GetBody()->GetWorldCenter();
    b2Vec2 va = contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
    b2Vec2 vb = contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
    Vec2 rel = ToVec(vb - va), normal = ToVec(wm.normal);
    // Stored as b minus a. If fixture A has id 9 and moves at 2 while B has id 4 and rests, vb -
    // va is -2; the flip makes it 2, the speed of id 9 as seen from id 4.
    s.relativeVelocity = flip ? -rel : rel;
    s.normal = flip ? -normal : normal;
    s.pointCount = n;
    for (int i = 0; i < n && i < 2; ++i) s.points[i] = ToVec(wm.points[i]);
  }
  // Keeps a key in dirty_ once, however often the pair touches and parts before the next Collect.
  if (!s.queued) {
    s.queued = true;
    dirty_.push_back(key);
  }
}

void ContactTracker::Ended(b2Contact& contact) {
  Collider2D* ca = ColliderOf(*contact.GetFixtureA());
  Collider2D* cb = ColliderOf(*contact.GetFixtureB());
  auto it = solids_.find(Key(ca->id_, cb->id_));
  // Gone may have erased the pair before its fixtures were destroyed.
  if (it == solids_.end()) return;
  Solid& s = it->second;
  if (s.touching > 0) --s.touching;
  if (!s.queued) {
    s.queued = true;
    dirty_.push_back(it->first);
  }
}

// Velocity and point count are zero for an exit; the normal is the one captured at the enter.
ContactTracker::Event ContactTracker::ExitOf(const Solid& s) {
  Event e{Kind::CollisionExit, s.a, s.b, {}, s.normal, 0, {}};
  return e;
}

void ContactTracker::CollectSolids() {
  // In the solver's order, which is the same on every run.
  for (uint64_t key : dirty_) {
    // Gone erases pairs without cleaning dirty_, so a queued key may lead nowhere.
    auto it = solids_.find(key);
    if (it == solids_.end()) continue;
    Solid& s = it->second;
    s.queued = false;
    if (!s.a || !s.b) {
      solids_.erase(it);
      continue;
    }
    // The count after the step decides. A pair that touched and parted in between leaves no event,
    // and a reported pair whose fixtures were rebuilt and touch again stays entered, with no exit
    // and enter in between.
    if (s.touching > 0 && !s.reported) {
      s.reported = true;
      Event e{Kind::CollisionEnter, s.a, s.b, s.relativeVelocity, s.normal, s.pointCount, {s.points[0], s.points[1]}};
      events_.push_back(e);
    } else if (s.touching == 0) {
      if (s.reported) events_.push_back(ExitOf(s));
      solids_.erase(it);
    }
  }
  dirty_.clear();
}

// Works by mark and sweep: every overlap found is stamped with this pass number, and any entry
// left with an older stamp has ended.
void ContactTracker::CollectTriggers(const std::vector<Collider2D*>& colliders) {
  ++pass_;
  struct Query : b2QueryCallback {
    explicit Query(std::vector<b2Fixture*>& f) : found(f) {}
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* f) override { found.push_back(f); return true; }
  } query(found_);
  b2World& w = world_.b2();
  for (Collider2D* c : colliders) {
    if (!c->isTrigger_ || !c->live()) continue;
    b2Body* host = c->hostBody();
    // The overlaps of a trigger on a disabled host get no stamp from it, so the sweep below can
    // end them.
    if (!host || !host->IsEnabled()) continue;
    for (b2Fixture* f : c->fixtures_) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, host->GetTransform(), 0);
      query.found.clear();
      // The box query is only a coarse first pick; b2TestOverlap below decides on the real shapes.
      w.QueryAABB(&query, box);
      for (b2Fixture* g : query.found) {
        Collider2D* d = ColliderOf(*g);
        // Colliders sharing one body never trigger each other.
        if (d == c || g->GetBody() == host) continue;
        if (!world_.LayersMeet(c->builtLayer_, d->builtLayer_)) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, host->GetTransform(), g->GetBody()->GetTransform()))
          continue;
        uint64_t key = Key(c->id_, d->id_);
        Overlap& o = overlaps_[key];
        if (!o.a) {
          bool cFirst = c->id_ < d->id_;
          o.a = cFirst ? c : d;
          o.b = cFirst ? d : c;
        }
        if (o.seen == pass_) continue;  // trigger against trigger, or several pieces
        o.seen = pass_;
        if (!o.reported) {
          o.reported = true;
          events_.push_back(Event{Kind::TriggerEnter, o.a, o.b, {}, {}, 0, {}});
        }
      }
    }
  }
  // Entries are erased whether or not an enter was reported, so a later overlap starts afresh.
  for (auto it = overlaps_.begin(); it != overlaps_.end();) {
    Overlap& o = it->second;
    if (o.seen == pass_) {
      ++it;
      continue;
    }
    if (o.reported) events_.push_back(Event{Kind::TriggerExit, o.a, o.b, {}, {}, 0, {}});
    it = overlaps_.erase(it);
  }
}

// Within one step, solid events are recorded before trigger events and are delivered in that
// order.
void ContactTracker::Collect(const std::vector<Collider2D*>& colliders) {
  CollectSolids();
  CollectTriggers(colliders);
}

void ContactTracker::Deliver() {
  // Calls may record new events (a listener that moves a body, a destroy): they wait for
  // the next step, as before. The two lists trade places so neither allocates again.
  if (events_.empty()) return;
  batch_.swap(events_);
  // Gone prunes events_ but not this batch, so a handler may destroy a collider named further on;
  // Send checks both handles again for that reason.
  for (const Event& e : batch_) Send(e, true, true);
  batch_.clear();
}

// Side 0 tells a about b, side 1 tells b about a.
void ContactTracker::Send(const Event& e, bool toA, bool toB) {
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && !toA) || (side == 1 && !toB)) continue;
    Collider2D* own = side == 0 ? e.a.get() : e.b.get();
    Collider2D* other = side == 0 ? e.b.get() : e.a.get();
    if (!own || !other) return;
    // The collider's object, and the object of the body it belongs to when that differs.
    GameObject* objects[2] = {&own->gameObject(), nullptr};
    if (Rigidbody2D* rb = own->body_; rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
    // Room for the listeners of one object pair on the stack; more spill to the heap.
    constexpr size_t kRoom = 16;
    // Listeners are gathered before the first call, because a handler may add or remove components
    // while the list would still be walked. The handle beside each pointer shows whether the
    // component still exists.
    std::pair<Handle<Component>, ContactListener*> room[kRoom];
    std::vector<std::pair<Handle<Component>, ContactListener*>> more;
    size_t count = 0;
    for (GameObject* obj : objects) {
      if (!obj || !obj->activeInHierarchy()) continue;
      for (auto& comp : obj->components())
        if (auto* l = dynamic_cast<ContactListener*>(comp.get())) {
          if (count < kRoom) room[count++] = {Handle<Component>(comp.get()), l};
          else more.emplace_back(comp.get(), l);
        }
    }
    // Stored values run from a to b, so b's side gets velocity and normal negated and each
    // receiver sees them as from itself toward the other.
    float sign = side == 0 ? 1.0f : -1.0f;
    for (size_t k = 0; k < count + more.size(); ++k) {
      auto& [handle, l] = k < count ? room[k] : more[k - count];
      Component* comp = handle.get();
      // Fetched again for every listener, since the previous handler may have destroyed either
      // collider or disabled this component.
      own = side == 0 ? e.a.get() : e.b.get();
      other = side == 0 ? e.b.get() : e.a.get();
      if (!comp || !comp->isActiveAndEnabled() || !own || !other) continue;
      switch (e.kind) {
        case Kind::TriggerEnter: l->OnTriggerEnter2D(*other); break;
        case Kind::TriggerExit: l->OnTriggerExit2D(*other); break;
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
          Collision2D col;
          col.collider = other;
          col.ownCollider = own;
          col.relativeVelocity = e.relativeVelocity * sign;
          col.normal = e.normal * sign;
          col.pointCount = e.pointCount;
          col.points[0] = e.points[0];
          col.points[1] = e.points[1];
          if (e.kind == Kind::CollisionEnter) l->OnCollisionEnter2D(col);
          else l->OnCollisionExit2D(col);
          break;
        }
      }
    }
  }
}

void ContactTracker::Gone(Collider2D& c, bool report) {
  // Its exits go to the partners now, while it can still be looked at; it hears nothing.
  std::vector<Event> exits;
  for (auto it = solids_.begin(); it != solids_.end();) {
    Solid& s = it->second;
    if (s.a.get() != &c && s.b.get() != &c) {
      ++it;
      continue;
    }
    if (s.reported) exits.push_back(ExitOf(s));
    it = solids_.erase(it);
  }
  for (auto it = overlaps_.begin(); it != overlaps_.end();) {
    Overlap& o = it->second;
    if (o.a.get() != &c && o.b.get() != &c) {
      ++it;
      continue;
    }
    if (o.reported) exits.push_back(Event{Kind::TriggerExit, o.a, o.b, {}, {}, 0, {}});
    it = overlaps_.erase(it);
  }
  // Also done when nothing is reported, so no later Deliver mentions this collider.
  std::erase_if(events_, [&c](const Event& e) { return e.a.get() == &c || e.b.get() == &c; });
  if (!report) return;
  // Sent only after both maps have been walked, as a handler may change them. The flags leave out
  // whichever side is the departing collider.
  for (const Event& e : exits) Send(e, e.a.get() != &c, e.b.get() != &c);
}

// Forgets all pairs and pending events without sending any exits.
void ContactTracker::Clear() {
  solids_.clear();
  overlaps_.clear();
  dirty_.clear();
  events_.clear();
}

}  // namespace fz
