/*
 * Builds canvases and widgets in an engine stepped by hand, a sixtieth of a second per frame, and
 * plays pointer gestures into its Input service. CenterOf gives a point that Tap and Drag accept.
 */
#include "support/UiTestScene.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fz::test {

// engine_ uses clock_, which is declared before it and so outlives it.
UiTestScene::UiTestScene() : engine_(clock_) {
  // Input first, so the event system reads this frame's pointer.
  engine_.Service<Input>();
  engine_.Service<Renderer>();
  engine_.Service<EventSystem>();
}

UiTestScene::~UiTestScene() = default;

void UiTestScene::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60);
}

GameObject* UiTestScene::MakeCanvas(const std::string& name, Canvas::RenderMode mode) {
  GameObject* go = engine_.CreateGameObject(name);
  go->AddComponent<Canvas>()->SetRenderMode(mode);
  go->GetComponent<Canvas>()->DriveRoot();
  return go;
}

GameObject* UiTestScene::MakeWidget(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = engine_.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  RectTransform& rt = RectTransform::Of(*go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}

void UiTestScene::Tap(Vec2 p) {
  input().InjectPointerDown(p);
  // This frame lets the press be processed before the release is injected.
  Frames();
  input().InjectPointerUp(p);
  Frames();
}

void UiTestScene::Drag(Vec2 from, Vec2 to, int steps) {
  input().InjectPointerDown(from);
  Frames();
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 to steps makes the last move land on the target: 0 to 100 in 5 steps visits
    // 20, 40, 60, 80 and 100.
    input().InjectPointerMove(math::Lerp(from, to, static_cast<float>(i) / steps));
    Frames();
  }
  input().InjectPointerUp(to);
  Frames();
}

Vec2 UiTestScene::CenterOf(GameObject* widget) { return UiSystem::ScreenBounds(RectTransform::Of(*widget)).Center(); }

}  // namespace fz::test
