/*
 * Steps an engine by hand to check when destroyed objects and components really go. Destroy only
 * files a request, which is carried out at the end of a Step, so handles stay valid until then and
 * turn false afterwards. The last test covers lookup by name and path instead, which skips
 * inactive objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

class Marker : public Component {};

struct DestroyTest : ::testing::Test {
  // Declared before the engine, which is built from it and is torn down first.
  ManualTimeSource clock;
  Engine engine{clock};
};

TEST_F(DestroyTest, HandlesReadNullOnlyAfterTheEndOfTheFrame) {
  GameObject* parent = engine.CreateGameObject("parent");
  GameObject* child = engine.CreateGameObject("child", &parent->transform());
  Handle<GameObject> hp(parent), hc(child);
  Handle<Marker> hm(child->AddComponent<Marker>());
  engine.Destroy(parent);
  EXPECT_TRUE(hp && hc && hm) << "still there until the frame ends";
  engine.Step(1.0 / 60);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc) << "children go with their parent";
  EXPECT_FALSE(hm);
  EXPECT_EQ(engine.Find("child"), nullptr);
}

TEST_F(DestroyTest, DestroyTwiceAndDestroyWithDelay) {
  GameObject* a = engine.CreateGameObject("a");
  GameObject* b = engine.CreateGameObject("b");
  Handle<GameObject> ha(a), hb(b);
  engine.Destroy(a);
  engine.Destroy(a);
  engine.Destroy(b, 0.5);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(ha);
  EXPECT_TRUE(hb);
  // With the step above this makes 29 frames, 29/60 = 0.4833 s; the thirtieth reaches the 0.5 s
  // delay.
  for (int i = 0; i < 28; ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(hb) << "0.4833 s passed";
  engine.Step(1.0 / 60);
  EXPECT_FALSE(hb) << "0.5 s passed";
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  GameObject* o = engine.CreateGameObject("o");
  Handle<Marker> m(o->AddComponent<Marker>());
  engine.Destroy(m.get());
  engine.Step(1.0 / 60);
  EXPECT_FALSE(m);
  EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(engine.Find("o"), o);
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthersInTheSameFrame) {
  struct Chain : Component {
    Handle<GameObject> next;
    // This runs during the teardown at the end of the frame, so a request made there must still be
    // carried out within the same Step for the test to pass.
    void OnDestroy() override { if (next) engine().Destroy(next.get()); }
  };
  GameObject* a = engine.CreateGameObject("a");
  GameObject* b = engine.CreateGameObject("b");
  a->AddComponent<Chain>()->next = b;
  Handle<GameObject> hb(b);
  engine.Destroy(a);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(hb);
}

TEST_F(DestroyTest, FindByNameAndPathSeesOnlyActiveObjects) {
  GameObject* canvas = engine.CreateGameObject("Canvas");
  GameObject* popup = engine.CreateGameObject("Popup", &canvas->transform());
  GameObject* btn = engine.CreateGameObject("btnClose", &popup->transform());
  EXPECT_EQ(engine.Find("btnClose"), btn);
  EXPECT_EQ(engine.Find("Popup/btnClose"), btn);
  EXPECT_EQ(engine.Find("Canvas/Popup/btnClose"), btn);
  EXPECT_EQ(engine.Find("opup/btnClose"), nullptr) << "path parts match whole names";
  // Only the parent is switched off: the button keeps its own flag but is inactive in the
  // hierarchy, which is enough to hide it from Find.
  popup->SetActive(false);
  EXPECT_EQ(engine.Find("btnClose"), nullptr);
  EXPECT_FALSE(btn->activeInHierarchy());
  EXPECT_TRUE(btn->activeSelf());
}

}  // namespace
}  // namespace fz
