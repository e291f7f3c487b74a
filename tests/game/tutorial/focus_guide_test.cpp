// The focus guide and the input mask on a bare screen: taps during the fade, the hot spot
// alone taking a tap, the callback once, following a moving target and one that is gone, a
// screen with no size, and the lift when a scene starts loading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameStatics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneLoader.h"
#include "game/tutorial/BlockInteractionMaskController.h"
#include "game/tutorial/ForceClickController.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Shows the guide from a routine, as the tutorial does, and notes when the wait ended.
struct Waiter : Component {
  bool done = false;
  Routine OnWidget(Handle<ForceClickController> guide, Handle<RectTransform> rect, bool animated, bool hideOnClick) {
    co_await guide->ShowFocusOnRectTransform(*rect, Direction::Top, animated, hideOnClick);
    done = true;
  }
  Routine OnObject(Handle<ForceClickController> guide, Handle<GameObject> target) {
    co_await guide->ShowFocusOnTransform(*target, Direction::Left);
    done = true;
  }
};

class FocusGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameStatics::ResetForTest();
    Engine& e = scene.engine();
    e.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    GameObject* cam = e.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    screen = scene.MakeCanvas("Screen");
    target = Widget("target", {200, -300});
    other = Widget("other", {-300, 400});
    std::string error;
    guide = e.Service<Layouts>().BuildWith<ForceClickController>(ForceClickController::kLayout, nullptr, &error);
    ASSERT_NE(guide, nullptr) << error;
    waiter = e.CreateGameObject("waiter")->AddComponent<Waiter>();
    scene.Frames(1);
  }
  void TearDown() override { GameStatics::ResetForTest(); }

  // A button that counts its clicks.
  GameObject* Widget(const std::string& name, Vec2 at) {
    GameObject* w = scene.MakeWidget(name, screen, at, {200, 100});
    w->AddComponent<Image>();
    w->AddComponent<Button>()->onClick.AddListener([this, name] { clicks[name]++; });
    return w;
  }
  void Show(bool animated = true, bool hideOnClick = true) {
    waiter->StartRoutine(waiter->OnWidget(guide, &RectTransform::Of(*target), animated, hideOnClick));
  }
  Vec2 HotSpot() { return guide->hotSpotOnScreen().Center(); }
  void Seconds(double s) { scene.Frames(static_cast<int>(s * 60 + 0.5)); }

  test::UiTestScene scene;
  GameObject* screen = nullptr;
  GameObject* target = nullptr;
  GameObject* other = nullptr;
  ForceClickController* guide = nullptr;
  Waiter* waiter = nullptr;
  std::map<std::string, int> clicks;
};

TEST_F(FocusGuideTest, ATapDuringTheFadeInDoesNothingThenTheHotSpotEndsTheWaitOnce) {
  int called = 0;
  guide->onFocusOnRectClicked = [&] { ++called; };
  Show();
  EXPECT_TRUE(guide->isShown());
  EXPECT_TRUE(guide->isAppearing);
  scene.Tap(HotSpot());
  Seconds(0.15);
  EXPECT_NEAR(guide->canvasGroup->alpha(), 0.2f / 0.5f, 0.05f);  // linear over 0.5 s
  EXPECT_TRUE(guide->isShown());
  EXPECT_EQ(called, 0);
  Seconds(0.4);
  EXPECT_FALSE(guide->isAppearing);
  EXPECT_FLOAT_EQ(guide->canvasGroup->alpha(), 1);
  EXPECT_FALSE(waiter->done);
  scene.Tap(HotSpot());
  scene.Frames(1);
  EXPECT_FALSE(guide->isShown());
  EXPECT_TRUE(guide->closedByTap());
  EXPECT_TRUE(waiter->done);
  EXPECT_EQ(called, 1);
  // The guide took the tap: the widget it points at is the tutorial's to press.
  EXPECT_EQ(clicks["target"], 0);
}

