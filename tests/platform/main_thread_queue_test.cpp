/*
 * Checks the queue that carries callbacks from other threads to the main thread. Work is posted
 * from worker threads or from a running callback, and engine.Step runs what is waiting. The tests
 * hold it to posting order, to losing nothing under concurrent posting, and to surviving a
 * callback that throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "platform/MainThreadQueue.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

class MainThreadQueueTest : public ::testing::Test {
 protected:
  ManualTimeSource clock;
  Engine engine{clock};
  // Taken from the engine rather than built here, so that engine.Step is what empties it.
  MainThreadQueue& queue = engine.Service<MainThreadQueue>();
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadQueueTest, CallbacksFromAnotherThreadRunOnTheMainThreadAtTheNextFrameInOrder) {
  std::vector<int> order;  // touched by the main thread only
  bool allOnMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 1000; ++i)
      queue.Post([&, i] {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        order.push_back(i);
      });
  });
  // Joining first means all 1000 callbacks are queued before the frame, so a single Step must run
  // them all.
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing runs until a frame starts
  engine.Step(1.0 / 60);
  ASSERT_EQ(order.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
  EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadQueueTest, ThreadsPostingWhileFramesRunLoseNothing) {
  constexpr int kThreads = 4, kEach = 2000;
  int ran = 0;
  bool allOnMain = true;
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&] {
      for (int i = 0; i < kEach; ++i)
        queue.Post([&] {
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          // A plain int is enough, because the callbacks run on the main thread and not on the
          // workers that post them.
          ++ran;
        });
      ++finished;
    });
  while (finished.load() < kThreads) engine.Step(1.0 / 60);
  for (auto& w : workers) w.join();
  // A worker may post its last callbacks after the final Step in the loop has emptied the queue,
  // so one more frame collects them.
  engine.Step(1.0 / 60);
  EXPECT_EQ(ran, kThreads * kEach);
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(MainThreadQueueTest, PostedFromACallbackWaitsAFrameAndAFailureSparesTheRest) {
  std::vector<std::string> seen;
  test::LogCapture log;
  queue.Post([&] {
    seen.push_back("first");
    // Posted while the queue is being run. Waiting for the next frame keeps a callback that
    // reposts itself from holding up the current one forever.
    queue.Post([&] { seen.push_back("next frame"); });
  });
  queue.Post([] { throw std::runtime_error("reward service gone"); });
  queue.Post([&] { seen.push_back("after the failure"); });
  engine.Step(1.0 / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "after the failure"}));
  EXPECT_EQ(log.Count(LogLevel::Error, "reward service gone"), 1);
  engine.Step(1.0 / 60);
  EXPECT_EQ(seen.back(), "next frame");
}

}  // namespace
}  // namespace fz
