#pragma once
// A player-data event: listeners added and removed by id, called in the order added.
// Listeners may add or remove listeners while it is raised; the change counts next time.
#include <functional>
#include <utility>
#include <vector>

namespace fz {

class DataEvent {
 public:
  using Listener = std::function<void()>;

  int Add(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Remove(int id) { std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }); }
  void Clear() { listeners_.clear(); }
  int count() const { return static_cast<int>(listeners_.size()); }
  void Invoke() const {
    auto copy = listeners_;
    for (auto& [id, fn] : copy)
      if (fn) fn();
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace fz
