/*
 * Keeps one state per started routine and resumes its innermost frame when its wait is over. Start
 * runs a routine to its first wait; later RunFrame or RunFixed checks that wait and resumes it.
 * Ended states stay in the list until depth_ is back to 0, because loops further up the stack
 * still index it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/routine/FramePool.h"

namespace fz {

namespace {
// Float sums of frame times land a hair short of round numbers.
constexpr double kTimeSlack = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner,
                                      std::shared_ptr<ObjectTracker> ownerAlive) {
  if (!routine.valid() || routine.done()) return {};
  auto s = std::allocate_shared<RoutineState>(FramePoolAllocator<RoutineState>());
  s->scheduler = this;
  s->owner = owner;
  s->ownerAlive = std::move(ownerAlive);
  s->leaf = routine.handle();
  routine.handle().promise().root = s.get();
  s->root = std::move(routine);
  states_.push_back(s);
  Resume(*s);
  return RoutineHandle(s);
}

void RoutineScheduler::Stop(RoutineState& s) {
  if (s.finished) return;
  s.stopRequested = true;
  if (s.running) return;  // Resume ends it when control comes back
  // Set before the frames die, so a destructor in them that stops this routine again returns at
  // once.
  s.finished = true;
  Routine dying = std::move(s.root);  // destroys the frames, nested ones included
}

void RoutineScheduler::StopAllFor(const void* owner) {
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i].get();
    if (s->owner == owner) Stop(*s);
  }
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i].get();
    Stop(*s);
  }
  if (depth_ == 0) Compact();  // a running routine may have asked: its state must outlive it
}

bool RoutineScheduler::Ready(RoutineState& s) const {
  // A wait begun in frame 10 is not looked at before frame 11, so even Wait(0) costs a frame and a
  // predicate is not called in the frame that set it.
  bool later = frame_ > s.waitFrame;
  switch (s.wait) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return later;
    // With waitStart 2.0 and waitSeconds 0.5 this is ready from game time 2.5, or up to a
    // billionth of a second earlier.
    case WaitKind::GameTime: return later && gameTime_ - s.waitStart + kTimeSlack >= s.waitSeconds;
    case WaitKind::RealTime: return later && realTime_ - s.waitStart + kTimeSlack >= s.waitSeconds;
    case WaitKind::Until: return later && (!s.predicate || s.predicate());
    case WaitKind::While: return later && (!s.predicate || !s.predicate());
    // Only CountFixedStep raises this count, so it has to be called before RunFixed for the step
    // to be seen.
    case WaitKind::FixedStep: return fixedCount_ > s.waitFixed;
  }
  return true;
}

void RoutineScheduler::Resume(RoutineState& s) {
  ++depth_;
  s.running = true;
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  // Loops while the routine merely enters or leaves a nested one. If A awaits B, the passes resume
  // A, then B, then A again once B ends, all in the same frame unless B waits.
  do {
    s.hop = false;
    s.leaf.resume();
  } while (s.hop && !s.stopRequested && !s.finished);
  s.running = false;
  if (s.stopRequested || s.finished) {
    s.finished = true;
    Routine dying = std::move(s.root);
  }
  --depth_;
}

void RoutineScheduler::RunFrame() {
  ++depth_;
  // Routines started during the loop land beyond n; Start has already run them to their first
  // wait.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->finished || s->running) continue;
    // Comes before the FixedStep test, so a routine waiting for physics also ends here when its
    // owner is gone.
    if (s->ownerAlive && !s->ownerAlive->alive) { Stop(*s); continue; }
    if (s->wait == WaitKind::FixedStep) continue;
    if (Ready(*s)) Resume(*s);
  }
  if (--depth_ == 0) Compact();
}

void RoutineScheduler::RunFixed() {
  ++depth_;
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->finished || s->running || s->wait != WaitKind::FixedStep) continue;
    if (s->ownerAlive && !s->ownerAlive->alive) { Stop(*s); continue; }
    if (Ready(*s)) Resume(*s);
  }
  if (--depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

size_t RoutineScheduler::count() const {
  // Ended states may still be in the list until the next Compact, so its size would count too
  // many.
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(),
                                           [](const auto& s) { return !s->finished; }));
}

}  // namespace fz
