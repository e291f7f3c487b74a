#pragma once
// The HUD of whichever screen is open, as the creature code, the grab payout, the shops and
// the characters reach it. The
// play screen's HUD (PlayScreenMainUIController) implements it; the default shows nothing.
namespace fz {

class HudPort {
 public:
  virtual ~HudPort() = default;
  // The HUD's and the battle panel's input groups.
  virtual void SetInteractable(bool /*interactable*/) {}
  // The gold, diamond and stone counters (animated: counting up).
  virtual void RefreshTopBar(bool /*animated*/) {}
  // The side menu's buttons and badges.
  virtual void RefreshButtons() {}
  virtual void RefreshAnimOfResetMachine() {}
  virtual void RefreshBagStoneIndicator() {}
  // The equipped character's figure on the screen (the play screen: the rider on the claw).
  virtual void RefreshEquipedCharacter() {}
};

}  // namespace fz
