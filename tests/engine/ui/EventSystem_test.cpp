// Pointer events through the event system: what is on top takes them, canvas groups block or
// pass them, drags cancel presses, and the over-UI test play input relies on.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Records the events it receives.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { log += "down "; }
  void OnPointerUp(const PointerEventData&) override { log += "up "; }
  void OnPointerClick(const PointerEventData&) override { log += "click "; }
  std::string log;
};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() { canvas_ = scene_.MakeCanvas("Canvas"); }
  // A button with an image, counting its clicks.
  Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, int* clicks) {
    GameObject* go = scene_.MakeWidget(name, parent, pos, size);
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  test::UiTestScene scene_;
  GameObject* canvas_;
};

TEST_F(EventSystemTest, AClickReachesTheTopmostTargetAndNotTheOneBelow) {
  int below = 0, above = 0;
  Button* b1 = MakeButton("below", canvas_, {0, 0}, {300, 300}, &below);
  MakeButton("above", canvas_, {0, 0}, {200, 200}, &above);  // later sibling: drawn on top
  scene_.Tap({540, 960});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  scene_.Tap({540 + 120, 960});  // only the big one is there
  EXPECT_EQ(below, 1);
  // A text child (not a raycast target) does not take the click from its button.
  auto* label = scene_.MakeWidget("label", &b1->gameObject(), {0, 0}, {300, 300})->AddComponent<Text>("Hi");
  scene_.Tap({540 + 120, 960});
  EXPECT_EQ(below, 2);
  label->SetRaycastTarget(true);  // now the label is hit, and the click bubbles up to the button
  scene_.Tap({540 + 120, 960});
  EXPECT_EQ(below, 3);
}

// Enter presses the default button of the dialog on top; one covered by another dialog, or
// one that takes no input, stays still. Space is the same for its own button.
TEST_F(EventSystemTest, AKeyPressesItsButtonOnlyWhenThatButtonIsOnTop) {
  int under = 0, top = 0, grab = 0, dead = 0;
  Button* covered = MakeButton("covered", canvas_, {0, -300}, {300, 120}, &under);
  covered->key = Key::Enter;
  Button* idle = MakeButton("idle", canvas_, {0, 600}, {300, 120}, &dead);
  idle->key = Key::Enter;
  idle->SetInteractable(false);
  Button* space = MakeButton("grab", canvas_, {0, -800}, {300, 120}, &grab);
  space->key = Key::Space;
  GameObject* dialog = scene_.MakeWidget("dialog", canvas_, {0, -200}, {800, 600});
  dialog->AddComponent<Image>();  // covers the first button
  Button* ok = MakeButton("ok", dialog, {0, 0}, {300, 120}, &top);
  ok->key = Key::Enter;

  auto press = [&](Key k) {
    scene_.input().InjectKey(k, true);
    scene_.Frames(1);
    scene_.input().InjectKey(k, false);
    scene_.Frames(1);
  };
  press(Key::Enter);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(under, 0) << "covered by the dialog";
  EXPECT_EQ(dead, 0) << "takes no input";
  EXPECT_EQ(grab, 0) << "another key's button";
  dialog->SetActive(false);
  press(Key::Enter);
  EXPECT_EQ(under, 1) << "on top once the dialog is gone";
  EXPECT_EQ(top, 1);
  press(Key::Space);
  EXPECT_EQ(grab, 1);
  EXPECT_EQ(under, 1);
}

// A key press is a whole tap: the button's press handlers (its sound, its pressed look) run
// before the click, and the button is left unpressed.
TEST_F(EventSystemTest, AKeyPressRunsTheButtonsPressHandlersBeforeItsClick) {
  int clicks = 0;
  Button* ok = MakeButton("ok", canvas_, {0, 0}, {300, 120}, &clicks);
  ok->key = Key::Enter;
  auto* rec = ok->gameObject().AddComponent<Recorder>();
  ok->onClick.AddListener([rec] { rec->log += "onClick "; });
  scene_.input().InjectKey(Key::Enter, true);
  scene_.Frames(1);
  scene_.input().InjectKey(Key::Enter, false);
  scene_.Frames(1);
  EXPECT_EQ(rec->log, "down up onClick ");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ok->isPressed());
}

