#pragma once
// Callbacks from other threads (ad and analytics services answer on their own) run on the
// main thread at the start of the next frame, in the order they were posted. Post is the
// only operation safe from any thread. A callback that throws is logged; the rest still run.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace fz {

class MainThreadQueue : public EngineService {
 public:
  explicit MainThreadQueue(Engine& engine);
  ~MainThreadQueue() override;

  void Post(std::function<void()> callback);
  // Runs what was posted before this call (runs as the FrameStart hook).
  void Drain();
  size_t pending() const;

 private:
  Engine& engine_;
  int hook_;
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace fz