TEST_F(FocusGuideTest, OnlyTheHotSpotTakesATap) {
  Show(false);
  scene.Frames(1);
  const Rect hot = guide->hotSpotOnScreen();
  // The hot spot sits on the target, a little larger, and the hand above it.
  const Rect aim = UiSystem::ScreenBounds(RectTransform::Of(*target));
  EXPECT_NEAR(hot.Center().x, aim.Center().x, 1);
  EXPECT_NEAR(hot.Center().y, aim.Center().y, 1);
  EXPECT_GE(hot.w, ForceClickController::kMinSize);
  EXPECT_GT(hot.w, aim.w);
  EXPECT_TRUE(guide->focusedRectTop->activeSelf());
  EXPECT_FALSE(guide->focusedRectLeft->activeSelf());
  for (Vec2 p : {scene.CenterOf(other), Vec2{hot.x - 5, hot.Center().y}, Vec2{hot.Center().x, hot.y + hot.h + 5},
                 Vec2{20, 20}, Vec2{1060, 1900}}) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    scene.Tap(p);
    EXPECT_TRUE(guide->isShown());
  }
  EXPECT_EQ(clicks["other"], 0);
  // Enter takes the hot spot too, like a dialog's default button.
  scene.input().InjectKey(Key::Enter, true);
  scene.Frames(1);
  scene.input().InjectKey(Key::Enter, false);
  scene.Frames(1);
  EXPECT_FALSE(guide->isShown());
  EXPECT_TRUE(waiter->done);
}

TEST_F(FocusGuideTest, WithoutHideOnClickATapRunsTheCallbackOnceAndTheGuideStays) {
  int called = 0;
  guide->onFocusOnRectClicked = [&] { ++called; };
  Show(false, false);
  scene.Tap(HotSpot());
  scene.Tap(HotSpot());
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(guide->isShown());
  EXPECT_FALSE(waiter->done);
  guide->Hide();
  scene.Frames(1);
  EXPECT_TRUE(waiter->done);
  EXPECT_FALSE(guide->closedByTap());  // put away, not tapped
}

TEST_F(FocusGuideTest, NotAnimatedItIsWhollyVisibleAndTakesTheFirstTap) {
  Show(false);
  EXPECT_FALSE(guide->isAppearing);
  EXPECT_FLOAT_EQ(guide->canvasGroup->alpha(), 1);
  scene.Tap(HotSpot());
  EXPECT_FALSE(guide->isShown());
  EXPECT_TRUE(guide->closedByTap());
}

TEST_F(FocusGuideTest, TheHotSpotFollowsAMovingTargetAndStaysWhereAGoneTargetWas) {
  Show(false);
  scene.Frames(1);
  RectTransform& rt = RectTransform::Of(*target);
  for (Vec2 to : {Vec2{-150, 600}, Vec2{0, 0}, Vec2{300, -700}}) {
    rt.SetAnchoredPosition(to);
    scene.Frames(1);
    EXPECT_NEAR(HotSpot().x, scene.CenterOf(target).x, 1);
    EXPECT_NEAR(HotSpot().y, scene.CenterOf(target).y, 1);
  }
  const Vec2 last = HotSpot();
  scene.engine().Destroy(target);
  scene.Frames(3);
  EXPECT_EQ(guide->target(), nullptr);
  EXPECT_NEAR(HotSpot().x, last.x, 0.01f);
  EXPECT_NEAR(HotSpot().y, last.y, 0.01f);
  scene.Tap(HotSpot());
  EXPECT_TRUE(waiter->done);
}