TEST_F(EventSystemTest, AnInvisibleImageStillSwallowsThePointer) {
  int clicks = 0;
  MakeButton("under", canvas_, {0, 0}, {300, 300}, &clicks);
  GameObject* mask = scene_.MakeWidget("TransparentMask", canvas_, {0, 0}, {1080, 1920});
  mask->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  scene_.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(scene_.events().IsPointerOverGameObject({10, 10}));
  mask->SetActive(false);
  scene_.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonOnAWorldCanvasIsHitWhereTheCameraShowsIt) {
  GameObject* cam = scene_.engine().CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({1, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* world = scene_.MakeCanvas("OverCreature", Canvas::RenderMode::WorldSpace);
  world->transform().SetPosition({2, -3, 0});
  world->transform().SetLocalScale({0.01f, 0.01f, 1});
  int clicks = 0;
  MakeButton("btnInfo", world, {0, 0}, {100, 100}, &clicks);  // one world unit square
  Vec2 at = cam->GetComponent<Camera>()->view().WorldToScreen({2.4f, -3.4f});
  scene_.Tap(at);
  EXPECT_EQ(clicks, 1);
  scene_.Tap(cam->GetComponent<Camera>()->view().WorldToScreen({2.6f, -3}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ANonInteractableGroupBlocksClicksButStillDraws) {
  int clicks = 0, under = 0;
  MakeButton("under", canvas_, {0, 0}, {400, 400}, &under);
  GameObject* group = scene_.MakeWidget("group", canvas_, {0, 0}, {300, 300});
  auto* g = group->AddComponent<CanvasGroup>();
  g->SetInteractable(false);
  MakeButton("button", group, {0, 0}, {200, 200}, &clicks);
  scene_.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(under, 0);  // the group's button still catches the pointer
  DrawList list;
  scene_.renderer().BuildFrame(list);
  EXPECT_EQ(list.items().size(), 2u);

  g->SetInteractable(true);
  scene_.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  // Not blocking raycasts lets the pointer through to what lies below.
  g->SetBlocksRaycasts(false);
  scene_.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, OverUiIsTrueOverAButtonAndFalseOverEmptyWorldSpace) {
  int clicks = 0;
  MakeButton("grab", canvas_, {0, -700}, {360, 200}, &clicks);
  scene_.MakeWidget("floating text", canvas_, {0, 0}, {600, 100})->AddComponent<Text>("+5");
  struct Case {
    Vec2 at;
    bool over;
  } cases[] = {{{540, 1660}, true}, {{540, 900}, false}, {{540, 960}, false}, {{100, 100}, false}};
  for (auto& c : cases) {
    scene_.input().InjectPointerDown(c.at);
    scene_.Frames();
    EXPECT_EQ(scene_.events().IsPointerOverGameObject(), c.over) << c.at.x << "," << c.at.y;
    scene_.input().InjectPointerUp(c.at);
    scene_.Frames();
  }
}

TEST_F(EventSystemTest, PressReleaseAndClickGoToTheObjectThatTookThePress) {
  auto* a = scene_.MakeWidget("a", canvas_, {-200, 0}, {200, 200});
  a->AddComponent<Image>();
  auto* ra = a->AddComponent<Recorder>();
  auto* b = scene_.MakeWidget("b", canvas_, {200, 0}, {200, 200});
  b->AddComponent<Image>();
  auto* rb = b->AddComponent<Recorder>();
  scene_.Tap({340, 960});
  EXPECT_EQ(ra->log, "down up click ");
  // Released over another object: up to the pressed one, no click anywhere.
  ra->log.clear();
  scene_.Drag({340, 960}, {740, 960});
  EXPECT_EQ(ra->log, "down up ");
  EXPECT_EQ(rb->log, "");
}

TEST_F(EventSystemTest, ADragTakenByAScrollViewCancelsTheButtonPressInIt) {
  GameObject* view = scene_.MakeWidget("view", canvas_, {0, 0}, {400, 400});
  view->AddComponent<Image>();
  GameObject* content = scene_.MakeWidget("content", view, {0, 0}, {400, 1000});
  auto* sv = view->AddComponent<ScrollView>();
  sv->SetContent(&RectTransform::Of(*content));
  int clicks = 0;
  Button* b = MakeButton("cell", content, {0, 0}, {300, 100}, &clicks);
  scene_.Drag({540, 960}, {540, 900});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->isPressed());
  scene_.Tap(scene_.CenterOf(&b->gameObject()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AnOverlayCanvasIsAboveACameraCanvasWhateverTheirOrder) {
  GameObject* hud = scene_.MakeCanvas("Hud", Canvas::RenderMode::ScreenSpaceCamera);
  hud->GetComponent<Canvas>()->SetSortingOrder(100);
  int overlay = 0, camera = 0;
  MakeButton("onCamera", hud, {0, 0}, {300, 300}, &camera);
  MakeButton("onOverlay", canvas_, {0, 0}, {300, 300}, &overlay);
  scene_.Tap({540, 960});
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(camera, 0);
  // A camera canvas lies over the camera's view in world units.
  Vec3 p = hud->transform().position();
  EXPECT_NEAR(hud->transform().localScale().x, 20.48f / 1920, 1e-6f);
  EXPECT_NEAR(p.x, 0, 1e-6f);
}

}  // namespace
}  // namespace fz
