#pragma once
// The reward observers of the video ads: popups that offer a video without a callback of
// their own (the spinner's video spin, the reward popup's double button) subscribe while
// they are active. Handlers compare by value, so a popup removes its own with a fresh
// Delegate::Of(this, &Popup::OnAdRewarded); one on a destroyed object is skipped.
#include <vector>

#include "game/core/Delegate.h"

namespace fz {

class AdRewardedEvent {
 public:
  using Handler = Delegate<>;

  void Add(Handler handler);
  // Removes the first handler equal to this one; nothing when absent.
  void Remove(const Handler& handler);
  void Clear() { handlers_.clear(); }
  bool Contains(const Handler& handler) const;
  size_t size() const { return handlers_.size(); }
  // Calls every handler subscribed when the call began, oldest first.
  void Invoke() const;

 private:
  std::vector<Handler> handlers_;
};

}  // namespace fz
