/*
 * Collects callbacks under a lock from whichever thread posts them, and the FrameStart hook drains
 * them.
 */
#include "platform/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace fz {

MainThreadQueue::MainThreadQueue(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::FrameStart, [this] { Drain(); });
}

MainThreadQueue::~MainThreadQueue() { engine_.RemoveHook(hook_); }

void MainThreadQueue::Post(std::function<void()> callback) {
  if (!callback) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
  // The lock covers only the swap. A callback may call Post, which would deadlock if the mutex
  // were still held.
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  // Posted while these run (from here or elsewhere): next frame.
  for (auto& fn : batch) {
    // The batch has already left the queue, so an escaping exception would lose the callbacks
    // after this one.
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error("main-thread callback failed: {}", e.what());
    } catch (...) {
      Log::Error("main-thread callback failed");
    }
  }
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace fz
