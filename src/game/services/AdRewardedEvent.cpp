/*
 * Keeps handlers in the order they were added and calls them from a copy of the list, so changes
 * made during a call count from the next one.
 */
#include "game/services/AdRewardedEvent.h"

#include <algorithm>

namespace fz {

// An empty handler is dropped; one added twice is called twice.
void AdRewardedEvent::Add(Handler handler) {
  if (handler) handlers_.push_back(std::move(handler));
}

void AdRewardedEvent::Remove(const Handler& handler) {
  auto it = std::find(handlers_.begin(), handlers_.end(), handler);
  if (it != handlers_.end()) handlers_.erase(it);
}

bool AdRewardedEvent::Contains(const Handler& handler) const {
  return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void AdRewardedEvent::Invoke() const {
  // A handler may subscribe or unsubscribe while it runs.
  std::vector<Handler> now = handlers_;
  for (const Handler& h : now) h();
}

}  // namespace fz
