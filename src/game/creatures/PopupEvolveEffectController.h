#pragma once
// The evolution effect (layout popup_evolve_effect, clip assets/anim/evolve_effect.json):
// the stones and coins fly into the old form, which turns white and bursts into the new one.
// The clip's events start and stop the evolving sound (OnBeginChange, OnEndChange) and end
// it (OnFinished); should that end never come, it ends on its own a second after the clip's
// length, so the screen is never left locked. The back key waits for the end.
#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/StoneType.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Animator;
class Image;
class PopupEvolveEffectCoinController;
class PopupEvolveEffectStoneController;
class Text;
struct FuzzletInfo;

class PopupEvolveEffectController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_evolve_effect";
  static constexpr const char* kMachine = "evolve_effect";
  static constexpr const char* kPowerupMachine = "evolve_powerup";
  static constexpr const char* kClip = "Show";
  static constexpr float SOUND_LOOP_SECONDS = 0.2f;
  static constexpr float END_GRACE_SECONDS = 1;

  PopupEvolveEffectStoneController* effectStoneController = nullptr;
  PopupEvolveEffectCoinController* effectCoinController = nullptr;
  Handle<Animator> iconFuzzletAnim;
  Image* imgBefore = nullptr;
  Image* imgBefore1 = nullptr;
  Image* imgBeforeWhite = nullptr;
  Image* imgAfter = nullptr;
  Image* imgAfterWhite = nullptr;
  Text* txtDescription = nullptr;
  bool isAnimationFinished = false;
  float clipLength = 0;  // seconds of the clip

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Update() override;

  void Show(const FuzzletInfo& before, const FuzzletInfo& after, const std::array<StoneType, 3>& stoneTypes);
  using PopupBaseController::Show;
  void OnBeginChange();
  void OnEndChange();
  void OnFinished();
  void OnCloseClicked();  // the back key: only once the clip has ended

  bool isChanging() const { return changing_; }
  int powerups() const { return powerups_; }

 private:
  void Close();

  bool changing_ = false;
  float soundClock_ = 0;
  int powerups_ = 0;
};

}  // namespace fz
