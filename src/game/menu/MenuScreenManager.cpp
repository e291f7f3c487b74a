/*
 * Runs the menu's island: it fills the three walkers from the player's records, sets the equipped
 * character on its place, lets the pointer lift a creature, and passes reward effects on. Awake
 * registers it as the current instance, for the back key and on the flight and mask ports, and
 * OnDestroy takes all of that back. A press chooses a creature and pauses it, each frame of
 * holding moves it by the pointer's own movement, and release or an application pause lets it walk
 * on. Effect calls share one effects object, and callers' callbacks still run when there is none.
 */
#include "game/menu/MenuScreenManager.h"

#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PressBackKeyController.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/machine/RewardEffects.h"
#include "game/menu/FuzzletController.h"
#include "game/menu/MenuScreenMainUIController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"

namespace fz {

namespace {
struct MenuStatics {
  Handle<MenuScreenManager> instance;
};
MenuStatics& Statics() { return GameStatics::Of<MenuStatics>(); }

// The defaults are static because a reference is returned; a local would be gone by the time the
// caller reads it.
const SoundCollection& Sounds() {
  static const SoundCollection kDefaults;
  GameInformation* info = GameInformation::Instance();
  return info ? info->soundCollection : kDefaults;
}
}  // namespace

MenuScreenManager* MenuScreenManager::Instance() { return Statics().instance.get(); }

void MenuScreenManager::Awake() {
  Statics().instance = this;
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RegisterNewCallback(BackKeyHandler::Of(this, &MenuScreenManager::ShowQuit));
  engine().Service<CreaturePorts>().flights.Attach(*this);
  engine().Service<PopupPorts>().mask.Attach(*this);
}

void MenuScreenManager::OnDestroy() {
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RemoveCurrentCallback(BackKeyHandler::Of(this, &MenuScreenManager::ShowQuit));
  // Cleared only when it still points here, so a manager that woke in the meantime keeps its
  // place.
  if (Statics().instance.get() == this) Statics().instance.reset();
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->flights.Detach(*this);
  if (auto* ports = engine().FindService<PopupPorts>()) ports->mask.Detach(*this);
}

void MenuScreenManager::Start() {
  // The same music carries on from the play screen; a battle's music gives way to it.
  engine().Service<SoundManager>().PlayMusic(Sounds().BGMusic, 1, 0, false);
  WireEffects();
  ShowWalkers();
  RefreshEquipedCharacter();
}

// Every index but 0 and 1 gives the third walker, so callers must stay within 0 to 2.
FuzzletController* MenuScreenManager::GetFuzzletAtIndex(int index) const {
  if (index == 0) return fuzzlet1.get();
  if (index == 1) return fuzzlet2.get();
  return fuzzlet3.get();
}

void MenuScreenManager::ShowWalkers() {
  DataManager& data = DataManager::Instance();
  for (int i = 0; i < 3; ++i) {
    FuzzletController* walker = GetFuzzletAtIndex(i);
    if (!walker) continue;
    const auto index = static_cast<size_t>(i);
    // With two records, index 2 is past the end, so the third walker gets a null record and is
    // hidden by the tests below.
    std::shared_ptr<FuzzletData> record = index < data.fuzzletDatas.size() ? data.fuzzletDatas[index] : nullptr;
    bool shown = record && record->isUnlocked && record->hasFuzzlet() && fuzzletMovementArea;
    if (shown && !walker->SetData(*record)) {
      Log::Warning("menu: slot {} holds fuzzlet {}, which the catalog does not have; it stays off the island", i + 1,
                   record->fuzzletId);
      shown = false;
    }
    walker->gameObject().SetActive(shown);
    if (shown) walker->StartMove(*fuzzletMovementArea);
  }
}

void MenuScreenManager::RefreshEquipedCharacter() {
  // The old figure goes first, whatever comes after: an unknown id or a missing holder leaves the
  // place empty and not with the former character.
  if (equipedCharacter) Destroy(equipedCharacter.get());
  equipedCharacter.reset();
  GameObject* holder = equipedCharacterPlaceHolder.get();
  const int id = DataManager::Instance().characterData->equipedCharacter;
  const GameInformation* catalog = GameInformation::Instance();
  const CharacterInfo* info = catalog ? catalog->characterInfos.Find(id) : nullptr;
  if (!info) {
    Log::Warning("menu: no character with id {} in the catalog; the island shows none", id);
    return;
  }
  if (!holder) return;
  GameObject* figure = engine().CreateGameObject(fmt::format("Character {}", id), &holder->transform());
  figure->transform().SetLocalPosition({0, 0, 0});
  figure->transform().SetLocalScale({1, 1, 1});
  figure->transform().SetLocalRotation(0);
  // The picture is drawn at island size on a child; the figure itself keeps scale one.
  GameObject* picture = engine().CreateGameObject("Art", &figure->transform());
  picture->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
  picture->AddComponent<SpriteRenderer>(info->figure)->SetSortingOrder(kFigureOrder);
  equipedCharacter = figure;
}

// --- Picking a creature up ---

void MenuScreenManager::Update() {
  Input& input = engine().Service<Input>();
  // A press on a widget must not also lift the creature behind it.
  if (input.GetPointerDown() && !engine().Service<EventSystem>().IsPointerOverGameObject()) {
    const Vec2 at = input.pointerWorldPosition();
    lastWorldPosition = {at.x, at.y, 0};
    for (Collider2D* hit : PhysicsWorld::Of(gameObject()).OverlapPointAll(at)) {
      if (!hit->CompareTag(FuzzletController::kTag)) continue;
      auto* walker = hit->gameObject().GetComponent<FuzzletController>();
      if (!walker) continue;
      CatalogSound::Play(engine(), &SoundCollection::tapOnEgg);
      selectedFuzzlet = walker;
      walker->Pause();
      if (mainUIController) mainUIController->OnHideMenuClick();
      // One press lifts one creature: the first tagged hit with a controller wins, even where
      // several overlap.
      break;
    }
  }
  if (input.GetPointer()) {
    const Vec2 at = input.pointerWorldPosition();
    const Vec3 p{at.x, at.y, 0};
    if (FuzzletController* walker = selectedFuzzlet.get()) {
      // The creature moves by the pointer's movement since the last frame, not to the pointer
      // itself, so its centre does not jump to where it was gripped. Standing at x 1.0 and gripped
      // at 1.1, it is asked to go to 1.3 when the pointer reaches 1.4.
      const Vec3 from = walker->transform().position();
      walker->TryMoveToPosition(from.x + p.x - lastWorldPosition.x, from.y + p.y - lastWorldPosition.y);
    }
    lastWorldPosition = p;
  }
  if (input.GetPointerUp()) Drop();
}

void MenuScreenManager::Drop() {
  FuzzletController* walker = selectedFuzzlet.get();
  // Forgotten before Resume, so a second Drop, as when a release follows a pause, does nothing.
  selectedFuzzlet.reset();
  if (walker) walker->Resume();
}

void MenuScreenManager::OnApplicationPause(bool paused) {
  // The release may happen where the window never hears of it.
  if (paused) Drop();
}

// --- Quit ---

void MenuScreenManager::ShowQuit() {
  PopupNoticeController* notice = PopupNoticeController::instance(engine());
  if (!notice) {
    Log::Warning("menu: no notice dialog for the quit question");
    return;
  }
  // The answer comes later, so the callback captures the engine and nothing of this manager.
  Engine* e = &engine();
  notice->Show(kQuitTitle, kQuitMessage, "Okay", "Cancel", [e] {
    // Save is called first, so the data is handed over before the engine is asked to quit.
    DataManager::Save();
    e->RequestQuit();
  });
}

// --- Reward flights ---

void MenuScreenManager::WireEffects() {
  RewardEffects* fx = effects.get();
  MenuScreenMainUIController* ui = mainUIController.get();
  if (!fx || !ui) return;
  RewardEffects::Targets& t = fx->targets;
  t.iconGold = ui->iconGold;
  t.iconDiamond = ui->iconDiamond;
  t.btnBag = ui->btnBag ? &ui->btnBag->gameObject() : nullptr;
  t.overUICanvas = ui->overUICanvas;
}

// The argument only names the effect in the warning; callers must test the result, which is null
// without effects.
RewardEffects* MenuScreenManager::Effects(const char* what) const {
  if (!effects) Log::Warning("menu: no reward effects for {}", what);
  return effects.get();
}

void MenuScreenManager::ShowEffectGoldFlying(int quantity, Vec3 from, Callback onFinished) {
  ShowEffectItemFlying(quantity, ItemType::Gold, from, std::move(onFinished));
}
// Diamonds go through the general item flight here, unlike ShowEffectGemFlying, which has an
// effect of its own.
void MenuScreenManager::ShowEffectGemFlying2(int quantity, Vec3 from, Callback onFinished) {
  ShowEffectItemFlying(quantity, ItemType::Diamond, from, std::move(onFinished));
}
void MenuScreenManager::ShowEffectItemFlying(int quantity, ItemType itemType, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects("an item flight")) {
    fx->ShowEffectItemFlying(quantity, itemType, from, std::move(onFinished));
  } else if (onFinished) {
    // Callers may be waiting for the flight to end, so without effects the callback runs at once
    // and their sequence goes on.
    onFinished();
  }
}
void MenuScreenManager::ShowEffectGemFlying(int quantity, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects("a gem flight")) {
    fx->ShowEffectGemFlying(quantity, from, std::move(onFinished));
  } else if (onFinished) {
    onFinished();
  }
}
void MenuScreenManager::ShowEffectStoneFlying(int quantity, std::string stoneIcon, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects("a stone flight")) {
    fx->ShowEffectStoneFlying(quantity, std::move(stoneIcon), from, std::move(onFinished));
  } else if (onFinished) {
    onFinished();
  }
}
void MenuScreenManager::ShowTextEffect(std::string text1, std::string text2, Vec3 position) {
  if (RewardEffects* fx = Effects("a floating text")) fx->ShowTextEffect(std::move(text1), std::move(text2), position);
}
// Without effects the two mask calls do nothing and write no warning, unlike the flights.
void MenuScreenManager::ShowBlockInteractionMask() {
  if (effects) effects->ShowBlockInteractionMask();
}
void MenuScreenManager::HideBlockInteractionMask() {
  if (effects) effects->HideBlockInteractionMask();
}

}  // namespace fz
