#include "game/core/AnimationEventTrigger.h"

namespace fz {

void AnimationEventTrigger::Fire(const EventList& list) {
  EventList copy = list;  // an action may change the list
  for (auto& action : copy)
    if (action) action();
}

}  // namespace fz
