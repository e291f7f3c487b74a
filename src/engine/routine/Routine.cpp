/*
 * Turns each co_await into notes on the RoutineState, which the scheduler reads once the frame has
 * suspended. A wait records its kind and starting clocks; entering or leaving a nested routine
 * only moves the leaf and sets the hop flag. No await_suspend here resumes a frame itself, so
 * control falls back to the scheduler's resume loop. Frames find the state through the root
 * pointer in their promise, handed down from caller to nested routine.
 */
#include "engine/routine/Routine.h"

#include <cassert>
#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/FramePool.h"
#include "engine/routine/RoutineScheduler.h"

namespace fz {

// Without a continuation this is the outermost routine, so the whole state is finished. After a
// stop request hop stays false, which ends the resume loop before the caller can go on.
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  RoutineState* root = p.root;
  if (!root) return;
  if (!p.continuation) {
    root->finished = true;
  } else if (!root->stopRequested) {
    root->leaf = p.continuation;  // the caller goes on; its co_await destroys this frame
    root->wait = WaitKind::None;
    root->hop = true;
  }
}

void* Routine::promise_type::operator new(std::size_t bytes) { return FramePool::Allocate(bytes); }

void Routine::promise_type::operator delete(void* p, std::size_t bytes) noexcept { FramePool::Free(p, bytes); }

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
  // Stops the whole chain: an exception in a nested routine is logged here and does not reach the
  // caller's co_await.
  if (root) root->stopRequested = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  // Destroying a suspended frame destroys its locals and temporaries too, so a nested Routine held
  // there takes its own frame with it.
  if (h_) h_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
  RoutineState* root = parent.promise().root;
  h_.promise().root = root;
  h_.promise().continuation = parent;
  if (!root) return;  // not started through a scheduler: nothing will resume either frame
  root->leaf = h_;
  root->wait = WaitKind::None;
  root->hop = true;
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  // False as soon as a stop is requested, even if the routine still has code to run before its
  // next suspension.
  return s && !s->finished && !s->stopRequested;
}

void RoutineHandle::Stop() {
  if (auto s = state_.lock()) s->scheduler->Stop(*s);
}

const void* RoutineHandle::owner() const {
  auto s = state_.lock();
  return s ? s->owner : nullptr;
}

namespace {
RoutineState& Suspend(Routine::Handle h, WaitKind kind) {
  RoutineState* s = h.promise().root;
  assert(s && "a routine must be started through a scheduler");
  s->leaf = h;
  s->wait = kind;
  // Both counters are noted for every kind of wait; Ready compares them to make sure a later frame
  // or physics step has come.
  s->waitFrame = s->scheduler->frame();
  s->waitFixed = s->scheduler->fixedCount();
  return *s;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, WaitKind::NextFrame); }

void Wait::await_suspend(Routine::Handle h) const noexcept {
  RoutineState& s = Suspend(h, WaitKind::GameTime);
  s.waitStart = s.scheduler->gameTime();
  s.waitSeconds = seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
  RoutineState& s = Suspend(h, WaitKind::RealTime);
  s.waitStart = s.scheduler->realTime();
  s.waitSeconds = seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::Until).predicate = std::move(pred);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::While).predicate = std::move(pred);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::FixedStep);
}

}  // namespace fz
