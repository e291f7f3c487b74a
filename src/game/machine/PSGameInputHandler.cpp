/*
 * Polls for a press once per call of ProcessWinInput and turns it into two independent effects: a
 * MoveClaw message on the bus, and a reaction of each collider under the pointer through
 * DetectModel. The bus handlers run between those calls and just set flags or renew the payload.
 * doActivateHatchTap, taken from the StartClawDrag payload, silences the message but leaves the
 * collider reactions working. Init must run first, since it makes the subscriptions that feed
 * those flags.
 */
#include "game/machine/PSGameInputHandler.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/MessageBus.h"
#include "game/data/CharacterInfos.h"
#include "game/data/GameCatalog.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/MachinePlayerData.h"
#include "game/machine/PlayPointer.h"

namespace fz {

// One message object serves each tap; the code swaps its payload instead of allocating a new
// message.
PSGameInputHandler::PSGameInputHandler()
    : dmsgMovingClaw(std::make_shared<DataMessage<InputInfo>>(MessageType::MoveClaw, InputInfo{})) {}

PSGameInputHandler::~PSGameInputHandler() = default;

void PSGameInputHandler::Init(float divideAngle, float validSwippingDistance) {
  divideAngle_ = divideAngle;
  validSwippingDistance_ = validSwippingDistance;
  Reset();
  Register();
}

void PSGameInputHandler::Reset() { dmsgMovingClaw->SetPayloadData(InputInfo{}); }

void PSGameInputHandler::Register() {
  // A second call finds the list filled and returns, so no handler is subscribed twice and run
  // twice per message.
  if (!subscriptions_.empty()) return;
  using H = PSGameInputHandler;
  subscriptions_.Add(MessageType::StartClawDrag, MessageHandler::Of<&H::onClawDragStarted>(this));
  subscriptions_.Add(MessageType::OnceTurnReset, MessageHandler::Of<&H::onMsgTurnReseted>(this));
  subscriptions_.Add(MessageType::StartResetTimer, MessageHandler::Of<&H::onResetTimerStarted>(this));
  subscriptions_.Add(MessageType::CompleteResetTimer, MessageHandler::Of<&H::onResetTimerCompleted>(this));
}

void PSGameInputHandler::Unregister() { subscriptions_.Clear(); }

void PSGameInputHandler::OnDestroy() { Unregister(); }

void PSGameInputHandler::ProcessWinInput(float) {
  Input& input = engine().Service<Input>();
  if (!input.GetPointerDown() || PlayPointer::IsOverUI(engine())) return;
  if (!doActivateHatchTap) {
    // The payload is copied, edited and put back, so fields of InputInfo not named here keep their
    // values.
    InputInfo info = dmsgMovingClaw->PayloadData();
    info.orient = Orientation::None;
    info.distance = 0;
    info.direction = {};
    dmsgMovingClaw->SetPayloadData(info);
    MessageBus::Dispatch(dmsgMovingClaw);
  }
  // An orthographic camera looks straight down the depth axis: its ray through the
  // pointer meets exactly the colliders covering the pointer's world point.
  Vec2 point = PlayPointer::WorldPosition(engine());
  for (Collider2D* hit : PhysicsWorld::Of(gameObject()).OverlapPointAll(point)) DetectModel(hit, point);
}

void PSGameInputHandler::DetectModel(Collider2D* hit, Vec2 point) {
  if (!hit) return;
  if (hit->CompareTag(kPrizeTag)) {
    // The push runs from the tap to the prize's centre with length one: a centre at (3, 4) tapped
    // at (0, 0) gives (0.6, 0.8), so the force doesn't grow with distance.
    Vec2 d = (hit->transform().position().xy() - point).Normalized();
    if (Rigidbody2D* body = hit->attachedRigidbody()) body->AddForce(d * config.forceAddedWhenTapOnItem);
    if (auto* model = hit->gameObject().GetComponentInParent<ClampedModel>()) model->ChangeToStateTaped();
    if (onHideMenu) onHideMenu();
  } else if (hit->CompareTag(kClawTag)) {
    int id = MachinePlayerData::EquippedCharacterId();
    const CharacterInfo* character = MachineCatalog::catalog().characterInfos.Find(id);
    if (character && character->id == CharacterInfos::CAT_ID)
      engine().Service<SoundManager>().Play(MachineCatalog::sounds().characterCatTap);
  }
}

void PSGameInputHandler::onClawDragStarted(IMessage& msg) {
  if (msg.MsgType() != MessageType::StartClawDrag) return;
  // A message without a bool payload leaves the flag as it was.
  if (auto* m = DataMessage<bool>::From(msg)) doActivateHatchTap = m->PayloadData();
}

void PSGameInputHandler::onMsgTurnReseted(IMessage& msg) {
  if (msg.MsgType() == MessageType::OnceTurnReset) Reset();
}

void PSGameInputHandler::onResetTimerStarted(IMessage& msg) {
  if (msg.MsgType() == MessageType::StartResetTimer) allowRemainTimeDecreasing = true;
}

void PSGameInputHandler::onResetTimerCompleted(IMessage& msg) {
  if (msg.MsgType() == MessageType::CompleteResetTimer) allowRemainTimeDecreasing = false;
}

}  // namespace fz
