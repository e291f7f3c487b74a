/*
 * Turns a component's shape, offset and surface values into Box2D fixtures and keeps them in step
 * with its transform. The fixtures hang on a host, either the solver body of the attached
 * Rigidbody2D or a static body the collider owns. Join sets the world, which has to happen before
 * Attach or Sync; Attach picks the host and builds, setters go through Rebuild, and Sync compares
 * the present state with what the last build remembered and redoes only what differs. The bounds
 * and point queries work from the transform, not from the fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace fz {

namespace {
// The solver merges corners closer than half its slop and rejects flat pieces; we drop such
// pieces first, because the solver treats them as fatal.
constexpr float kWeld = 0.5f * b2_linearSlop * 1.2f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-4f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Each point is compared with all points kept so far, not just the previous one, because the
// solver's own weld does the same. One point that is not finite empties the result, which makes
// the caller drop the whole piece.
void WeldAll(const std::vector<Vec2>& pts, std::vector<Vec2>& out) {
  out.clear();
  for (Vec2 p : pts) {
    if (!Finite(p)) {
      out.clear();
      return;
    }
    bool dup = std::any_of(out.begin(), out.end(), [p](Vec2 q) { return Vec2::Distance(p, q) < kWeld; });
    if (!dup) out.push_back(p);
  }
}
}  // namespace

Collider2D::Collider2D(ColliderShape shape) : shape_(std::move(shape)) {}

// world_ is still set here only if OnDestroy did not run; the collider then leaves without its
// partners being told.
Collider2D::~Collider2D() {
  if (!world_) return;
  if (registered_) world_->RemoveCollider(*this);
  world_->Forget(*this, false);
}

void Collider2D::OnEnable() { Join(); }

// world_ survives a disable, so enabling again in the same world skips the list of known colliders
// and only registers. In a different world the old one must forget this collider first.
void Collider2D::Join() {
  PhysicsWorld& w = PhysicsWorld::Of(gameObject());
  if (world_ != &w) {
    if (world_) world_->Forget(*this);
    world_ = &w;
    w.knownColliders_.push_back(this);
  }
  w.AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_ && registered_) world_->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
  if (!world_) return;
  if (registered_) world_->RemoveCollider(*this);
  // world_ is cleared before Forget so that the destructor finds null and does not leave the world
  // a second time.
  PhysicsWorld* w = world_;
  world_ = nullptr;
  // Partners hear of a destroy that code asked for; a scene being torn down tells nobody.
  bool requested = false;
  // Destroying a parent destroys this object too, so a request on any ancestor counts.
  for (const Transform* t = &transform(); t && !requested; t = t->parent())
    requested = t->gameObject().destroyRequested();
  w->Forget(*this, requested);
}

void Collider2D::SetShape(ColliderShape shape) {
  shape_ = std::move(shape);
  // Lets the new shape give its own warning if it turns out unusable.
  warnedShape_ = false;
  Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (!Finite(offset)) {
    Log::Warning("collider on '{}': offset is not a number; kept the old one", name());
    return;
  }
  offset_ = offset;
  Rebuild();
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  Rebuild();
}

void Collider2D::SetFriction(float f) {
  if (!std::isfinite(f) || f < 0) {
    Log::Warning("collider on '{}': friction {} is out of range; using 0", name(), f);
    f = 0;
  }
  friction_ = f;
  Rebuild();
}

void Collider2D::SetBounciness(float b) {
  if (!std::isfinite(b) || b < 0 || b > 1) {
    // 1.7 becomes 1 and -0.2 becomes 0; NaN and infinity become 0.
    float clamped = std::isfinite(b) ? math::Clamp01(b) : 0.0f;
    Log::Warning("collider on '{}': bounciness {} is out of range; using {}", name(), b, clamped);
    b = clamped;
  }
  bounciness_ = b;
  Rebuild();
}

const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::CompareTag(const std::string& tag) const { return gameObject().CompareTag(tag); }
int Collider2D::layer() const { return gameObject().layer(); }

// While registered, the cached body is the answer. A disabled collider has to search through its
// home world, and one that never joined a world has no body to report.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (registered_) return body_;
  return world_ ? world_->FindBodyFor(*this) : nullptr;
}

// Null when neither kind of host exists, as between Detach and the next Attach; callers test for
// it.
b2Body* Collider2D::hostBody() const { return body_ ? body_->body_ : ownBody_; }

// Adds up the version counters from this object up to, but not including, the body's object. A
// collider on the body's own object or on scenery gives 0, so only placement below the body can
// trigger a rebuild through this number.
unsigned Collider2D::chainVersion() const {
  if (!body_) return 0;
  unsigned sum = 0;
  for (const Transform* t = &transform(); t && &t->gameObject() != &body_->gameObject(); t = t->parent())
    sum += t->version();
  return sum;
}

void Collider2D::Attach(Rigidbody2D* rb) {
  Detach();
  // A Rigidbody2D that has no solver body yet cannot carry fixtures, so the collider becomes
  // scenery for now.
  if (rb && !rb->body_) rb = nullptr;
  body_ = rb;
  epoch_ = world_->epoch_;
  if (!rb) {
    Vec3 p = transform().position();
    float r = transform().rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    // A position or angle that is not finite is never passed to the solver; the static body then
    // starts at the origin with angle 0.
    if (Finite(p.xy()) && std::isfinite(r)) {
      def.position.Set(p.x, p.y);
      def.angle = r * kDeg2Rad;
    }
    ownBody_ = world_->b2().CreateBody(&def);
    ownSeenPos_ = p.xy();
    ownSeenRot_ = r;
  }
  // Fixtures come before ApplyMass, which spreads the body's mass over them.
  BuildFixtures();
  if (body_) body_->ApplyMass();
}

// Order matters: the fixtures go while hostBody can still find their host, and body_ is cleared
// before the old body recomputes its mass, so this collider no longer counts in it.
void Collider2D::Detach() {
  DestroyFixtures();
  if (ownBody_) {
    world_->b2().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
  Rigidbody2D* old = body_;
  body_ = nullptr;
  if (old) old->ApplyMass();
}

void Collider2D::DestroyFixtures() {
  b2Body* host = hostBody();
  if (host && !fixtures_.empty()) {
    // Whatever rested on this shape must notice it is gone, even when asleep.
    for (b2ContactEdge* e = host->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    host->SetAwake(true);
    // Box2D ends a destroyed fixture's touching contacts on the spot, so ContactTracker::Ended
    // runs inside this loop and reads id_ through the fixture. The collider must still be intact
    // here.
    for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
  }
  fixtures_.clear();
}

std::vector<Vec2> Collider2D::WorldOutline() const {
  std::vector<Vec2> out;
  WorldOutline(out);
  return out;
}

// Leaves out empty for a circle, which has no corners.
void Collider2D::WorldOutline(std::vector<Vec2>& out) const {
  const Transform& t = transform();
  out.clear();
  if (shape_.kind == ShapeKind::Box) {
    Vec2 h = shape_.size * 0.5f;
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
      out.push_back(t.TransformPoint(offset_ + c).xy());
  } else if (shape_.kind != ShapeKind::Circle) {
    for (Vec2 p : shape_.points) out.push_back(t.TransformPoint(offset_ + p).xy());
  }
}

void Collider2D::BuildFixtures() {
  b2Body* host = hostBody();
  if (!host) return;
  // These remembered values are what Sync compares against. builtLayer_ is also what
  // ContactTracker filters by, so it must be right before the solver sees the new fixtures.
  builtScale_ = transform().lossyScale();
  builtChain_ = chainVersion();
  builtLayer_ = gameObject().layer();
  // Shapes live in the host's frame: the body's object, or this object for scenery.
  const Transform& frame = body_ ? body_->transform() : transform();
  Vec2 origin = frame.position().xy();
  float angle = frame.rotation();
  // Undoes the frame's position and rotation but not its scale, since solver bodies have none and
  // the size must stay baked into the points. With the frame at (10, 0) turned by 90 degrees,
  // world point (10, 2) becomes (2, 0).
  auto toFrame = [&](Vec2 world) { return math::Rotate(world - origin, -angle); };

  b2FixtureDef def;
  def.density = 0;  // mass is spread by the body itself (Rigidbody2D::ApplyMass)
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // The world's scratch room: no heap once it has seen its largest shape.
  PhysicsWorld::ShapeScratch& room = world_->shapeScratch_;
  auto addPolygon = [&](const std::vector<Vec2>& piece) {
    std::vector<Vec2>& pts = room.welded;
    WeldAll(piece, pts);
    // Welding may leave fewer than three corners, and Box2D accepts no more than
    // b2_maxPolygonVertices; such a piece is skipped before Set can assert.
    if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) return;
    if (std::fabs(geom::SignedArea(pts)) <= kMinArea) return;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < pts.size(); ++i) v[i].Set(pts[i].x, pts[i].y);
    b2PolygonShape poly;
    poly.Set(v, static_cast<int32>(pts.size()));
    def.shape = &poly;
    fixtures_.push_back(host->CreateFixture(&def));
  };
  // The result lives in room.frame until the next call. addPolygon writes only to room.welded, so
  // it can read this list while filling its own.
  auto frameOutline = [&]() -> std::vector<Vec2>& {
    WorldOutline(room.world);
    room.frame.clear();
    for (Vec2 p : room.world) room.frame.push_back(toFrame(p));
    return room.frame;
  };

  switch (shape_.kind) {
    case ShapeKind::Box: {
      addPolygon(frameOutline());
      break;
    }
    case ShapeKind::Circle: {
      Vec3 s = builtScale_;
      // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
      // gives 1.5.
      float r = shape_.radius * std::max(std::fabs(s.x), std::fabs(s.y));
      Vec2 c = toFrame(transform().TransformPoint(offset_).xy());
      if (std::isfinite(r) && r > kMinRadius && Finite(c)) {
        b2CircleShape circle;
        circle.m_p.Set(c.x, c.y);
        circle.m_radius = r;
        def.shape = &circle;
        fixtures_.push_back(host->CreateFixture(&def));
      }
      break;
    }
    case ShapeKind::Polygon: {
      // Each convex piece becomes its own fixture, so one collider can touch a partner several
      // times at once; ContactTracker counts those touches per pair.
      geom::ConvexPieces(frameOutline(), room.pieces);
      for (size_t i = 0; i < room.pieces.count; ++i) addPolygon(room.pieces.pieces[i]);
      break;
    }
    case ShapeKind::Edge: {
      std::vector<Vec2>& pts = room.welded;
      geom::Weld(frameOutline(), 0, pts);
      // Every neighbouring pair of points gives a separate edge, so n points make at most n - 1
      // fixtures and the chain is not closed.
      for (size_t i = 1; i < pts.size(); ++i) {
        if (Vec2::Distance(pts[i - 1], pts[i]) <= b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(pts[i - 1].x, pts[i - 1].y), b2Vec2(pts[i].x, pts[i].y));
        def.shape = &edge;
        fixtures_.push_back(host->CreateFixture(&def));
      }
      break;
    }
  }
  if (fixtures_.empty() && !warnedShape_) {
    warnedShape_ = true;
    Log::Warning("collider on '{}' has no usable shape (too small, flat or not a number); it touches nothing",
                 name());
  }
  host->SetAwake(true);
}

void Collider2D::Rebuild() {
  // An unregistered collider keeps only the new values; the build that follows its next attachment
  // uses them.
  if (!registered_ || !hostBody()) return;
  DestroyFixtures();
  BuildFixtures();
  if (body_) body_->ApplyMass();
}

// Checks the attachment first, since Attach rebuilds everything and leaves nothing more to do,
// then shape and layer, and last the place of a static host.
void Collider2D::Sync() {
  bool onOwnObject = body_ && &body_->gameObject() == &gameObject();
  bool hosted = hostBody() != nullptr;
  // A body on our own object always wins; otherwise the parents may have changed.
  if (!hosted || epoch_ != world_->epoch_ || !onOwnObject) {
    Rigidbody2D* want = world_->FindBodyFor(*this);
    epoch_ = world_->epoch_;
    if (!hosted || want != body_) {
      Attach(want);
      return;
    }
  }
  // A rebuild also takes up the current layer, so the layer alone matters only when the fixtures
  // are kept. Refilter then makes the solver ask ShouldCollide again.
  if (transform().lossyScale() != builtScale_ || chainVersion() != builtChain_) {
    Rebuild();
  } else if (gameObject().layer() != builtLayer_) {
    builtLayer_ = gameObject().layer();
    for (b2Fixture* f : fixtures_) f->Refilter();
  }
  if (ownBody_) {
    Vec2 p = transform().position().xy();
    float r = transform().rotation();
    // Scenery that has not moved is left alone. When it has, SetTransform does not wake bodies
    // sleeping against it, hence WakeAround below.
    if ((p != ownSeenPos_ || r != ownSeenRot_) && Finite(p) && std::isfinite(r)) {
      ownBody_->SetTransform(b2Vec2(p.x, p.y), r * kDeg2Rad);
      ownSeenPos_ = p;
      ownSeenRot_ = r;
      world_->WakeAround(*ownBody_);
    }
  }
}

Rect Collider2D::bounds() const {
  if (shape_.kind == ShapeKind::Circle) {
    Vec3 s = transform().lossyScale();
    float r = shape_.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vec2 c = transform().TransformPoint(offset_).xy();
    // Rect takes the low corner and the size: centre (3, 1) with radius 0.5 gives {2.5, 0.5, 1,
    // 1}.
    return {c.x - r, c.y - r, 2 * r, 2 * r};
  }
  std::vector<Vec2> pts = WorldOutline();
  // An outline without points gives a box of zero size at the object's position.
  if (pts.empty()) {
    Vec2 c = transform().position().xy();
    return {c.x, c.y, 0, 0};
  }
  Vec2 lo = pts[0], hi = pts[0];
  for (Vec2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!isActiveAndEnabled()) return false;
  // A body taken out of the simulation takes its colliders with it, so they cover no point.
  if (Rigidbody2D* rb = attachedRigidbody(); rb && !rb->simulated()) return false;
  switch (shape_.kind) {
    case ShapeKind::Circle: {
      Vec3 s = transform().lossyScale();
      float r = shape_.radius * std::max(std::fabs(s.x), std::fabs(s.y));
      return Vec2::Distance(point, transform().TransformPoint(offset_).xy()) <= r;
    }
    case ShapeKind::Box:
    case ShapeKind::Polygon: return geom::PointInPolygon(WorldOutline(), point);
    case ShapeKind::Edge: return false;
  }
  return false;
}

}  // namespace fz
