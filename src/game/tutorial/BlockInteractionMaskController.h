#pragma once
// The input-swallowing mask: while it is shown nothing under it takes a touch. Long-lived,
// like the shared popups: the first copy is kept across scene loads and starts hidden, a
// later copy removes itself. A scene that starts loading lifts it, so it never stays over
// the next screen. Built from the layout "input_mask" by the splash scene's object creator.
#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"

namespace fz {

class BlockInteractionMaskController : public Component,
                                       public PersistentSingleton<BlockInteractionMaskController> {
 public:
  static constexpr const char* kLayout = "input_mask";

  static BlockInteractionMaskController* instance() { return registered(); }

  void Show();
  void Hide();
  bool isShown() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool loadingWhenShown_ = false;
};

}  // namespace fz
