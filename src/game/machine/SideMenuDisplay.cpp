/*
 * Keeps a menu's widgets in step with three things: which features have an opener, whether the
 * menu is unfolded, and the computed badges. Buttons are bound first, since listening skips
 * indices without a button; openers may be set later, and each change updates its button at once.
 * ShowSideMenu must run again after isButtonsShowed or the badge data changes, because nothing
 * here watches them.
 */
#include "game/machine/SideMenuDisplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/HudPort.h"

namespace fz {

void SideMenuDisplay::BindSideMenu(WidgetBinder& b) {
  b.Bind(btnShowMenu, "btnShowMenu");
  b.Bind(btnHideMenu, "btnHideMenu");
  b.Bind(btnShowMenuNoti, "btnShowMenuNoti");
  b.Bind(btnFreeSpin, "btnFreeSpin");
  b.Bind(btnMissionAvalable, "btnMissionAvalable");
  b.Bind(btnHasNewCharacter, "btnHasNewCharacter");
  b.Bind(btnSpinNoti, "btnSpinNoti");
  b.Bind(btnMissionNoti, "btnMissionNoti");
  b.Bind(btnCharacterNoti, "btnCharacterNoti");
  b.Bind(btnGalleryNoti, "btnGalleryNoti");
  GameObject* group = nullptr;
  // Children are appended, so binding a second time would list them twice.
  if (b.Bind(group, "hiddenButtons"))
    for (Transform* child : group->transform().children()) hiddenButtons.push_back(&child->gameObject());
}

void SideMenuDisplay::BindFeatureButton(WidgetBinder& b, size_t i, const char* name) { b.Bind(buttons_[i], name); }

void SideMenuDisplay::ListenToFeatureButtons(const std::function<void(size_t)>& onPress) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i]) continue;
    // The lambda copies onPress and i, as both are gone by the time a press arrives.
    buttons_[i]->onClick.AddListener([onPress, i] { onPress(i); });
    ShowIf(&buttons_[i]->gameObject(), WiredAt(i));
  }
}

bool SideMenuDisplay::IsFoldable(const Button* button) const {
  // Foldable means being listed in hiddenButtons, so the group has to be bound before this gives a
  // useful answer.
  return button && std::find(hiddenButtons.begin(), hiddenButtons.end(), &button->gameObject()) != hiddenButtons.end();
}

bool SideMenuDisplay::ShowsAt(size_t i) const {
  return buttons_[i] && WiredAt(i) && (!IsFoldable(buttons_[i]) || isButtonsShowed);
}

void SideMenuDisplay::SetOpenerAt(size_t i, PopupOpener open) {
  openers_[i] = std::move(open);
  // An empty opener unwires the feature and hides its button.
  if (buttons_[i]) ShowIf(&buttons_[i]->gameObject(), ShowsAt(i));
}

void SideMenuDisplay::OpenFeature(size_t i, OnClose onClose, std::function<HudPort*()> hud) {
  const PopupOpener& open = openers_[i];
  if (!open) return;
  Callback onClosed;
  if (onClose == OnClose::StoneBadge) {
    // The display is looked up when the popup closes, not when it opens, since it may be gone by
    // then; a null result skips the refresh.
    onClosed = [hud] { if (HudPort* h = hud()) h->RefreshBagStoneIndicator(); };
  } else if (onClose == OnClose::Badges) {
    onClosed = [hud] { if (HudPort* h = hud()) h->RefreshButtons(); };
  }
  open(std::move(onClosed));
}

void SideMenuDisplay::ShowSideMenu(SideMenuBadges::Input in) {
  // Overwrites whatever the caller put there, so badges and buttons agree on one fold state.
  in.unfolded = isButtonsShowed;
  const SideMenuBadges out = SideMenuBadges::Compute(in);
  ShowIf(btnFreeSpin, out.freeSpin);
  ShowIf(btnShowMenuNoti, out.showMenuNoti);
  ShowIf(btnHasNewCharacter, out.hasNewCharacter);
  ShowIf(btnMissionAvalable, out.missionAvailable);
  ShowIf(btnSpinNoti, out.spinNoti);
  ShowIf(btnCharacterNoti, out.characterNoti);
  ShowIf(btnMissionNoti, out.missionNoti);
  ShowIf(btnGalleryNoti, out.galleryNoti);
  ShowIf(btnShowMenu ? &btnShowMenu->gameObject() : nullptr, !isButtonsShowed);
  ShowIf(btnHideMenu ? &btnHideMenu->gameObject() : nullptr, isButtonsShowed);
  for (GameObject* b : hiddenButtons) {
    // A hidden widget that matches no feature button counts as wired and follows the fold state
    // alone.
    bool wired = true;
    for (size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i] && &buttons_[i]->gameObject() == b) wired = WiredAt(i);
    ShowIf(b, isButtonsShowed && wired);
  }
}

void SideMenuDisplay::ShowIf(GameObject* obj, bool shown) {
  // Accepts null for widgets that were not bound, and calls SetActive only on a real change, so
  // repeated refreshes do not touch widgets already in the right state.
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

}  // namespace fz
