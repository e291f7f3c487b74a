#pragma once
// A list of callbacks a widget calls when something happens (a click, a new value). Listeners
// may add or remove listeners while it runs: a removed one is not called, an added one waits
// for the next Invoke.
#include <functional>
#include <utility>
#include <vector>

namespace fz {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    std::vector<int> ids;
    for (auto& l : listeners_) ids.push_back(l.first);
    for (int id : ids)
      for (auto& l : listeners_)
        if (l.first == id) {
          Listener fn = l.second;  // the listener may remove itself
          fn(args...);
          break;
        }
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

}  // namespace fz
