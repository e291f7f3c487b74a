#pragma once
// The one-per-run rule of the shared popups, as a mixin of the popup class T: the first T
// that wakes registers itself, deactivates and survives scene loads; a later copy (from a
// scene that holds the popups again) destroys itself. Reading the instance before any woke
// finds the first T in the loaded scenes and keeps it. Forgotten when that T is destroyed.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace fz {

template <class T>
class SharedPopupInstance {
 public:
  // The registered popup, or null.
  static T* registered() { return ins_.get(); }
  // The registered popup; else the first T in the loaded scenes, registered now.
  static T* Find(Engine& engine) {
    if (!ins_) ins_ = engine.FindObjectOfType<T>(true);
    return ins_.get();
  }

 protected:
  // From T::Awake: false for a later copy, which is then on its way out.
  static bool Register(T* self) {
    if (ins_ && ins_.get() != self) {
      self->gameObject().SetActive(false);
      self->engine().Destroy(&self->gameObject());
      return false;
    }
    ins_ = self;
    self->engine().DontDestroyOnLoad(&self->gameObject());
    self->gameObject().SetActive(false);
    return true;
  }

 private:
  static inline Handle<T> ins_;
};

}  // namespace fz
