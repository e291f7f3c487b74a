#pragma once
// The one-per-run rule of a long-lived component, as a mixin of the component class T
// (class T : public Component, public PersistentSingleton<T>). The first T that wakes is
// kept: it survives scene loads. A later copy (from a scene that holds the long-lived
// objects again) is deactivated and destroys its object at the end of the frame. Asking
// for the instance before any T woke finds the first T in the loaded scenes and keeps it.
// The kept T is forgotten when it is destroyed. T may define OnKept() (public, or with the
// mixin as a friend): it runs whenever T is kept, from Find and again from its Awake, so it
// must be safe to run twice.
// The handle lives in the running game's GameStatics, so a new engine starts without one.
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Object.h"

namespace fz {

template <class T>
class PersistentSingleton {
 public:
  // The kept T, or null.
  static T* registered() { return Slot(GameStatics::Current()).get(); }
  // The kept T; else the first T of engine's loaded scenes, active or not, kept now.
  // A search that found none is not repeated until a component is added (screens ask
  // every second for services a run may not have).
  static T* Find(Engine& engine) {
    Kept& kept = engine.statics().template Get<Kept>();
    if (!kept.handle && kept.missedAt != engine.componentsAdded()) {
      if (T* found = engine.template FindObjectOfType<T>(true)) Keep(found);
      else kept.missedAt = engine.componentsAdded();
    }
    return kept.handle.get();
  }

 protected:
  // From T::Awake: true when self is the kept one; false for a later copy, now on its way out.
  static bool KeepFirst(T* self) {
    Handle<T>& slot = Slot(self->engine().statics());
    if (slot && slot.get() != self) {
      self->gameObject().SetActive(false);
      self->engine().Destroy(&self->gameObject());
      return false;
    }
    Keep(self);
    return true;
  }
  // Claims the place for self before it wakes (from a constructor, in the current game's
  // state) when no T holds it; true when self holds it now.
  static bool Claim(T* self) {
    Handle<T>& slot = Slot(GameStatics::Current());
    if (!slot) slot = self;
    return slot.get() == self;
  }
  // From T::OnDestroy: self is no longer the kept one, even before its object is deleted.
  static void Forget(T* self) {
    Handle<T>& slot = Slot(GameStatics::Current());
    if (slot.get() == self) slot.reset();
  }
  // What T does on being kept; T hides it with its own.
  void OnKept() {}

 private:
  struct Kept {
    Handle<T> handle;
    uint64_t missedAt = ~uint64_t{0};  // components added when a search last found none
  };
  static Handle<T>& Slot(GameStatics& statics) { return statics.template Get<Kept>().handle; }
  static void Keep(T* self) {
    Slot(self->engine().statics()) = self;
    self->engine().DontDestroyOnLoad(&self->gameObject());
    self->OnKept();
  }
};

}  // namespace fz
