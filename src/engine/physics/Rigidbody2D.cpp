/*
 * Ties an object's transform to a Box2D body and keeps the two poses in agreement. PrepareStep
 * must run before the solver, to push transform changes and velocities into the body, and
 * FinishStep after it, to copy the simulated pose back. seenPos_ and seenRot_ hold the transform
 * as last handled here, so a difference from them means that code moved it. Settings live in
 * fields and are copied to the body when there is one. Angles are degrees here and radians in
 * Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace fz {

namespace {
b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
// The shortest turn, so a transform at 350 degrees and a body at -10 do not spin a lap.
float WrapPi(float a) { return std::remainder(a, 2 * kPi); }
}  // namespace

Rigidbody2D::Rigidbody2D(BodyType type) : type_(type) {}

Rigidbody2D::~Rigidbody2D() {
  if (!world_) return;
  if (registered_) world_->RemoveBody(*this);
  world_->Forget(*this);
}

void Rigidbody2D::OnEnable() { Join(); }

// Joining the same world again skips the block, so knownBodies_ gets no second entry; a changed
// world is first told to forget this body.
void Rigidbody2D::Join() {
  PhysicsWorld& w = PhysicsWorld::Of(gameObject());
  if (world_ != &w) {
    if (world_) world_->Forget(*this);
    world_ = &w;
    w.knownBodies_.push_back(this);
  }
  w.AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_ && registered_) world_->RemoveBody(*this);
}

// RemoveBody comes before world_ is cleared, since DestroyBody reaches Box2D through world_.
// Clearing it before Forget makes the destructor return at once.
void Rigidbody2D::OnDestroy() {
  if (!world_) return;
  if (registered_) world_->RemoveBody(*this);
  PhysicsWorld* w = world_;
  world_ = nullptr;
  w->Forget(*this);
}

// Fills both outputs even when it returns false, so a caller must then replace or drop them.
bool Rigidbody2D::ReadPose(Vec2& pos, float& degrees) const {
  pos = transform().position().xy();
  degrees = transform().rotation();
  if (Finite(pos) && std::isfinite(degrees)) return true;
  if (!warned_) {
    warned_ = true;
    Log::Warning("body of '{}': its transform is not a number; the body stays where it was", name());
  }
  return false;
}

void Rigidbody2D::CreateBody(PhysicsWorld& world) {
  Vec2 p;
  float r = 0;
  if (!ReadPose(p, r)) {
    p = {};
    r = 0;
  }
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = ToB2(p);
  def.angle = r * kDeg2Rad;
  if (type_ != BodyType::Static) {
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
  }
  def.linearDamping = linearDrag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
  def.enabled = simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.b2().CreateBody(&def);
  seenPos_ = p;
  seenRot_ = r;
  seenValid_ = true;
  wasAwake_ = true;
  ApplyMass();
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // A body that comes back on starts at rest (a pooled prize must not keep its old fall).
  velocity_ = {};
  angularVelocity_ = 0;
  world_->b2().DestroyBody(body_);
  body_ = nullptr;
  driven_ = false;
}

// Spreads mass_ over the solid fixtures by area: each is measured at density 1, the sums give a
// centre and an inertia per kilogram, and these are scaled to mass_. A 2 by 1 box centred at (3,
// 0) has area 2 and inertia 18.83 about the body's origin; 18.83 - 2 * 9 = 0.83 about its centre,
// or 0.417 per kg. With mass_ 6 that gives ic = 2.5 and md.I = 2.5 + 6 * 9 = 56.5.
void Rigidbody2D::ApplyMass() {
  massDirty_ = false;
  if (!body_ || type_ != BodyType::Dynamic) return;
  float total = 0, inertia = 0;
  b2Vec2 center(0, 0);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    total += md.mass;
    center += md.mass * md.center;
    inertia += md.I;
  }
  // With no area to measure, the last layout stays in use and the division by total is avoided.
  if (total > 1e-9f) {
    center = (1.0f / total) * center;
    float centroidal = inertia - total * b2Dot(center, center);
    lastCenter_ = FromB2(center);
    lastInertiaPerKg_ = centroidal > 0 ? centroidal / total : 0;
  }
  b2MassData md;
  md.mass = mass_;
  md.center = ToB2(lastCenter_);
  float c2 = b2Dot(md.center, md.center);
  float ic = mass_ * lastInertiaPerKg_;
  if (ic > 0) {
    // Keep the inertia about the centre clearly positive after the solver subtracts m*c^2.
    ic = std::max(ic, 1e-5f * mass_ * (c2 + 1e-3f));
    // Box2D expects inertia about the body's origin, not the centre of mass, hence the added
    // m*c^2.
    md.I = ic + mass_ * c2;
  } else {
    md.I = 0;
  }
  body_->SetMassData(&md);
}

void Rigidbody2D::ApplyConstraintsToBody() {
  if (!body_) return;
  // A change of fixed rotation makes Box2D recompute mass from fixture densities, so ApplyMass has
  // to follow.
  body_->SetFixedRotation(HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation));
  ApplyMass();
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // PrepareStep feeds velocity_ to a kinematic body, so an old value set while it was dynamic
  // would send it gliding.
  if (type == BodyType::Kinematic) {
    velocity_ = {};
    angularVelocity_ = 0;
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
  }
  ApplyConstraintsToBody();
  body_->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool on) {
  if (simulated_ == on) return;
  simulated_ = on;
  if (!body_) return;
  // Transform moves are not followed while simulation is off. Catching up before enabling keeps
  // contacts from starting at the old place.
  if (on) SnapToTransform();
  body_->SetEnabled(on);
  if (on) body_->SetAwake(true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  constraints_ = c;
  ApplyConstraintsToBody();
  if (body_) body_->SetAwake(true);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

// velocity_ is stored even without a body: CreateBody starts from it, and PrepareStep reads it for
// a kinematic body.
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Finite(v)) {
    Log::Warning("body of '{}': velocity is not a number; ignored", name());
    return;
  }
  velocity_ = v;
  if (body_ && type_ != BodyType::Static) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) {
    Log::Warning("body of '{}': angular velocity is not a number; ignored", name());
    return;
  }
  angularVelocity_ = degreesPerSecond;
  if (body_ && type_ != BodyType::Static) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float s) {
  if (!std::isfinite(s)) {
    Log::Warning("body of '{}': gravity scale is not a number; ignored", name());
    return;
  }
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetMass(float kg) {
  if (!std::isfinite(kg) || kg <= 0) {
    Log::Warning("body of '{}': mass {} must be above 0; kept {}", name(), kg, mass_);
    return;
  }
  mass_ = kg;
  ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float d) {
  if (!std::isfinite(d) || d < 0) {
    Log::Warning("body of '{}': drag {} must be 0 or more; kept {}", name(), d, linearDrag_);
    return;
  }
  linearDrag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
  if (!std::isfinite(d) || d < 0) {
    Log::Warning("body of '{}': angular drag {} must be 0 or more; kept {}", name(), d, angularDrag_);
    return;
  }
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!Finite(force)) {
    Log::Warning("body of '{}': force is not a number; ignored", name());
    return;
  }
  if (!body_ || type_ != BodyType::Dynamic || !simulated_) return;
  if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(ToB2(force), true);
  else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!Finite(force) || !Finite(worldPoint)) {
    Log::Warning("body of '{}': force or point is not a number; ignored", name());
    return;
  }
  if (!body_ || type_ != BodyType::Dynamic || !simulated_) return;
  if (mode == ForceMode2D::Force) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  else body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque)) {
    Log::Warning("body of '{}': torque is not a number; ignored", name());
    return;
  }
  if (!body_ || type_ != BodyType::Dynamic || !simulated_) return;
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position().xy(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation(); }

bool Rigidbody2D::IsSleeping() const { return !body_ || !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::SnapToTransform() {
  if (!body_) return;
  Vec2 p;
  float r;
  if (!ReadPose(p, r)) return;
  body_->SetTransform(ToB2(p), r * kDeg2Rad);
  seenPos_ = p;
  seenRot_ = r;
  seenValid_ = true;
  driven_ = false;
  // A static body does not sleep, so it is its neighbours that need waking, such as a crate
  // resting on a floor that has moved away.
  if (type_ == BodyType::Static) world_->WakeAround(*body_);
  else body_->SetAwake(true);
}

void Rigidbody2D::SyncPose() {
  if (!body_ || !simulated_ || type_ == BodyType::Kinematic) return;
  Vec2 p;
  float r;
  if (!ReadPose(p, r)) return;
  if (seenValid_ && p == seenPos_ && r == seenRot_) return;
  SnapToTransform();
}

// dt must be above 0, since the kinematic path divides by it.
void Rigidbody2D::PrepareStep(float dt) {
  driven_ = false;
  if (!body_ || !simulated_) return;
  if (massDirty_) ApplyMass();
  if (type_ != BodyType::Kinematic) {
    // Runs before the freezes below, so heldPos_ is taken after a move made by code and the freeze
    // does not undo that move.
    SyncPose();
    if (type_ == BodyType::Dynamic) {
      // The solver's fixed rotation still turns a body by a spin set from code.
      if (HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation)) body_->SetAngularVelocity(0);
      bool fx = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
      bool fy = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
      if (fx || fy) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (fx) v.x = 0;
        if (fy) v.y = 0;
        body_->SetLinearVelocity(v);
        heldPos_ = FromB2(body_->GetPosition());
      }
    }
    return;
  }
  // Kinematic: travel to where code put the transform, or move by its own velocity.
  Vec2 p;
  float r;
  bool ok = ReadPose(p, r);
  if (ok && (!seenValid_ || p != seenPos_ || r != seenRot_)) {
    // The speed that closes the gap in one step: 0.5 units away with dt 0.02 gives 25 units per
    // second. Measuring from the body rather than from seenPos_ also takes up earlier drift.
    b2Vec2 v = (1.0f / dt) * (ToB2(p) - body_->GetPosition());
    float w = WrapPi(r * kDeg2Rad - body_->GetAngle()) / dt;
    body_->SetLinearVelocity(v);
    body_->SetAngularVelocity(w);
    // Marked as seen now, so if the transform then stays still, the next step falls through to
    // velocity_ and replaces the drive speed.
    seenPos_ = p;
    seenRot_ = r;
    seenValid_ = true;
    driven_ = true;
    return;
  }
  // The body may still carry the last drive speed, so both velocities are written here even when
  // zero. Freezes apply to this motion but not to a drive, which comes from code moving the
  // transform.
  Vec2 v = velocity_;
  if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
  if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
  float w = HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation) ? 0 : angularVelocity_ * kDeg2Rad;
  body_->SetLinearVelocity(ToB2(v));
  body_->SetAngularVelocity(w);
}

void Rigidbody2D::FinishStep() {
  if (!body_ || !simulated_ || type_ == BodyType::Static) return;
  if (type_ == BodyType::Kinematic) {
    // A driven body has arrived where its transform already is: the transform stays the truth.
    if (driven_) return;
    // A kinematic body with no motion of its own leaves the transform alone; a spin of 90 under
    // FreezeRotation counts as none.
    if (velocity_ == Vec2{} && (angularVelocity_ == 0 || HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation)))
      return;
  } else {
    bool fx = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (fx || fy) {
      b2Vec2 pos = body_->GetPosition();
      b2Vec2 v = body_->GetLinearVelocity();
      if (fx) { pos.x = heldPos_.x; v.x = 0; }
      if (fy) { pos.y = heldPos_.y; v.y = 0; }
      // Contacts can still push a frozen axis during the step, so it goes back to its pre-step
      // value; SetTransform is skipped when nothing moved.
      if (pos != body_->GetPosition()) body_->SetTransform(pos, body_->GetAngle());
      body_->SetLinearVelocity(v);
    }
    // A body asleep since the last write-back has not moved.
    bool awake = body_->IsAwake();
    // The step in which a body falls asleep is still written back; skipping starts with the next
    // one.
    if (!awake && !wasAwake_) return;
    wasAwake_ = awake;
  }
  b2Vec2 pos = body_->GetPosition();
  Transform& t = transform();
  t.SetPosition({pos.x, pos.y, t.position().z});
  t.SetRotation(body_->GetAngle() * kRad2Deg);
  // Read back from the transform, since storing a pose may round it; the body's own numbers could
  // then look like a move by code, and SyncPose would teleport and wake the body.
  seenPos_ = t.position().xy();
  seenRot_ = t.rotation();
  seenValid_ = true;
}

}  // namespace fz
