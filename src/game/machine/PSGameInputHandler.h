#pragma once
// The play screen's taps on the machine. The claw follows the drag by itself; what is left
// here is the tap: a press on the machine (not on a UI element) posts MoveClaw, which stops
// any leftover claw motion, pushes every prize under the finger away from it (a force, not
// an impulse) and shows its tapped state, and a tap on the claw makes the cat answer when
// the cat rides it. After a grab that rose with an egg, taps post nothing until a grab
// rises without one.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/BusSubscriptions.h"
#include "game/core/DataMessage.h"
#include "game/core/IMessage.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/machine/InputInfo.h"

namespace fz {

class Collider2D;

class PSGameInputHandler : public Component {
 public:
  static constexpr const char* kPrizeTag = "Egg";
  static constexpr const char* kClawTag = "Claw";

  PSGameInputHandler();
  ~PSGameInputHandler() override;

  std::shared_ptr<DataMessage<InputInfo>> dmsgMovingClaw;
  CMPlayScreenConfiguration config;
  bool doActivateHatchTap = false;
  bool allowRemainTimeDecreasing = false;
  // The HUD's pop-out menu hides when a prize is tapped; unset, nothing happens.
  std::function<void()> onHideMenu;

  // Once per play screen: a fresh payload and the subscriptions.
  void Init(float divideAngle = 45.0f, float validSwippingDistance = 0.0f);
  // A fresh payload object.
  void Reset();
  void Register();
  void SetConfig(const CMPlayScreenConfiguration& c) { config = c; }
  // The frame's tap, if the pointer went down on the machine.
  void ProcessWinInput(float dt);
  void ProcessInput(float dt) { ProcessWinInput(dt); }
  // The effect of one collider under a tap at the world point.
  void DetectModel(Collider2D* hit, Vec2 point);

  void onClawDragStarted(IMessage& msg);
  void onMsgTurnReseted(IMessage& msg);
  void onResetTimerStarted(IMessage& msg);
  void onResetTimerCompleted(IMessage& msg);

  void OnDestroy() override;

 private:
  void Unregister();
  BusSubscriptions subscriptions_;
  float divideAngle_ = 45;
  float validSwippingDistance_ = 0;
};

}  // namespace fz
