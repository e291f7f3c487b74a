#pragma once
// Frame-driven routines as C++20 coroutines. A routine is a function returning Routine that
// co_awaits the waits below or another Routine (which then runs nested, as a call would).
// Routines run on the main thread, resumed by the RoutineScheduler once per frame after
// Update (or after a physics step for WaitForFixedUpdate). Every wait lasts at least until
// the next frame, as the engine we mimic does.
// Entering and leaving a nested routine goes back through the scheduler (a trampoline), never
// through a tail call from one frame into the next: WebAssembly engines without tail calls
// reject those.
#include <functional>
#include <memory>

#include "engine/routine/Coroutine.h"
#include "engine/core/Object.h"

namespace fz {

class RoutineScheduler;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames are recycled (FramePool): a routine started in play costs no heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  Handle release() { auto h = h_; h_ = {}; return h; }

  // Awaiting a routine runs it nested: the caller resumes when it ends.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, While, FixedStep };

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  const void* owner = nullptr;         // the component that owns it (identity only)
  std::shared_ptr<ObjectTracker> ownerAlive;  // reads dead once the owner is gone
  Routine root;                         // owns the whole chain of nested frames
  std::coroutine_handle<> leaf;         // innermost frame, the one that waits
  WaitKind wait = WaitKind::None;
  double waitStart = 0;
  double waitSeconds = 0;
  long long waitFrame = 0;
  long long waitFixed = 0;
  std::function<bool()> predicate;
  bool running = false;  // inside resume()
  bool hop = false;      // suspended only to enter or leave a nested routine: resume leaf at once
  bool stopRequested = false;
  bool finished = false;
};

// Stops a running routine; reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  void Stop();
  const void* owner() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

// Waits; each is awaited inside a Routine.
struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct NextFrame : WaitAwaiterBase {
  void await_suspend(Routine::Handle h) const noexcept;
};
struct Wait : WaitAwaiterBase {  // seconds of game time (scaled)
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Routine::Handle h) const noexcept;
};
struct WaitRealtime : WaitAwaiterBase {  // seconds of real time (unscaled)
  explicit WaitRealtime(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Routine::Handle h) const noexcept;
};
struct WaitUntil : WaitAwaiterBase {
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  void await_suspend(Routine::Handle h) noexcept;
};
struct WaitWhile : WaitAwaiterBase {
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  void await_suspend(Routine::Handle h) noexcept;
};
struct WaitForFixedUpdate : WaitAwaiterBase {  // after the next physics step
  void await_suspend(Routine::Handle h) const noexcept;
};

}  // namespace fz
