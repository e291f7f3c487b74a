// The running game's process-wide state: one per engine, found through the newest living
// engine, outliving the engine's objects, and reset in one call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/PersistentSingleton.h"

namespace fz {
namespace {

struct Counter {
  int value = 0;
};

// Reads the state from its OnDestroy, as the game's singletons do.
class Reader : public Component {
 public:
  void OnDestroy() override { seen = GameStatics::Of<Counter>().value; }
  int* seenBy = nullptr;
  int seen = -1;
  ~Reader() override {
    if (seenBy) *seenBy = seen;
  }
};

TEST(GameStaticsTest, EachEngineIsAFreshGameAndTheNewestLivingOneIsCurrent) {
  ManualTimeSource clock;
  auto first = std::make_unique<Engine>(clock);
  EXPECT_EQ(&GameStatics::Current(), &first->statics());
  EXPECT_EQ(GameStatics::Current().engine(), first.get());
  GameStatics::Of<Counter>().value = 5;
  {
    Engine second(clock);
    EXPECT_EQ(GameStatics::Of<Counter>().value, 0) << "a new engine starts as a fresh process";
    GameStatics::Of<Counter>().value = 7;
  }
  EXPECT_EQ(GameStatics::Of<Counter>().value, 5) << "the first engine is current again";
  first.reset();
  EXPECT_EQ(GameStatics::Current().engine(), nullptr) << "no engine: the standalone state";
  EXPECT_EQ(GameStatics::Of<Counter>().value, 0);
  GameStatics::ResetForTest();
}

TEST(GameStaticsTest, TheEnginesObjectsStillReachItsStateWhileTheyGo) {
  ManualTimeSource clock;
  int seen = -1;
  {
    Engine engine(clock);
    GameStatics::Of<Counter>().value = 3;
    auto* keep = engine.CreateGameObject("kept");
    engine.DontDestroyOnLoad(keep);
    keep->AddComponent<Reader>()->seenBy = &seen;
  }
  EXPECT_EQ(seen, 3);
  GameStatics::ResetForTest();
}

TEST(GameStaticsTest, ResetForTestEmptiesTheCurrentStateAndDropsTheStandalone) {
  GameStatics::Of<Counter>().value = 4;  // standalone
  GameStatics::ResetForTest();
  EXPECT_EQ(GameStatics::Of<Counter>().value, 0);
  ManualTimeSource clock;
  Engine engine(clock);
  GameStatics::Of<Counter>().value = 9;
  GameStatics::ResetForTest();
  EXPECT_EQ(engine.statics().Find<Counter>(), nullptr);
}

// Pieces that note their going in a list outside the state.
std::vector<std::string>* g_gone = nullptr;
struct Early {
  std::string name = "early";
  ~Early() { g_gone->push_back(name); }
};
struct Late {
  ~Late() {
    // The older piece is still there while a newer one goes.
    Early* early = GameStatics::Current().Find<Early>();
    g_gone->push_back(early ? "late, early still there" : "late alone");
  }
};

TEST(GameStaticsTest, PiecesGoNewestFirstAndMayStillReachTheOlderOnes) {
  std::vector<std::string> gone;
  g_gone = &gone;
  {
    GameStatics state;  // an explicit state is current while it lives
    state.Get<Early>();
    state.Get<Late>();
  }
  g_gone = nullptr;
  EXPECT_EQ(gone, (std::vector<std::string>{"late, early still there", "early"}));
  GameStatics::ResetForTest();
}

class Keeper : public Component, public PersistentSingleton<Keeper> {
 public:
  void Awake() override { KeepFirst(this); }
  void OnKept() { ++kept; }
  int kept = 0;
};

TEST(PersistentSingletonTest, TheFirstCopyStaysAndLaterCopiesDestroyThemselves) {
  ManualTimeSource clock;
  Engine engine(clock);
  engine.scenes().Register("A", [](Scene& s) { s.CreateGameObject("keeper")->AddComponent<Keeper>(); });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
  Keeper* first = Keeper::registered();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kept, 1);
  EXPECT_EQ(first->gameObject().scene(), &engine.scenes().survivors());
  ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));  // the scene holds one again
  engine.Step(1.0 / 60);
  EXPECT_EQ(Keeper::registered(), first);
  EXPECT_EQ(engine.FindObjectsOfType<Keeper>(true).size(), 1u);
  engine.Destroy(&first->gameObject());
  engine.Step(1.0 / 60);
  EXPECT_EQ(Keeper::registered(), nullptr) << "forgotten once destroyed";
}

TEST(PersistentSingletonTest, FindKeepsOneThatHasNotWokenYet) {
  ManualTimeSource clock;
  Engine engine(clock);
  Keeper* k = nullptr;
  {
    Engine::BuildScope scope(engine);
    k = engine.CreateGameObject("keeper")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::registered(), nullptr);
    EXPECT_EQ(Keeper::Find(engine), k);
  }
  EXPECT_EQ(Keeper::registered(), k) << "its own Awake keeps it again";
  EXPECT_EQ(k->kept, 2);
  ManualTimeSource other;
  Engine fresh(other);
  EXPECT_EQ(Keeper::registered(), nullptr) << "a new engine has none";
}

// A search that found none is remembered only until a component is added: the one added
// next, even on an inactive object or inside a build scope, is found.
TEST(PersistentSingletonTest, FindSeesOneAddedAfterASearchFoundNone) {
  ManualTimeSource clock;
  Engine engine(clock);
  EXPECT_EQ(Keeper::Find(engine), nullptr);
  EXPECT_EQ(Keeper::Find(engine), nullptr);
  GameObject* holder = engine.CreateGameObject("holder");
  holder->SetActive(false);
  Keeper* k = holder->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Find(engine), k);
  engine.Destroy(holder);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Keeper::Find(engine), nullptr) << "gone with its object";
}

}  // namespace
}  // namespace fz
