#pragma once
// Runs every routine of one engine. The engine tells it the clocks and calls RunFrame once
// per frame (after Update) and RunFixed after each physics step. Routines may start and
// stop routines, their own included, while they run.
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace fz {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine for owner and runs it to its first wait.
  RoutineHandle Start(Routine routine, const void* owner, std::shared_ptr<ObjectTracker> ownerAlive);
  void StopAllFor(const void* owner);
  void StopAll();

  void SetClock(double gameTime, double realTime, long long frame) {
    gameTime_ = gameTime; realTime_ = realTime; frame_ = frame;
  }
  void RunFrame();
  void RunFixed();
  void CountFixedStep() { ++fixedCount_; }

  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  long long frame() const { return frame_; }
  long long fixedCount() const { return fixedCount_; }
  size_t count() const;

  // Ends a routine now, or right after it returns to us if it is running.
  void Stop(RoutineState& s);

 private:
  bool Ready(RoutineState& s) const;
  void Resume(RoutineState& s);
  void Compact();

  std::vector<std::shared_ptr<RoutineState>> states_;
  double gameTime_ = 0, realTime_ = 0;
  long long frame_ = 0, fixedCount_ = 0;
  int depth_ = 0;  // nesting of RunFrame/Start, so we compact only at the outermost level
};

}  // namespace fz
