/*
 * Drives scene changes through an engine whose time comes from a manual clock, so frames pass only
 * when a test calls Step. The fixture registers two builders, and loading a scene by name runs its
 * builder to fill it. The tests compare the immediate, next-frame and asynchronous ways to load by
 * looking at the active scene's name and at which objects outlive the change.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

class Tagged : public Component {};

struct SceneTest : ::testing::Test {
  ManualTimeSource clock;
  Engine engine{clock};
  void SetUp() override {
    engine.scenes().Register("A", [](Scene& s) {
      s.CreateGameObject("fromA")->AddComponent<Tagged>();
      s.CreateGameObject("keeper");
    });
    engine.scenes().Register("B", [](Scene& s) { s.CreateGameObject("fromB")->AddComponent<Tagged>(); });
  }
};

TEST_F(SceneTest, AsyncLoadRisesOverFramesThenReplacesTheSceneKeepingSurvivors) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
  GameObject* keeper = engine.Find("keeper");
  engine.DontDestroyOnLoad(keeper);
  // A handle can be tested after its object is destroyed, which a raw pointer could not.
  Handle<GameObject> fromA(engine.Find("fromA"));

  auto op = engine.scenes().LoadSceneAsync("B");
  ASSERT_NE(op, nullptr);
  std::vector<float> progress;
  while (!op->isDone) {
    engine.Step(1.0 / 60);
    progress.push_back(op->progress);
    // Bounds the loop, so a load that never finishes fails the test instead of hanging it.
    ASSERT_LT(progress.size(), 10u);
  }
  EXPECT_GE(progress.size(), 3u) << "loading takes several frames";
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "B");
  EXPECT_FALSE(fromA);
  EXPECT_EQ(engine.Find("keeper"), keeper);
  EXPECT_NE(engine.Find("fromB"), nullptr);
  // Only fromB's component is left: fromA went with its scene, and keeper never had one.
  EXPECT_EQ(engine.FindObjectsOfType<Tagged>().size(), 1u);
}

TEST_F(SceneTest, ActivationCanBeHeldAtNinetyPercent) {
  engine.scenes().LoadSceneNow("A");
  auto op = engine.scenes().LoadSceneAsync("B");
  // Must be set before the first Step, or the load could activate by itself.
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "A");
  op->allowSceneActivation = true;
  engine.Step(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.scenes().activeSceneName(), "B");
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithoutTouchingTheLoadedOne) {
  engine.scenes().LoadSceneNow("A");
  EXPECT_EQ(engine.scenes().LoadSceneAsync("Nope"), nullptr);
  EXPECT_FALSE(engine.scenes().LoadSceneNow("Nope"));
  EXPECT_EQ(engine.scenes().activeSceneName(), "A");
}

TEST_F(SceneTest, SceneLoadedListenersHearEachActivation) {
  std::vector<std::string> heard;
  engine.scenes().AddSceneLoadedListener([&](Scene& s) { heard.push_back(s.name()); });
  engine.scenes().LoadSceneNow("A");
  engine.scenes().LoadScene("B");
  EXPECT_EQ(engine.scenes().activeSceneName(), "A") << "LoadScene waits for the next frame";
  engine.Step(1.0 / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SceneTest, SceneSystemsLiveAndDieWithTheirScene) {
  struct Counter : SceneSystem {
    explicit Counter(Scene& s) : SceneSystem(s) {}
    int steps = 0;
    void FixedStep(float) override { ++steps; }
  };
  engine.scenes().LoadSceneNow("A");
  Counter& c = engine.scenes().activeScene()->System<Counter>();
  engine.Step(0.1);
  // A frame of 0.1 s holds five fixed steps of 0.02 s.
  EXPECT_EQ(c.steps, 5);
  engine.scenes().LoadSceneNow("B");
  // FindSystem only looks, whereas System in scene A also created the counter.
  EXPECT_EQ(engine.scenes().activeScene()->FindSystem<Counter>(), nullptr);
}

}  // namespace
}  // namespace fz
