#pragma once
// A callable that compares by value: two delegates are equal when they call the same
// operation on the same receiving object, so a subscriber can build a fresh one to remove
// the one it added. A delegate on a component or game object reads as empty once its
// receiver is destroyed, and calling it then does nothing.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace fz {

template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  // receiver->method(args...).
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static Delegate Of(T* receiver, M method) {
    Delegate d;
    if (receiver && method) d.target_ = std::make_shared<MemberTarget<T, M>>(receiver, method);
    return d;
  }
  // fn(args...), a free or static function.
  static Delegate Of(void (*fn)(Args...)) {
    Delegate d;
    if (fn) d.target_ = std::make_shared<FunctionTarget>(fn);
    return d;
  }
  // Any other callable; it equals only copies of the delegate made here.
  static Delegate FromFunction(std::function<void(Args...)> fn) {
    Delegate d;
    if (fn) d.target_ = std::make_shared<LambdaTarget>(std::move(fn));
    return d;
  }

  // False when empty or when the receiver is gone.
  explicit operator bool() const { return target_ && target_->Alive(); }
  // One virtual call, which checks the receiver itself. Nothing of the delegate is read
  // after the call begins, so a list of delegates may grow while one of them runs.
  void operator()(Args... args) const {
    if (const Target* t = target_.get()) t->Invoke(std::forward<Args>(args)...);
  }
  bool operator==(const Delegate& o) const {
    if (!target_ || !o.target_) return !target_ && !o.target_;
    return target_ == o.target_ || target_->Same(*o.target_);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    // Calls the receiver when it still lives.
    virtual void Invoke(Args... args) const = 0;
    virtual bool Same(const Target& o) const = 0;
    virtual bool Alive() const { return true; }
  };

  template <class T, class M>
  struct MemberTarget final : Target {
    MemberTarget(T* r, M m) : receiver(r), method(m) {
      if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) tracker = r->tracker();
    }
    void Invoke(Args... args) const override {
      if (!tracker || tracker->alive) (receiver->*method)(std::forward<Args>(args)...);
    }
    bool Same(const Target& o) const override {
      auto* m = dynamic_cast<const MemberTarget*>(&o);
      // The tracker tells apart two objects that lived at the same address in turn.
      return m && m->receiver == receiver && m->method == method && m->tracker == tracker;
    }
    bool Alive() const override { return !tracker || tracker->alive; }
    T* receiver;
    M method;
    std::shared_ptr<ObjectTracker> tracker;
  };

  struct FunctionTarget final : Target {
    explicit FunctionTarget(void (*f)(Args...)) : fn(f) {}
    void Invoke(Args... args) const override { fn(std::forward<Args>(args)...); }
    bool Same(const Target& o) const override {
      auto* f = dynamic_cast<const FunctionTarget*>(&o);
      return f && f->fn == fn;
    }
    void (*fn)(Args...);
  };

  struct LambdaTarget final : Target {
    explicit LambdaTarget(std::function<void(Args...)> f) : fn(std::move(f)) {}
    void Invoke(Args... args) const override { fn(std::forward<Args>(args)...); }
    bool Same(const Target& o) const override { return this == &o; }
    std::function<void(Args...)> fn;
  };

  std::shared_ptr<const Target> target_;
};

}  // namespace fz
