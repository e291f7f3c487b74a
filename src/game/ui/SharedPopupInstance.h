#pragma once
// The one-per-run rule of the shared popups: the long-lived rule of PersistentSingleton,
// and the kept popup starts hidden.
#include "engine/core/PersistentSingleton.h"

namespace fz {

template <class T>
class SharedPopupInstance : public PersistentSingleton<T> {
 protected:
  // From T::Awake: false for a later copy, which is then on its way out.
  static bool Register(T* self) {
    if (!PersistentSingleton<T>::KeepFirst(self)) return false;
    self->gameObject().SetActive(false);
    return true;
  }
};

}  // namespace fz
