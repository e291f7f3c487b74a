#pragma once
// Implemented by components that want to hear about contacts of their object's colliders
// (and, for an object carrying a body, of the colliders of its children that belong to
// that body). The physics world calls these after its step, never from inside the solver,
// so a handler may move, enable, disable or destroy anything. A collider that goes off
// (disabled, deactivated) reports its exits after the next step; one destroyed by code
// reports them as it goes, while it can still be looked at. A scene being torn down
// reports nothing. Calls reach enabled components of active objects only.
namespace fz {

class Collider2D;
struct Collision2D;

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace fz
