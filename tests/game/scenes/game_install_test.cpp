// Installing the game on a run of fixed frames.
#include "game/scenes/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/Paths.h"
#include "game/core/Message.h"
#include "game/core/MessageBus.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// Regression: the bus counted its delivery budget on the wall clock even in a headless run,
// so a slow machine (the sanitizer build, a busy one) left messages for later frames than a
// fast one, and a recorded session did not replay alike. With the run's frame clock given,
// the budget runs on that clock: here a handler that takes 0.02 s of it leaves the second
// message for the next frame, however fast the machine is.
TEST(GameInstall, TheBusOfARunOnFixedFramesCountsItsBudgetOnTheFrameClock) {
  test::TempDir dir;
  ManualTimeSource frames, stopwatch;
  Engine engine(frames);
  Paths paths = Paths::Resolve(dir.path());
  paths.assetDir = FUZZLET_ASSET_DIR;
  Game::Install(engine, paths, &stopwatch);
  engine.CreateGameObject("Bus")->AddComponent<MessageBus>();
  std::vector<long long> deliveredIn;
  struct Slow {
    ManualTimeSource* clock;
    std::vector<long long>* log;
    Engine* engine;
    void On(IMessage&) {
      clock->Advance(0.02);
      log->push_back(engine->time().frameCount());
    }
  } slow{&stopwatch, &deliveredIn, &engine};
  MessageBus::Register(MessageType::Signal, MessageHandler::Of(&slow, &Slow::On));
  for (int i = 0; i < 3; ++i) MessageBus::Dispatch(std::make_shared<Message>(MessageType::Signal));
  for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
  ASSERT_EQ(deliveredIn.size(), 3u);
  EXPECT_LT(deliveredIn[0], deliveredIn[1]);
  EXPECT_LT(deliveredIn[1], deliveredIn[2]);
}

}  // namespace
}  // namespace fz
