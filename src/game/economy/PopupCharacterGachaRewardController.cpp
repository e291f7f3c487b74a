/*
 * Presents one won character and offers two ways out, close and equip. Show puts OnCloseClicked on
 * the back key, and both ways out take it off again before hiding. The equip action comes from
 * outside through onEquipClicked and is used up by the first tap.
 */
#include "game/economy/PopupCharacterGachaRewardController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CatalogSound.h"
#include "game/ui/RewardText.h"

namespace fz {

void PopupCharacterGachaRewardController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(imgIcon, "imgIcon");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(btnEquip, "btnEquip");
  b.Bind(btnClose, "btnClose");
}

void PopupCharacterGachaRewardController::Awake() {
  PopupBaseController::Awake();
  Handle<PopupCharacterGachaRewardController> self(this);
  btnEquip->onClick.AddListener([self] {
    if (self) self->OnEquipClicked();
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

// The last argument is accepted but has no effect here. The gacha tab passes a quantity of 0,
// which goes on to the description text as it is.
void PopupCharacterGachaRewardController::Show(int quantity, const std::string& icon, const std::string& name,
                                               bool /*showDoubleReward*/) {
  RegisterBackKey(&PopupCharacterGachaRewardController::OnCloseClicked);
  PopupBaseController::Show(true);
  CatalogSound::Play(engine(), &SoundCollection::fuzzletEvolveSuccess);
  txtDescription->SetText(RewardText::Description(quantity, name));
  imgIcon->SetSprite(icon);
}

void PopupCharacterGachaRewardController::OnCloseClicked() {
  RemoveBackKey(&PopupCharacterGachaRewardController::OnCloseClicked);
  Hide();
}

void PopupCharacterGachaRewardController::OnEquipClicked() {
  RemoveBackKey(&PopupCharacterGachaRewardController::OnCloseClicked);
  // The callback is taken out of the member before it runs, so a second tap while the popup is
  // hiding equips nothing again, and a new callback set during the call is not wiped.
  if (auto equip = std::exchange(onEquipClicked, nullptr)) equip();
  Hide();
}

}  // namespace fz
