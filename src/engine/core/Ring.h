#pragma once
// A history that keeps only the newest `capacity` entries: the oldest goes when a new one
// comes, so a record kept for a whole run (sounds played, log lines for the state dump)
// stays the same size however long the run is. Counts what it let go.
#include <cstddef>
#include <deque>
#include <utility>

namespace fz {

template <class T>
class Ring {
 public:
  explicit Ring(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

  void push_back(T value) {
    if (items_.size() >= capacity_) {
      items_.pop_front();
      ++dropped_;
    }
    items_.push_back(std::move(value));
  }
  void clear() {
    items_.clear();
    dropped_ = 0;
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  size_t capacity() const { return capacity_; }
  // Entries let go since the last clear.
  size_t dropped() const { return dropped_; }
  const T& operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::deque<T> items_;
  size_t capacity_;
  size_t dropped_ = 0;
};

}  // namespace fz
