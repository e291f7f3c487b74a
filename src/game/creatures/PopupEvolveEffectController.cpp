/*
 * Plays the evolution scene from start to end and then closes itself. Show resets the state,
 * starts the clip and launches the stone and coin effects, whose arrivals pulse the creature icon.
 * Events in the clip switch the looping sound on and off, with Update keeping it going in between.
 * The clip's last event and a fallback timer both end in OnFinished, where isAnimationFinished
 * lets only the first one close the popup.
 */
#include "game/creatures/PopupEvolveEffectController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/AnimatorAlpha.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupEvolveEffectCoinController.h"
#include "game/creatures/PopupEvolveEffectStoneController.h"
#include "game/data/FuzzletInfo.h"

namespace fz {

// Has to run before Awake, which reads the clip length from the animator made here and attaches
// its event handlers to it.
void PopupEvolveEffectController::BindWidgets(WidgetBinder& b) {
  // The clip on the popup itself first: the picture gets an animator of its own below.
  if (!animator) {
    animator = gameObject().AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kMachine));
    animator->SetAlphaWriter(&AnimatorAlpha::Write);
  }
  b.Bind(imgBefore, "imgBefore");
  b.Bind(imgBefore1, "imgBefore1");
  b.Bind(imgBeforeWhite, "imgBeforeWhite");
  b.Bind(imgAfter, "imgAfter");
  b.Bind(imgAfterWhite, "imgAfterWhite");
  b.Bind(txtDescription, "txtDescription");
  effectStoneController = NestedController::Attach<PopupEvolveEffectStoneController>(b, "effectStoneController");
  effectCoinController = NestedController::Attach<PopupEvolveEffectCoinController>(b, "effectCoinController");
  GameObject* icon = nullptr;
  if (b.Bind(icon, "iconFuzzletAnim")) {
    iconFuzzletAnim = icon->GetComponent<Animator>();
    if (!iconFuzzletAnim) {
      iconFuzzletAnim = icon->AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kPowerupMachine));
      iconFuzzletAnim->SetAlphaWriter(&AnimatorAlpha::Write);
    }
  }
}

void PopupEvolveEffectController::Awake() {
  PopupBaseController::Awake();
  // If no state bears the clip's name, clipLength stays 0 and the fallback timer in Show fires
  // after the grace second alone.
  if (animator && animator->controller())
    for (const auto& s : animator->controller()->states())
      if (s.name == kClip) clipLength = s.length;
  Handle<PopupEvolveEffectController> self(this);
  auto on = [this, self](const char* name, void (PopupEvolveEffectController::*fn)()) {
    if (animator)
      animator->SetEventHandler(name, [self, fn] {
        if (self) (self.get()->*fn)();
      });
  };
  on("OnBeginChange", &PopupEvolveEffectController::OnBeginChange);
  on("OnEndChange", &PopupEvolveEffectController::OnEndChange);
  on("OnFinished", &PopupEvolveEffectController::OnFinished);
  gameObject().SetActive(false);
}

void PopupEvolveEffectController::Show(const FuzzletInfo& before, const FuzzletInfo& after,
                                       const std::array<StoneType, 3>& stoneTypes) {
  RegisterBackKey(&PopupEvolveEffectController::OnCloseClicked);
  isAnimationFinished = false;
  changing_ = false;
  powerups_ = 0;
  // Drops the callback of an earlier showing, so a caller has to set onClosed after Show, not
  // before.
  onClosed = nullptr;
  PopupBaseController::Show(true);
  if (animator) animator->Play(kClip);
  txtDescription->SetText(before.fuzzletNane + " is evolving!");
  for (Image* img : {imgBefore, imgBefore1}) img->SetSprite(before.icon);
  imgBeforeWhite->SetSprite(before.icon + "_white");
  imgAfter->SetSprite(after.icon);
  imgAfterWhite->SetSprite(after.icon + "_white");

  Handle<PopupEvolveEffectController> self(this);
  // Shared by both effects and run once per arrival: three known stones with 5 copies each plus 80
  // coins give 95 calls.
  auto powerup = [self] {
    if (!self) return;
    ++self->powerups_;
    if (self->iconFuzzletAnim) self->iconFuzzletAnim->SetTrigger("Powerup");
  };
  effectStoneController->PlayAnimation(stoneTypes, powerup);
  effectCoinController->PlayAnimation(powerup);
  // The timer remembers which showing it belongs to. If the popup closes and opens again before it
  // fires, the serial differs and the stale timer can't end the new showing.
  uint64_t serial = showSerial();
  engine()
      .Service<TweenManager>()
      .DelayedCall(clipLength + END_GRACE_SECONDS,
                   [self, serial] {
                     if (self && self->showSerial() == serial && self->isOpen() && !self->isAnimationFinished)
                       self->OnFinished();
                   })
      .SetTarget(*this);
}

void PopupEvolveEffectController::Update() {
  if (!changing_) return;
  soundClock_ += engine().time().deltaTime();
  if (soundClock_ < SOUND_LOOP_SECONDS) return;
  // The remainder is dropped, so a long frame gives one sound instead of a burst: with 0.15 s
  // frames it plays every 0.30 s.
  soundClock_ = 0;
  CatalogSound::Play(engine(), &SoundCollection::fuzzletEvolve);
}

void PopupEvolveEffectController::OnBeginChange() {
  changing_ = true;
  soundClock_ = 0;
  CatalogSound::Play(engine(), &SoundCollection::fuzzletEvolve);
}

void PopupEvolveEffectController::OnEndChange() { changing_ = false; }

void PopupEvolveEffectController::OnFinished() {
  if (isAnimationFinished) return;
  isAnimationFinished = true;
  Close();
}

void PopupEvolveEffectController::OnCloseClicked() {
  if (isAnimationFinished && isOpen()) Close();
}

// The back key and the sound flag are cleared before OnHideFinished, because onClosed runs in
// there and may open this popup again; clearing them afterwards would undo that new showing.
// Resetting changing_ also stops the sound when OnEndChange never came.
void PopupEvolveEffectController::Close() {
  RemoveBackKey(&PopupEvolveEffectController::OnCloseClicked);
  changing_ = false;
  OnHideFinished();  // deactivates, then onClosed
}

}  // namespace fz
