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
    if (receiver && method) d.Set(std::make_shared<MemberTarget<T, M>>(receiver, method), &MemberTarget<T, M>::Call);
    return d;
  }
  // receiver->Method(args...), the operation fixed at compile time: a call goes straight
  // from the delegate's thunk into it (what the bus's hot handlers use). Equal to
  // Of(receiver, Method).
  template <auto Method, class T>
    requires std::is_member_function_pointer_v<decltype(Method)>
  static Delegate Of(T* receiver) {
    using Bound = BoundTarget<T, decltype(Method), Method>;
    Delegate d;
    if (receiver) d.Set(std::make_shared<Bound>(receiver), &Bound::Call);
    return d;
  }
  // fn(args...), a free or static function.
  static Delegate Of(void (*fn)(Args...)) {
    Delegate d;
    if (fn) d.Set(std::make_shared<FunctionTarget>(fn), &FunctionTarget::Call);
    return d;
  }
  // Any other callable; it equals only copies of the delegate made here.
  static Delegate FromFunction(std::function<void(Args...)> fn) {
    Delegate d;
    if (fn) d.Set(std::make_shared<LambdaTarget>(std::move(fn)), &LambdaTarget::Call);
    return d;
  }

  // False when empty or when the receiver is gone.
  explicit operator bool() const { return target_ && target_->Alive(); }
  // One indirect call into a thunk that knows the target's type and checks the receiver.
  // Nothing of the delegate is read after the call begins, so a list of delegates may grow
  // while one of them runs.
  void operator()(Args... args) const { call_(target_.get(), std::forward<Args>(args)...); }
  bool operator==(const Delegate& o) const {
    if (!target_ || !o.target_) return !target_ && !o.target_;
    return target_ == o.target_ || target_->Same(*o.target_);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual bool Same(const Target& o) const = 0;
    virtual bool Alive() const { return true; }
  };
  using Thunk = void (*)(const Target*, Args...);
  static void CallNothing(const Target*, Args...) {}

  void Set(std::shared_ptr<const Target> target, Thunk call) {
    target_ = std::move(target);
    call_ = call;
  }

  template <class T, class M>
  struct MemberTarget : Target {
    MemberTarget(T* r, M m) : receiver(r), method(m) {
      if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) tracker = r->tracker();
    }
    static void Call(const Target* t, Args... args) {
      auto* self = static_cast<const MemberTarget*>(t);
      if (self->Alive()) (self->receiver->*self->method)(std::forward<Args>(args)...);
    }
    bool Same(const Target& o) const override {
      auto* m = dynamic_cast<const MemberTarget*>(&o);
      // The tracker tells apart two objects that lived at the same address in turn.
      return m && m->receiver == receiver && m->method == method && m->tracker == tracker;
    }
    bool Alive() const final { return !tracker || tracker->alive; }
    T* receiver;
    M method;
    std::shared_ptr<ObjectTracker> tracker;
  };

  template <class T, class M, M Method>
  struct BoundTarget final : MemberTarget<T, M> {
    explicit BoundTarget(T* r) : MemberTarget<T, M>(r, Method) {}
    static void Call(const Target* t, Args... args) {
      auto* self = static_cast<const BoundTarget*>(t);
      if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>)
        if (!self->tracker->alive) return;
      (self->receiver->*Method)(std::forward<Args>(args)...);
    }
  };

  struct FunctionTarget final : Target {
    explicit FunctionTarget(void (*f)(Args...)) : fn(f) {}
    static void Call(const Target* t, Args... args) { static_cast<const FunctionTarget*>(t)->fn(std::forward<Args>(args)...); }
    bool Same(const Target& o) const override {
      auto* f = dynamic_cast<const FunctionTarget*>(&o);
      return f && f->fn == fn;
    }
    void (*fn)(Args...);
  };

  struct LambdaTarget final : Target {
    explicit LambdaTarget(std::function<void(Args...)> f) : fn(std::move(f)) {}
    static void Call(const Target* t, Args... args) { static_cast<const LambdaTarget*>(t)->fn(std::forward<Args>(args)...); }
    bool Same(const Target& o) const override { return this == &o; }
    std::function<void(Args...)> fn;
  };

  std::shared_ptr<const Target> target_;
  Thunk call_ = &CallNothing;  // never null, so a call needs no test
};

}  // namespace fz
