#pragma once
// Waits on an animation state machine, always on the current state of its first layer.
// Written against what any animator offers: GetCurrentAnimatorStateInfo(layer) giving
// normalizedTime and IsName(stateName). A missing animator counts as finished; one that
// is destroyed while waited on ends the wait.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace fz {

class Animator_Extension {
 public:
  // Played to its end (normalized time 1 or more) and, when stateName is given, named so.
  template <class A>
  static bool IsFinished(const A* animator, const std::optional<std::string>& stateName = std::nullopt) {
    if (!animator) return true;
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    if (info.normalizedTime < 1) return false;
    return !stateName || info.IsName(*stateName);
  }

  // Frame by frame while the current state's normalized time is below 1.
  template <class A>
  static Routine WaitForFinish(A* animator) {
    if (!animator) co_return;
    auto tracker = TrackerOf(animator);
    while (Alive(tracker) && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) co_await NextFrame{};
  }

  // Frame by frame until stateName is current, then while it is current and below 1.
  template <class A>
  static Routine WaitForFinish(A* animator, std::string stateName) {
    if (!animator) co_return;
    auto tracker = TrackerOf(animator);
    while (Alive(tracker) && !animator->GetCurrentAnimatorStateInfo(0).IsName(stateName)) co_await NextFrame{};
    while (Alive(tracker)) {
      auto info = animator->GetCurrentAnimatorStateInfo(0);
      if (!info.IsName(stateName) || info.normalizedTime >= 1) break;
      co_await NextFrame{};
    }
  }

 private:
  template <class A>
  static std::shared_ptr<ObjectTracker> TrackerOf(A* animator) {
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<A>>)
      return animator->tracker();
    else
      return nullptr;
  }
  static bool Alive(const std::shared_ptr<ObjectTracker>& t) { return !t || t->alive; }
};

}  // namespace fz
