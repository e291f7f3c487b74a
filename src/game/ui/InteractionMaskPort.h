#pragma once
// The blocking mask of whichever screen is open: while it is up, nothing under the popups
// takes a touch. The play screen's manager implements it; the default has no mask.
namespace fz {

class InteractionMaskPort {
 public:
  virtual ~InteractionMaskPort() = default;
  virtual void ShowBlockInteractionMask() {}
  virtual void HideBlockInteractionMask() {}
  // The mask is up (for any reason: a popup's or the screen's own reward flights).
  virtual bool isMaskShown() const { return false; }
};

}  // namespace fz
