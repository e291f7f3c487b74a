/*
 * Runs the draw as a timed routine: a tap sets running_, raises the touch mask and starts the
 * rattle, and the character is drawn when the time is up. The result goes to the owner through
 * onCharactersChanged and to the reward popup, whose equip button leads back through
 * onEquipClicked. running_ ties it together: it blocks a second tap, holds the popup open and
 * tells Abort whether there is a mask to lift. A draw cut short ends before CharacterGacha::Draw,
 * so it yields no character.
 */
#include "game/economy/PopupCharacterTabGachaController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/ApplicationManager.h"
#include "game/core/SceneLoader.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/CharacterData.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/economy/CharacterGacha.h"
#include "game/economy/PopupCharacterGachaRewardController.h"
#include "game/ui/Constraints.h"
#include "game/ui/PopupPorts.h"

namespace fz {

void PopupCharacterTabGachaController::BindWidgets(WidgetBinder& b) {
  b.Bind(fullPetContainer, "fullPetContainer");
  b.Bind(notFullPetContainer, "notFullPetContainer");
  b.Bind(txtGachaPrice, "txtGachaPrice");
  b.Bind(btnGacha, "btnGacha");
  b.Bind(animGacha, "animGacha");
}

void PopupCharacterTabGachaController::Awake() {
  Handle<PopupCharacterTabGachaController> self(this);
  btnGacha->onClick.AddListener([self] {
    if (self) self->OnGachaClick();
  });
}

// Reads the price, the diamonds and the owned characters afresh, so it has to be called after any
// of them changes.
void PopupCharacterTabGachaController::Refresh() {
  const DataManager& data = DataManager::Instance();
  const int price = DataContext::Current().Catalog().characterInfos.gachaPrice;
  txtGachaPrice->SetText(std::to_string(price));
  const bool full = !CharacterGacha::AnyLeft(*data.characterData);
  fullPetContainer->SetActive(full);
  notFullPetContainer->SetActive(!full);
  txtGachaPrice->SetColor(Constraints::PriceColor(data.Diamond(), price));
}

void PopupCharacterTabGachaController::OnGachaClick() {
  if (running_) return;
  DataManager& data = DataManager::Instance();
  // Asked before the price, so a player who owns every character is not sent to the shop.
  if (!CharacterGacha::AnyLeft(*data.characterData)) return;
  if (!CharacterGacha::CanDraw(data)) {
    Handle<PopupCharacterTabGachaController> self(this);
    if (ApplicationManager* app = ApplicationManager::ins())
      app->OpenShopGem([self] {
        if (self) self->Refresh();
      });
    return;
  }
  running_ = true;
  engine().Service<PopupPorts>().mask->ShowBlockInteractionMask();
  Play(kStateGacha);
  routine_ = StartRoutine(GachaRoutine());
}

// Old tweens are killed and the pose reset before anything new starts, so a leftover tween cannot
// pull against the new state. For the idle state that reset is all there is. animState is recorded
// even when there is nothing to animate.
void PopupCharacterTabGachaController::Play(const char* state) {
  animState = state;
  TweenManager* manager = engine().FindService<TweenManager>();
  if (!animGacha || !manager) return;
  TweenManager& tweens = *manager;
  Transform& t = animGacha->transform();
  tweens.Kill(&t);
  t.SetLocalRotation(0);
  t.SetLocalScale({1, 1, 1});
  if (animState == kStateGacha) {
    // The machine rattles while it draws.
    t.SetLocalRotation(-6);
    // 16 loops of 0.1 s and 4 loops of 0.4 s both come to 1.6 s, the value of kGachaSeconds;
    // change one and the others have to follow.
    tweens.LocalRotate(t, 6, 0.1f).SetLoops(16, LoopType::Yoyo);
    tweens.Scale(t, 1.08f, 0.4f).SetLoops(4, LoopType::Yoyo);
  }
}

void PopupCharacterTabGachaController::PlaySoundChangeTitleImage() {
  CatalogSound::Play(engine(), &SoundCollection::receiveGem);
}

Routine PopupCharacterTabGachaController::GachaRoutine() {
  double t = 0;
  bool titleChanged = false;
  while (t < kGachaSeconds) {
    co_await NextFrame();
    // Abort lifts the mask but does not end the coroutine, hence the co_return after it.
    if (SceneLoader::isLoading()) {
      Abort();
      co_return;
    }
    t += time().deltaTime();
    // The flag makes the sound play once, in the first frame at or past 0.8 s, however uneven the
    // frames are.
    if (!titleChanged && t >= kTitleChangeSeconds) {
      titleChanged = true;
      PlaySoundChangeTitleImage();
    }
  }
  // Cleared before the callbacks and the popup below, so if one of them disables this tab, Abort
  // finds nothing running and leaves the mask alone.
  running_ = false;
  Play(kStateIdle);
  Engine& e = engine();
  e.Service<PopupPorts>().mask->HideBlockInteractionMask();
  DataManager& data = DataManager::Instance();
  // Checked again now: the diamonds or the characters may have gone meanwhile.
  const CharacterInfo* won = CharacterGacha::Draw(data);
  // Runs before the test for a win, so the tab also shows the present state when nothing was
  // drawn.
  Refresh();
  if (!won) {
    Log::Warning("gacha: nothing drawn, nothing charged");
    co_return;
  }
  CreaturePorts& ports = e.Service<CreaturePorts>();
  ports.hud->RefreshTopBar(true);
  if (onCharactersChanged) onCharactersChanged();
  if (!popupReward) co_return;
  popupReward->Show(0, won->icon, won->characterName);
  // The id is copied for the callback, which may run long after this routine has ended.
  const int id = won->id;
  Handle<PopupCharacterTabGachaController> self(this);
  // Equipping and marking as viewed work on the player's data and happen even if this tab is gone;
  // just the notice to the owner needs it.
  popupReward->onEquipClicked = [self, id] {
    CharacterData& characters = *DataManager::Instance().characterData;
    CharacterGacha::Equip(characters, id);
    CharacterGacha::MarkViewed(characters, id);
    if (self && self->onEquipClicked) self->onEquipClicked();
  };
}

// Does nothing unless a draw is running, so it can be called at any time without lifting a mask
// that belongs to someone else.
void PopupCharacterTabGachaController::Abort() {
  if (!running_) return;
  running_ = false;
  Play(kStateIdle);
  if (auto* ports = engine().FindService<PopupPorts>()) ports->mask->HideBlockInteractionMask();
}

void PopupCharacterTabGachaController::OnDisable() {
  // Routines stop with the object; the mask must not stay up without its draw.
  StopRoutine(routine_);
  Abort();
}

}  // namespace fz
