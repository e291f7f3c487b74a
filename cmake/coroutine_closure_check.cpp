// Built and run at configure time: a lambda with a capture, made inside a co_await expression,
// must be destroyed exactly once. Our routines are written that way everywhere; a compiler that
// destroys it twice (GCC 12 does) corrupts the heap at run time. Exits 0 when it is sound.
#include <coroutine>
#include <functional>

namespace {

int alive = 0;

struct Counted {
  Counted() { ++alive; }
  Counted(const Counted&) { ++alive; }
  ~Counted() { --alive; }
};

struct Routine {
  struct promise_type {
    Routine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept {}
  void await_resume() const noexcept {}
};

Routine Run() {
  Counted c;
  co_await WaitUntil([c] { return true; });
}

}  // namespace

int main() {
  Routine r = Run();
  r.handle.resume();
  r.handle.resume();
  r.handle.destroy();
  return alive == 0 ? 0 : 1;
}
