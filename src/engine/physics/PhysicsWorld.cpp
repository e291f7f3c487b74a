/*
 * Runs one scene's Box2D world and keeps the lists that tie its bodies and colliders to it. A
 * fixed step first hands strays to their new scene, then syncs colliders, prepares bodies, runs
 * the solver, finishes the bodies and lets the ContactTracker collect and deliver. Point and ray
 * queries sync transforms first, then filter by layer and sort their hits so that the answer does
 * not depend on Box2D's reporting order. Colliders find their host body through bodyByObject_,
 * which holds one body per object.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace fz {

namespace {
constexpr float kGravityY = -9.81f;
// The solver's ray cast needs a finite segment; far beyond any scene we make.
constexpr float kLongestRay = 1e5f;

// A layer outside 0 to 31 matches no mask; the range test also keeps the shift defined.
bool OnMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }
// Every fixture in this world must carry its Collider2D in the user data: callers use the result
// without a null check.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene),
      b2_(std::make_unique<b2World>(b2Vec2(0, kGravityY))),
      contacts_(std::make_unique<ContactTracker>(*this)) {
  contacts_->Install();
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
  // Objects that moved to another scene keep their physics there; the rest lose it quietly.
  contacts_->Clear();
  // Strays are copied out first, because the Remove calls erase from the lists being walked.
  std::vector<Collider2D*> strayColliders;
  std::vector<Rigidbody2D*> strayBodies;
  for (Collider2D* c : colliders_)
    if (c->gameObject().scene() != &scene()) strayColliders.push_back(c);
  for (Rigidbody2D* rb : bodies_)
    if (rb->gameObject().scene() != &scene()) strayBodies.push_back(rb);
  for (Collider2D* c : strayColliders) RemoveCollider(*c);
  for (Rigidbody2D* rb : strayBodies) RemoveBody(*rb);
  contacts_->Clear();
  // Covers switched-off components too, not just registered ones: none may keep a pointer into a
  // world that is about to go.
  for (Collider2D* c : knownColliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
    c->registered_ = false;
    c->world_ = nullptr;
  }
  for (Rigidbody2D* rb : knownBodies_) {
    rb->body_ = nullptr;
    rb->registered_ = false;
    rb->world_ = nullptr;
  }
  // contacts_ is declared after b2_ and so is destroyed before it; the solver must not hold its
  // hooks by then.
  b2_->SetContactListener(nullptr);
  b2_->SetContactFilter(nullptr);
  // Joining waits until the old world's pointers are cleared. Bodies go first so that colliders
  // can find their host.
  for (Rigidbody2D* rb : strayBodies) rb->Join();
  for (Collider2D* c : strayColliders) c->Join();
}

// An object without a scene uses the active scene, which must then exist.
PhysicsWorld& PhysicsWorld::Of(GameObject& obj) {
  Scene* s = obj.scene() ? obj.scene() : obj.engine().scenes().activeScene();
  return s->System<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = b2_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
    Log::Warning("physics: gravity is not a number; kept ({}, {})", gravity().x, gravity().y);
    return;
  }
  b2_->SetGravity(b2Vec2(g.x, g.y));
  // Box2D does not apply gravity to sleeping bodies, so they would hang where they are until
  // touched.
  for (Rigidbody2D* rb : bodies_) rb->WakeUp();
}

// The table is kept symmetric: ignoring (2, 5) clears bit 5 of mask 2 and bit 2 of mask 5, so
// either order of lookup agrees.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Warning("physics: no such layer pair ({}, {}); layers are 0 to 31", a, b);
    return;
  }
  auto set = [ignore](uint32_t& mask, int bit) {
    if (ignore) mask &= ~(1u << bit);
    else mask |= 1u << bit;
  };
  set(layerMasks_[a], b);
  set(layerMasks_[b], a);
  // Box2D keeps the contacts it already has until their fixtures are refiltered.
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // Checked before LayersMeet, which wraps its arguments: 33 would read as layer 1.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return !LayersMeet(a, b);
}

// Starts at the collider's own object and climbs, so the nearest registered body wins; null means
// no body above it.
Rigidbody2D* PhysicsWorld::FindBodyFor(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    auto it = bodyByObject_.find(&t->gameObject());
    if (it != bodyByObject_.end()) return it->second;
  }
  return nullptr;
}

// Compares bounding boxes, not exact shapes, so a close neighbour may wake without touching.
void PhysicsWorld::WakeAround(b2Body& body) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
    b2_->QueryAABB(&waker, box);
  }
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  if (rb.registered_) return;
  rb.registered_ = true;
  bodies_.push_back(&rb);
  // emplace leaves an existing entry alone, which is what makes the first body keep the colliders.
  auto [it, fresh] = bodyByObject_.emplace(&rb.gameObject(), &rb);
  if (!fresh) Log::Warning("'{}' has two bodies; its colliders belong to the first", rb.name());
  ++epoch_;
  rb.CreateBody(*this);
  // Colliders that came on before their body move onto it now.
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
    if (c->registered_ && c->world_ == this && FindBodyFor(*c) != c->body_) c->Attach(FindBodyFor(*c));
}

// Colliders let go before the body is destroyed, since Box2D frees a body's fixtures along with it
// and their fixture lists would dangle.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  if (!rb.registered_) return;
  for (Collider2D* c : colliders_)
    if (c->body_ == &rb) c->Detach();  // found a new host at the next sync, if still on
  rb.DestroyBody();
  rb.registered_ = false;
  std::erase(bodies_, &rb);
  auto it = bodyByObject_.find(&rb.gameObject());
  // A second body on the same object has no entry of its own, and removing it must leave the first
  // one's in place.
  if (it != bodyByObject_.end() && it->second == &rb) {
    bodyByObject_.erase(it);
    // If another body sits on the object, the one registered earliest takes over the entry.
    for (Rigidbody2D* other : bodies_)
      if (&other->gameObject() == &rb.gameObject()) {
        bodyByObject_.emplace(&other->gameObject(), other);
        break;
      }
  }
  ++epoch_;
}

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c.registered_) return;
  c.registered_ = true;
  // Ids rise with every registration, so a collider that goes off and on again gets a new one and
  // sorts last among ties.
  c.id_ = nextColliderId_++;
  colliders_.push_back(&c);
  c.Attach(FindBodyFor(c));
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  if (!c.registered_) return;
  c.Detach();
  c.registered_ = false;
  std::erase(colliders_, &c);
}

void PhysicsWorld::Forget(Rigidbody2D& rb) { std::erase(knownBodies_, &rb); }

void PhysicsWorld::Forget(Collider2D& c, bool reportExits) {
  contacts_->Gone(c, reportExits);
  std::erase(knownColliders_, &c);
}

void PhysicsWorld::MigrateStrays() {
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  for (Rigidbody2D* rb : bodies_)
    if (rb->gameObject().scene() != &scene()) bodies.push_back(rb);
  for (Collider2D* c : colliders_)
    if (c->gameObject().scene() != &scene()) colliders.push_back(c);
  if (bodies.empty() && colliders.empty()) return;
  // Everything leaves this world before anything joins another, and bodies join before colliders
  // so that a host is there to be found.
  for (Collider2D* c : colliders) RemoveCollider(*c);
  for (Rigidbody2D* rb : bodies) RemoveBody(*rb);
  // Their new world takes them as if they had just come on.
  for (Rigidbody2D* rb : bodies) rb->Join();
  for (Collider2D* c : colliders) c->Join();
}

void PhysicsWorld::SyncColliders() {
  // Indexed, with the size read each time, so the loop stays valid if the list grows during a
  // Sync.
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Sync();
}

void PhysicsWorld::SyncTransforms() {
  SyncColliders();
  for (Rigidbody2D* rb : bodies_) rb->SyncPose();
}

void PhysicsWorld::FixedStep(float dt) {
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(dt > 0)) return;
  MigrateStrays();
  SyncColliders();
  for (Rigidbody2D* rb : bodies_) rb->PrepareStep(dt);
  if (solverStopwatch_) {
    double t0 = solverStopwatch_->Seconds();
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    solverSeconds_ += solverStopwatch_->Seconds() - t0;
  } else {
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
  }
  ++steps_;
  for (Rigidbody2D* rb : bodies_) rb->FinishStep();
  contacts_->Collect(colliders_);
  // Listeners are called last, when no loop here is still walking bodies_ or colliders_.
  contacts_->Deliver();
}

// The tiny box finds candidates in the broad phase and TestPoint decides exactly. fn runs after
// the query has ended, and once per fixture, so a collider made of several pieces can come up
// twice.
template <class Fn>
void PhysicsWorld::QueryPoint(Vec2 point, Fn&& fn) {
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<b2Fixture*> hits;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(p)) hits.push_back(f);
      return true;
    }
  } q;
  q.p.Set(point.x, point.y);
  b2AABB box;
  box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
  b2_->QueryAABB(&q, box);
  for (b2Fixture* f : q.hits) fn(ColliderOf(f));
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return out;
  SyncTransforms();
  QueryPoint(point, [&](Collider2D* c) {
    if (OnMask(layerMask, c->builtLayer_) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  });
  // Depth is read once per collider, then sorted with the id as tie-break: (z 0, id 7), (z 0, id
  // 3), (z -1, id 9) come out as 9, 3, 7.
  std::vector<std::pair<float, Collider2D*>> keyed;
  for (Collider2D* c : out) keyed.emplace_back(c->transform().position().z, c);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->id_ < b.second->id_;
  });
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
  return out;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  Vec2 dir = direction.Normalized();
  // Also refuses a NaN distance and a direction with no length.
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || dir == Vec2{} || !(distance > 0)) return hits;
  // The default distance is infinite, which would give no usable end point. Fractions are of this
  // shortened length.
  float length = std::min(distance, kLongestRay);
  // Shapes the ray starts in are hit at once, facing back along the ray.
  for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back({c, origin, -dir, 0, 0});
  struct Cast : b2RayCastCallback {
    std::vector<RaycastHit2D>* hits;
    uint32_t mask;
    float length;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      Collider2D* c = ColliderOf(f);
      // Returning -1 makes Box2D skip this fixture and carry on with the ray unchanged.
      if (!OnMask(mask, c->builtLayer_)) return -1;
      // One hit per collider: the nearest of its fixtures wins. A hit from inside has fraction 0
      // and is never replaced.
      auto it = std::find_if(hits->begin(), hits->end(), [c](const RaycastHit2D& h) { return h.collider == c; });
      RaycastHit2D h{c, {p.x, p.y}, {n.x, n.y}, fraction * length, fraction};
      if (it == hits->end()) hits->push_back(h);
      else if (fraction < it->fraction) *it = h;
      // Returning 1 leaves the ray at full length. Fixtures are reported in no set order, so
      // clipping here would lose farther colliders.
      return 1;
    }
  } cast;
  cast.hits = &hits;
  cast.mask = layerMask;
  cast.length = length;
  Vec2 end = origin + dir * length;
  b2_->RayCast(&cast, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->id_ < b.collider->id_;
  });
  return hits;
}

// Takes the front of the full list, so starting inside a shape and ties resolve just as they do in
// RaycastAll.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace fz
