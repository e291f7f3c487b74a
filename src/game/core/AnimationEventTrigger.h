#pragma once
// Lets an animation's events reach designer-set actions: TriggerEventN fires the actions of
// eventN, if any are set.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace fz {

class AnimationEventTrigger : public Component {
 public:
  using EventList = std::vector<std::function<void()>>;
  EventList event1, event2, event3, event4, event5;

  void TriggerEvent1() { Fire(event1); }
  void TriggerEvent2() { Fire(event2); }
  void TriggerEvent3() { Fire(event3); }
  void TriggerEvent4() { Fire(event4); }
  void TriggerEvent5() { Fire(event5); }

 private:
  static void Fire(const EventList& list);
};

}  // namespace fz
