/*
 * Plays the dive as one routine beside a tween: the tween moves the character while the routine
 * watches its height and triggers the landing. The animator's event, not the routine, then ends
 * the scene, so without an animator onFinished waits for a direct call to OnLandingFinished.
 */
#include "game/tutorial/CharacterSkyDiveController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataContext.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
const SoundCollection& Sounds() { return DataContext::Current().Catalog().soundCollection; }
}  // namespace

void CharacterSkyDiveController::Awake() {
  const CharacterData* data = DataManager::Instance().characterData.get();
  // With no character data the second look is shown.
  ShowLook(data && data->equipedCharacter == 1);
  if (animator) animator->SetEventHandler("OnLandingFinished", [this] { OnLandingFinished(); });
}

void CharacterSkyDiveController::ShowLook(bool first) {
  for (auto [look, on] : {std::pair{&headSkyDive1, first}, std::pair{&headHappy1, first},
                          std::pair{&headSkyDive2, !first}, std::pair{&headHappy2, !first}})
    if (*look) (*look)->SetActive(on);
}

void CharacterSkyDiveController::Start() { StartRoutine(C_Fall()); }

Routine CharacterSkyDiveController::C_Fall() {
  // Keeps the fall and its sound from starting behind a loading screen.
  co_await WaitWhile([] { return SceneLoader::isLoading(); });
  SoundManager& sound = engine().Service<SoundManager>();
  sound.Play(Sounds().skyDive);
  engine().Service<TweenManager>().MoveY(transform(), landingY, fallSeconds).SetEase(Ease::Linear);
  // landBelowY must lie above landingY or this wait would not end. With 2 and 0.26 the landing
  // starts while the tween still has up to 1.74 units to go.
  co_await WaitUntil([this] { return transform().position().y < landBelowY; });
  sound.Play(Sounds().popupOpen);
  landed_ = true;
  if (animator) animator->SetTrigger(kLanding);
  sound.Stop(Sounds().skyDive);
}

void CharacterSkyDiveController::OnLandingFinished() {
  // The clip's end event could come again (a replayed clip): the screen goes on once.
  if (finished_) return;
  finished_ = true;
  engine().Service<SoundManager>().Play(Sounds().congrats);
  // Moved into a local before the call, so the callback may set a new onFinished without
  // destroying the function that is running.
  if (auto done = std::move(onFinished)) {
    onFinished = nullptr;
    done();
  }
}

}  // namespace fz