TEST_F(FocusGuideTest, AWorldObjectIsFollowedByItsPosition) {
  GameObject* creature = scene.engine().CreateGameObject("creature");
  creature->transform().SetPosition({-2, -3, 0});
  waiter->StartRoutine(waiter->OnObject(guide, creature));
  scene.Frames(1);
  Camera* cam = Camera::main(scene.engine());
  for (Vec3 at : {Vec3{-2, -3, 0}, Vec3{1.5f, 4, 0}}) {
    creature->transform().SetPosition(at);
    scene.Frames(1);
    Vec3 expected = cam->WorldToScreenPoint(at);
    EXPECT_NEAR(HotSpot().x, expected.x, 1);
    EXPECT_NEAR(HotSpot().y, expected.y, 1);
  }
  EXPECT_NEAR(guide->hotSpotOnScreen().w, ForceClickController::kWorldTargetSize.x + 2 * ForceClickController::kPadding, 1);
  EXPECT_TRUE(guide->focusedRectLeft->activeSelf());
}

// A guide with no size to measure by (a minimised window) leaves its hot spot where it was,
// instead of filling it with numbers divided by zero.
TEST_F(FocusGuideTest, AGuideWithNoSizeIsNotMeasured) {
  Show(false);
  scene.Frames(1);
  const Vec2 before = RectTransform::Of(guide->clickableRect->gameObject()).anchoredPosition();
  // Inside the screen canvas, its rectangle is its own to give: none.
  guide->transform().SetParent(&screen->transform(), false);
  RectTransform& root = RectTransform::Of(guide->gameObject());
  root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  root.SetSizeDelta({0, 0});
  RectTransform::Of(*target).SetAnchoredPosition({-400, 500});
  scene.Frames(2);
  const Vec2 after = RectTransform::Of(guide->clickableRect->gameObject()).anchoredPosition();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
  EXPECT_EQ(after, before);
}

TEST_F(FocusGuideTest, ASceneThatStartsLoadingLiftsTheGuideAndTheMask) {
  Engine& e = scene.engine();
  auto* loader = e.CreateGameObject("SceneLoader")->AddComponent<SceneLoader>();
  scene.Frames(1);
  ASSERT_FALSE(SceneLoader::isLoading());
  GameObject* maskObj = e.CreateGameObject("InputMask");
  ASSERT_TRUE(e.Service<Layouts>().Build(BlockInteractionMaskController::kLayout, &maskObj->transform()));
  auto* mask = maskObj->AddComponent<BlockInteractionMaskController>();
  scene.Frames(1);
  EXPECT_EQ(BlockInteractionMaskController::instance(), mask);
  EXPECT_FALSE(mask->isShown());  // the first copy starts hidden
  // A second copy (the splash scene built again) removes itself.
  GameObject* copy = e.CreateGameObject("InputMask copy");
  copy->AddComponent<BlockInteractionMaskController>();
  scene.Frames(1);
  EXPECT_EQ(e.Find("InputMask copy"), nullptr);
  EXPECT_EQ(BlockInteractionMaskController::instance(), mask);

  mask->Show();
  scene.Tap(scene.CenterOf(other));
  EXPECT_EQ(clicks["other"], 0);  // swallowed
  Show(false);
  scene.Frames(1);
  loader->gameObject().SetActive(true);  // a load starts
  scene.Frames(2);
  EXPECT_FALSE(guide->isShown());
  EXPECT_FALSE(guide->closedByTap());
  EXPECT_TRUE(waiter->done);
  EXPECT_FALSE(mask->isShown());
  // Shown while that load still runs (a screen fading in), both stay until a later load.
  mask->Show();
  waiter->done = false;
  Show(false);
  scene.Frames(3);
  EXPECT_TRUE(guide->isShown());
  EXPECT_TRUE(mask->isShown());
  loader->gameObject().SetActive(false);
  scene.Frames(1);
  loader->gameObject().SetActive(true);
  scene.Frames(1);
  EXPECT_FALSE(guide->isShown());
  EXPECT_FALSE(mask->isShown());
  mask->Hide();
  scene.Tap(scene.CenterOf(other));
  EXPECT_EQ(clicks["other"], 1);
}

}  // namespace
}  // namespace fz
