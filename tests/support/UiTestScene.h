#pragma once
// An engine on a manual clock with the renderer, input and UI services, and helpers to make
// canvases and widgets and to tap or drag with injected pointer events, one frame per event.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace fz::test {

class UiTestScene {
 public:
  UiTestScene();
  ~UiTestScene();

  Engine& engine() { return engine_; }
  Input& input() { return engine_.Service<Input>(); }
  Renderer& renderer() { return engine_.Service<Renderer>(); }
  EventSystem& events() { return engine_.Service<EventSystem>(); }

  void Frames(int n = 1);
  // A root canvas object.
  GameObject* MakeCanvas(const std::string& name, Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceOverlay);
  // A widget centred at pos (canvas units from the parent's centre) of the given size.
  GameObject* MakeWidget(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size);
  // Down and up at a screen point, a frame each.
  void Tap(Vec2 screen);
  // Down at from, moves in steps to to, up there; a frame per event.
  void Drag(Vec2 from, Vec2 to, int steps = 5);
  // Screen centre of a widget (reference pixels).
  Vec2 CenterOf(GameObject* widget);

 private:
  ManualTimeSource clock_;
  Engine engine_;
};

}  // namespace fz::test
