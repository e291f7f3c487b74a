#pragma once
// Base of every behaviour. The engine calls the lifecycle operations in this order: Awake
// (once, when its object is first active), OnEnable, Start (once, before its first
// Update), then every physics step FixedUpdate, every frame Update and LateUpdate;
// OnDisable when it stops being active and enabled, OnDestroy once at the end.
// Routines started on a component end when its object is deactivated or destroyed.
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace fz {

class Engine;
class GameObject;
class Transform;
class Time;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  const Time& time() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions only note that the type does not have them, so the frame loops skip
  // such components from then on without a call.
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Starts a routine owned by this component; it runs up to its first wait at once.
  // Refused (empty handle, warning) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
  bool destroyed_ = false;
  bool startQueued_ = false;  // waiting in the engine's list of components to start
  bool noFixedUpdate_ = false, noUpdate_ = false, noLateUpdate_ = false;  // see FixedUpdate
  size_t registryIndex_ = 0;
};

}  // namespace fz
