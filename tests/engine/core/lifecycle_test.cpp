/*
 * Checks the order and number of lifecycle calls by letting small components write into a shared
 * journal while the test steps the engine by hand. A test builds objects, changes their state,
 * calls Step and compares the journal with the exact list it expects. The same journal shows which
 * components the frame loops skip, when Start is due, how fixed steps follow game time and that a
 * paused application stands still. Since the journal only grows, tests clear it where they want to
 * look at later frames alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"

namespace fz {
namespace {

// About 0.0167 s, shorter than the 0.02 s physics step, so a single frame from a fresh engine runs
// no FixedUpdate.
constexpr double kFrame = 1.0 / 60.0;

// Writes every lifecycle call into a shared journal as "name.Call".
class Recorder : public Component {
 public:
  // Keeps a reference to the journal, so the journal must outlive the component, including the
  // calls made during engine teardown.
  Recorder(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const char* what) { log_.push_back(id_ + "." + what); }

 private:
  std::vector<std::string>& log_;
  std::string id_;
};

struct World {
  std::vector<std::string> log;  // before the engine: its teardown still writes here
  // Members are built in order of declaration, so the clock exists before the engine takes it and
  // is still there while the engine is torn down.
  ManualTimeSource clock;
  Engine engine{clock};
};

// Inheriting from World lets the fixture tests use log and engine by name; the table test below
// makes its own World for each row instead.
struct LifecycleTest : ::testing::Test, World {};

TEST(Lifecycle, CallsComeInTheEngineOrder) {
  struct Case {
    const char* name;
    // Runs after the recorder was added to an active object, which is why each expected journal
    // begins with Awake and OnEnable.
    std::function<void(World&, GameObject*)> act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"creation wakes and enables at once", [](World&, GameObject*) {}, {"a.Awake", "a.OnEnable"}},
      {"first frame starts before the physics step and update",
       [](World& t, GameObject*) { t.engine.Step(0.02); },
       {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
      {"a short frame runs no physics step",
       [](World& t, GameObject*) { t.engine.Step(0.01); },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"deactivating disables; reactivating enables without a second awake",
       [](World&, GameObject* o) { o->SetActive(false); o->SetActive(true); },
       {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},
      {"destroy waits for the end of the frame",
       [](World& t, GameObject* o) { t.engine.Destroy(o); t.log.push_back("asked"); t.engine.Step(0.01); },
       {"a.Awake", "a.OnEnable", "asked", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
      {"pause and resume reach active components",
       [](World& t, GameObject*) { t.engine.ApplicationPause(true); t.engine.ApplicationPause(false); },
       {"a.Awake", "a.OnEnable", "a.Pause(true)", "a.Pause(false)"}},
      {"quit calls the quit handler then tears down",
       [](World& t, GameObject*) { t.engine.Shutdown(); },
       {"a.Awake", "a.OnEnable", "a.Quit", "a.OnDisable", "a.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps journal entries and accumulated physics time from leaking
    // into the next case.
    World t;
    GameObject* o = t.engine.CreateGameObject("obj");
    o->AddComponent<Recorder>(t.log, "a");
    c.act(t, o);
    // Compared while the world is still alive, so calls made by the engine's own teardown at the
    // end of the loop body are not part of the expected list.
    EXPECT_EQ(t.log, c.expected);
  }
}

TEST_F(LifecycleTest, BuildScopeWakesTheWholeTreeAfterItIsWired) {
  {
    // Holds back Awake and OnEnable until the scope closes, so "built" comes first in the journal.
    // The parent then gets both calls before the child gets either.
    Engine::BuildScope scope(engine);
    GameObject* parent = engine.CreateGameObject("parent");
    parent->AddComponent<Recorder>(log, "p");
    GameObject* child = engine.CreateGameObject("child", &parent->transform());
    child->AddComponent<Recorder>(log, "c");
    log.push_back("built");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"built", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectWakesOnlyWhenActivated) {
  GameObject* o = engine.CreateGameObject("obj");
  o->SetActive(false);
  o->AddComponent<Recorder>(log, "a");
  engine.Step(kFrame);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  // The earlier frame counted towards physics time although nothing was awake: two frames make
  // 0.0333 s, which passes 0.02 s and gives the one FixedUpdate expected below.
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                           "a.LateUpdate"}));
}

// Regression: components on inactive objects (pooled prizes) and disabled ones stayed in
// the list of components to start for ever, and that list is scanned every frame.
TEST_F(LifecycleTest, ComponentsThatCannotStartDoNotWaitInTheStartList) {
  std::vector<GameObject*> pooled;
  std::vector<Recorder*> disabled;
  for (int i = 0; i < 100; ++i) {
    GameObject* o = engine.CreateGameObject("pooled");
    o->AddComponent<Recorder>(log, "p");
    // Awake and OnEnable have already run by now, but Start has not, so the component was waiting
    // to start when its object went inactive. The disabled recorder below reaches the same state
    // by its own flag.
    o->SetActive(false);
    pooled.push_back(o);
    auto* r = engine.CreateGameObject("off")->AddComponent<Recorder>(log, "d");
    r->SetEnabled(false);
    disabled.push_back(r);
  }
  engine.Step(kFrame);
  EXPECT_EQ(engine.pendingStartCount(), 0u);
  log.clear();
  // The object is already inactive, so this repeated call must not upset the queue; the activation
  // after it queues the component once.
  pooled[7]->SetActive(false);
  pooled[7]->SetActive(true);
  disabled[3]->SetEnabled(true);
  EXPECT_EQ(engine.pendingStartCount(), 2u) << "queued once each";
  engine.Step(kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p.Start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "d.Start"), 1);
  EXPECT_EQ(engine.pendingStartCount(), 0u);
  // This component has already started, so going off and on again must not bring a second Start.
  // The journal was not cleared, so the count stays at 1.
  pooled[7]->SetActive(false);
  pooled[7]->SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p.Start"), 1) << "Start runs once in a component's life";
}

// Only a late update of its own: the frame loops drop it from the other passes.
class LateOnly : public Component {
 public:
  LateOnly(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
  void LateUpdate() override { log_.push_back(id_ + ".LateUpdate"); }

 private:
  std::vector<std::string>& log_;
  std::string id_;
};

// Adds a recorder to its object on its first update; the newcomer waits for the next frame.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& log) : log_(log) {}
  void Update() override {
    // Adding a component in the middle of the update pass changes the set of components while the
    // loop is going over it, which is the case this class exists to provoke.
    if (!spawned_) gameObject().AddComponent<Recorder>(log_, "s");
    spawned_ = true;
  }

 private:
  std::vector<std::string>& log_;
  bool spawned_ = false;
};

TEST_F(LifecycleTest, FrameLoopsKeepCreationOrderAsComponentsComeAndGo) {
  // Returns the update calls since the last look and clears the journal. The leading dot matters:
  // ".LateUpdate" does not end with ".Update", and FixedUpdate entries match neither suffix.
  auto updates = [this] {
    std::vector<std::string> out;
    for (const std::string& e : log)
      if (e.ends_with(".Update") || e.ends_with(".LateUpdate")) out.push_back(e);
    log.clear();
    return out;
  };
  GameObject* a = engine.CreateGameObject("a");
  a->AddComponent<Recorder>(log, "a");
  engine.CreateGameObject("b")->AddComponent<LateOnly>(log, "b");
  GameObject* c = engine.CreateGameObject("c");
  // Made inactive before its recorder is added, so c has never been awake, yet it must later take
  // its place between b and d by creation order.
  c->SetActive(false);
  c->AddComponent<Recorder>(log, "c");
  Component* d = engine.CreateGameObject("d")->AddComponent<Recorder>(log, "d");
  engine.CreateGameObject("e")->AddComponent<Spawner>(log);
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                                                 "d.LateUpdate"}));
  // c wakes, a sleeps, d goes at the end of the frame; s, made during the last update,
  // has its first update now, after everything made before it.
  c->SetActive(true);
  a->SetActive(false);
  // d points to the component, not to its object, so only the recorder goes. The request waits for
  // the end of the frame, so d still updates once more in the next Step.
  engine.Destroy(d);
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"c.Update", "d.Update", "s.Update", "b.LateUpdate", "c.LateUpdate",
                                                 "d.LateUpdate", "s.LateUpdate"}));
  // Back in first place after a frame away: the position follows creation, not the time of
  // activation.
  a->SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update", "s.Update", "a.LateUpdate",
                                                 "b.LateUpdate", "c.LateUpdate", "s.LateUpdate"}));
}

// Searches by type are kept between frames: one made or destroyed since shows at once.
TEST_F(LifecycleTest, SearchesByTypeSeeComponentsComeAndGo) {
  // Lists the names of the objects found, in the order the search returns them. The Recorder on
  // "r" must not show up, as it is another type.
  auto ids = [this](bool includeInactive) {
    std::vector<std::string> out;
    for (LateOnly* l : engine.FindObjectsOfType<LateOnly>(includeInactive)) out.push_back(l->gameObject().name());
    return out;
  };
  GameObject* a = engine.CreateGameObject("a");
  a->AddComponent<LateOnly>(log, "a");
  engine.CreateGameObject("r")->AddComponent<Recorder>(log, "r");
  EXPECT_EQ(ids(false), (std::vector<std::string>{"a"}));
  GameObject* b = engine.CreateGameObject("b");
  b->AddComponent<LateOnly>(log, "b");
  b->SetActive(false);
  EXPECT_EQ(ids(false), (std::vector<std::string>{"a"}));
  EXPECT_EQ(ids(true), (std::vector<std::string>{"a", "b"}));
  engine.Destroy(a);
  engine.Step(kFrame);
  EXPECT_EQ(ids(true), (std::vector<std::string>{"b"}));
  // Called without an argument, this search passes over inactive objects, so it finds nothing
  // although b still exists.
  EXPECT_EQ(engine.FindObjectOfType<LateOnly>(), nullptr) << "b is inactive";
  b->SetActive(true);
  EXPECT_EQ(engine.FindObjectOfType<LateOnly>(), b->GetComponent<LateOnly>());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsObjectAlive) {
  GameObject* o = engine.CreateGameObject("obj");
  auto* r = o->AddComponent<Recorder>(log, "a");
  // Adding the component already ran Awake and OnEnable, so disabling it adds OnDisable as the
  // third entry. Start stays due until it is enabled again, which puts OnEnable at index 3 and
  // Start at index 4.
  r->SetEnabled(false);
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  r->SetEnabled(true);
  engine.Step(kFrame);
  EXPECT_EQ(log.back(), "a.LateUpdate");
  EXPECT_EQ(log[3], "a.OnEnable");
  EXPECT_EQ(log[4], "a.Start");
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedGameTime) {
  GameObject* o = engine.CreateGameObject("obj");
  o->AddComponent<Recorder>(log, "a");
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);  // one second of 1/60 frames
  // One second holds 50 steps of 0.02 s. A frame is shorter than a step, so ten of the 60 frames
  // run none.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 50);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 60);
}


// A window that loses focus pauses the game; the claw once went on moving behind it.
TEST_F(LifecycleTest, APausedApplicationStandsStillAndResumesWhereItStopped) {
  GameObject* o = engine.CreateGameObject("obj");
  auto* r = o->AddComponent<Recorder>(log, "a");
  int ticks = 0;
  // The counter is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while a coroutine keeps its parameters in its own frame. The reference still points
  // to ticks, which the test reads later.
  r->StartRoutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await Wait(0.5f);
    }
  }(ticks));
  float value = 0;
  // Going from 0 to 10 in 10 s at a linear ease adds 1 per second, which gives the + 1.0 expected
  // after the second following the resume.
  engine.Service<TweenManager>().FloatTo([&] { return value; }, [&](float v) { value = v; }, 10, 10).SetEase(Ease::Linear);
  int draws = 0;
  engine.AddHook(FramePhase::Render, [&] { ++draws; });
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  const double time = engine.time().time();
  const int ticksBefore = ticks;
  const float valueBefore = value;
  engine.ApplicationPause(true);
  // Cleared after the pause call so that its own Pause(true) entry is gone; whatever appears from
  // here on was run during the pause.
  log.clear();
  draws = 0;
  for (int i = 0; i < 3600; ++i) engine.Step(kFrame);  // a minute behind another window
  // The message is only evaluated when the check fails, so front() is not called on an empty
  // journal.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(draws, 3600);  // the last picture stays on screen
  EXPECT_EQ(engine.time().time(), time);
  EXPECT_EQ(engine.time().deltaTime(), 0.0f);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_EQ(value, valueBefore);
  engine.ApplicationPause(false);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_NEAR(engine.time().time(), time + 1.0, 1e-6);  // no catching up on the lost minute
  // One second at a wait of 0.5 s gives two more ticks.
  EXPECT_EQ(ticks, ticksBefore + 2);
  EXPECT_NEAR(value, valueBefore + 1.0f, 0.05f);
  // The journal stayed empty through the pause, so these 50 steps all belong to the second after
  // it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 50);
}

}  // namespace
}  // namespace fz
