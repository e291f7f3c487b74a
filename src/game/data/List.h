#pragma once
// A list of the player data that may also be none, as the save file knows it ("null").
// A none list reads as empty: iterating it, asking its size or clearing it is safe, and
// adding to it makes it an empty list first. So a none that came from a file can never
// crash a caller; only Init-style code needs to ask isNone(). Element access is checked.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fz {

template <class T>
class List {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  explicit List(std::vector<T> items) : items_(std::move(items)) {}
  static List None() {
    List l;
    l.none_ = true;
    return l;
  }

  bool isNone() const { return none_; }
  // Makes the list none (its elements are dropped).
  void SetNone() {
    items_.clear();
    none_ = true;
  }

  std::size_t size() const { return items_.size(); }
  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  T& operator[](std::size_t i) { return at(i); }
  const T& operator[](std::size_t i) const { return at(i); }
  T& at(std::size_t i) {
    if (i >= items_.size()) throw std::out_of_range("list index out of range");
    return items_[i];
  }
  const T& at(std::size_t i) const { return const_cast<List*>(this)->at(i); }
  T& front() { return at(0); }
  T& back() { return at(items_.size() - 1); }
  const T& front() const { return at(0); }
  const T& back() const { return at(items_.size() - 1); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  void push_back(T item) {
    none_ = false;
    items_.push_back(std::move(item));
  }
  template <class... A>
  T& emplace_back(A&&... a) {
    none_ = false;
    return items_.emplace_back(std::forward<A>(a)...);
  }
  void pop_back() {
    if (!items_.empty()) items_.pop_back();
  }
  iterator erase(const_iterator pos) { return items_.erase(pos); }
  // Empties the list; a none list becomes an empty one.
  void clear() {
    items_.clear();
    none_ = false;
  }
  void resize(std::size_t n) {
    none_ = false;
    items_.resize(n);
  }
  void reserve(std::size_t n) { items_.reserve(n); }

  // The elements as a vector (empty for none), for code written against vectors.
  const std::vector<T>& vector() const { return items_; }
  // The same, to change it in place; a none list becomes an empty one.
  std::vector<T>& mutableVector() {
    none_ = false;
    return items_;
  }

  bool operator==(const List& o) const { return none_ == o.none_ && items_ == o.items_; }

 private:
  std::vector<T> items_;
  bool none_ = false;
};

}  // namespace fz
