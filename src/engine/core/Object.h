#pragma once
// Base of everything that can be destroyed while others still refer to it. Each object owns
// a shared tracker; handles keep the tracker, so they read null once the object is gone.
#include <memory>

namespace fz {

struct ObjectTracker {
  bool alive = true;
};

class Object {
 public:
  Object() : tracker_(std::make_shared<ObjectTracker>()) {}
  virtual ~Object() { tracker_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectTracker>& tracker() const { return tracker_; }

 private:
  std::shared_ptr<ObjectTracker> tracker_;
};

// A reference that reads as null once its object is destroyed: never dangles.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT
  Handle(T* obj) : ptr_(obj), tracker_(obj ? obj->tracker() : nullptr) {}  // NOLINT
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return tracker_ && tracker_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; tracker_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectTracker> tracker_;
};

}  // namespace fz
