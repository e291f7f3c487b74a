#pragma once
// Press and hold on a widget: the press clicks at once, and while the pointer stays down
// one more click comes every REPEAT_SECONDS. With clickOnRelease the frame of the release
// counts too (a bag cell). The only way a stone moves: one tap is one stone.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class PressAndHold : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static constexpr float REPEAT_SECONDS = 0.2f;

  std::function<void()> onClick;
  bool clickOnRelease = false;

  bool held() const { return held_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void Update() override;
  void OnDisable() override { held_ = false; }

 private:
  void Tick(float dt);

  bool held_ = false;
  float elapsed_ = 0;
};

}  // namespace fz
