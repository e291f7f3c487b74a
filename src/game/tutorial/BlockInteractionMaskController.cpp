#include "game/tutorial/BlockInteractionMaskController.h"

#include "engine/core/GameObject.h"
#include "game/core/SceneLoader.h"

namespace fz {

void BlockInteractionMaskController::Awake() {
  if (KeepFirst(this)) gameObject().SetActive(false);
}

void BlockInteractionMaskController::OnDestroy() { Forget(this); }

void BlockInteractionMaskController::Show() {
  gameObject().SetActive(true);
  // Shown while a load is still under way (a screen fading in): only a later load lifts it.
  loadingWhenShown_ = SceneLoader::isLoading();
}

void BlockInteractionMaskController::Hide() { gameObject().SetActive(false); }

bool BlockInteractionMaskController::isShown() const { return gameObject().activeSelf(); }

void BlockInteractionMaskController::LateUpdate() {
  const bool loading = SceneLoader::isLoading();
  if (loading && !loadingWhenShown_) Hide();
  else if (!loading) loadingWhenShown_ = false;
}

}  // namespace fz
