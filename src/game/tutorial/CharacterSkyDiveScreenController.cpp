/*
 * Holds the landing widgets back until the falling character reports that it has finished, then
 * runs a single routine to the end of the scene. Awake hides the widgets and wires the button,
 * Start hooks the character's onFinished, and that callback starts C_WaitForGo. The button
 * listener and the routine meet only in two flags: waiting_ opens the window for a tap, and
 * tapped_ ends the wait.
 */
#include "game/tutorial/CharacterSkyDiveScreenController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/Constants.h"
#include "game/core/SceneLoader.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/data/DataContext.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/tutorial/CharacterSkyDiveController.h"

namespace fz {

void CharacterSkyDiveScreenController::BindWidgets(WidgetBinder& b) {
  GameObject* title = nullptr;
  b.Bind(title, "Title");
  b.Bind(btnGo, "btnGo");
  b.Bind(imgPointer, "imgPointer");
  uIElements = {title, btnGo ? &btnGo->gameObject() : nullptr};
}

void CharacterSkyDiveScreenController::Awake() {
  for (GameObject* o : uIElements) o->SetActive(false);
  imgPointer->SetActive(false);
  SoundOnTouchDown::AddToButtons(gameObject());
  btnGo->onClick.AddListener([this] {
    // A press before the routine is waiting is dropped, so it can't be remembered and skip the
    // pointer.
    if (waiting_) tapped_ = true;
  });
}

void CharacterSkyDiveScreenController::Start() {
  goAnimator_ = btnGo->gameObject().GetComponent<Animator>();
  if (!goAnimator_)
    goAnimator_ = btnGo->gameObject().AddComponent<Animator>(
        engine().Service<AnimatorSystem>().Controller("hud_press_button"));
  engine().Service<SoundManager>().PlayMusic(DataContext::Current().Catalog().soundCollection.BGMusic, 1, 0, false);
  CharacterSkyDiveController* character = characterSkyDiveController.get();
  if (!character) {
    Log::Error("sky dive: there is no falling character");
    return;
  }
  // The character keeps this callback, so it holds a Handle instead of a bare this and does
  // nothing once the screen is gone or inactive.
  character->onFinished = [self = Handle<CharacterSkyDiveScreenController>(this)] {
    if (self && self->gameObject().activeInHierarchy()) self->StartRoutine(self->C_WaitForGo());
  };
}

Routine CharacterSkyDiveScreenController::C_WaitForGo() {
  for (GameObject* o : uIElements) o->SetActive(true);
  // The pointer bobs above the button until it is tapped.
  imgPointer->SetActive(true);
  RectTransform& pointer = RectTransform::Of(*imgPointer);
  // Taken before the tween starts: every step is computed from this fixed point, so y swings
  // between rest.y and rest.y + 28 without drifting.
  Vec2 rest = pointer.anchoredPosition();
  TweenHandle bob = engine()
                        .Service<TweenManager>()
                        .FloatValue(0, 1, 0.45f,
                                    [&pointer, rest](float t) {
                                      pointer.SetAnchoredPosition({rest.x, rest.y + 28 * t});
                                    })
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetTarget(*imgPointer);
  waiting_ = true;
  co_await WaitUntil([this] { return tapped_; });
  waiting_ = false;
  // The tween loops without end and holds a reference to the pointer's transform, so it has to be
  // stopped here.
  bob.Kill();
  imgPointer->SetActive(false);
  if (goAnimator_) goAnimator_->SetTrigger(kPressed);
  co_await NextFrame{};
  DataManager::Instance().tutorialStage = TutorialStage::Grab1stEgg;
  SceneLoader::LoadLevel(engine(), Constants::kGamePlayScene);
}

}  // namespace fz
