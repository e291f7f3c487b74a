#include "game/machine/MachineGrabButton.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/Message.h"
#include "game/core/MessageBus.h"

namespace fz {

void MachineGrabButton::BindWidgets(WidgetBinder& binder) {
  binder.Bind(btnGrab, "btnGrab");
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
}

void MachineGrabButton::Awake() {
  if (btnGrab) btnGrab->onClick.AddListener([this] { OnGrabClick(); });
}

void MachineGrabButton::SetInteractable(bool on) {
  if (canvasGroup) canvasGroup->SetInteractable(on);
}

void MachineGrabButton::OnGrabClick() {
  // A new message each time: the button is the one sender that does not reuse its object.
  MessageBus::Dispatch(std::make_shared<Message>(MessageType::AnchorClaw));
  SetInteractable(false);
}

}  // namespace fz
