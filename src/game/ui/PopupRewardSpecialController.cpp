/*
 * Fills one shared popup with a reward's picture and words and opens it. The item and stone
 * overloads look up their icon and name through RewardText and pass them to the string overload,
 * which does all the widget work. The buttons and the back key end in the same close handler.
 * Awake must have wired the popup before it is shown.
 */
#include "game/ui/PopupRewardSpecialController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/ui/RewardText.h"

namespace fz {

void PopupRewardSpecialController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgIcon, "imgIcon");
  b.Bind(txtTitle, "txtTitle");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(txtOkay, "txtOkay");
}

void PopupRewardSpecialController::Awake() {
  // A later copy stops here, before it gets an animator or any listeners; the kept one has just
  // been made inactive by Register.
  if (!Register(this)) return;
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  WidgetBinder extra(gameObject(), "PopupRewardSpecialController");
  // Both buttons are optional, so a layout may carry either one or both.
  for (const char* name : {"btnOkay", "btnClose"}) {
    Button* b = nullptr;
    if (extra.BindOptional(b, name)) b->onClick.AddListener([this] { OnCloseClicked(); });
  }
}

void PopupRewardSpecialController::Show(int quantity, const std::string& icon, const std::string& name,
                                        const std::string& title, const std::string& btnOkayText) {
  FinishRunningHide();
  PopupBaseController::Show(true);
  // The same member pointer is given to RemoveBackKey in OnCloseClicked, which pairs the two
  // calls.
  RegisterBackKey(&PopupRewardSpecialController::OnCloseClicked);
  txtOkay->SetText(btnOkayText);
  txtTitle->SetText(title);
  txtDescription->SetText(RewardText::Description(quantity, name));
  imgIcon->SetSprite(icon);
}

void PopupRewardSpecialController::Show(int quantity, ItemType itemType) {
  RewardText::Look look = RewardText::Of(itemType);
  Show(quantity, look.icon, look.name, RewardText::kTitle, RewardText::kOkay);
}

void PopupRewardSpecialController::Show(int quantity, StoneType stoneType) {
  RewardText::Look look = RewardText::Of(stoneType);
  Show(quantity, look.icon, look.name, RewardText::kTitle, RewardText::kOkay);
}

void PopupRewardSpecialController::OnCloseClicked() {
  RemoveBackKey(&PopupRewardSpecialController::OnCloseClicked);
  Hide();
}

}  // namespace fz
