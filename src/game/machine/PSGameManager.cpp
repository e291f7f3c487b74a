#include "game/machine/PSGameManager.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageBus.h"
#include "game/data/CharacterInfos.h"
#include "game/data/GameCatalog.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/MachinePlayerData.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

void PSGameManager::Awake() { instance_ = this; }

void PSGameManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void PSGameManager::Start() {
  engine().Service<SoundManager>().PlayMusic(MachineCatalog::sounds().BGMusic);
  MessageBus::Instance(engine());
  if (!playScreenConfig) playScreenConfig = MachineCatalog::playScreenConfiguration();
  if (inputHandler) inputHandler->SetConfig(*playScreenConfig);
  if (logicHandler) {
    logicHandler->SetConfig(*playScreenConfig);
    logicHandler->Init();
  }
  if (inputHandler) inputHandler->Init(45, 0);
  RefreshEquipedCharacter();
  isInited = true;
  if (fillEmptyMachine && logicHandler && logicHandler->activeModelList.empty()) logicHandler->RefreshMachine();
}

void PSGameManager::Update() {
  float dt = time().deltaTime();
  if (inputHandler) inputHandler->ProcessWinInput(dt);
  if (logicHandler) logicHandler->UpdateInGame(dt);
}

void PSGameManager::FixedUpdate() {
  if (logicHandler && logicHandler->clawCon) logicHandler->clawCon->FixedUpdateInGame(time().fixedDeltaTime());
}

void PSGameManager::RefreshEquipedCharacter() {
  UpdatedClawController* claw = logicHandler ? logicHandler->clawCon.get() : nullptr;
  if (!claw) return;
  int id = MachinePlayerData::EquippedCharacterId();
  const CharacterInfos& characters = MachineCatalog::catalog().characterInfos;
  const CharacterInfo* info = characters.Find(id);
  if (equipedCharacter) engine().Destroy(equipedCharacter.get());
  equipedCharacter.reset();
  claw->isCatCharacter = info && info->id == CharacterInfos::CAT_ID;
  if (!info || !claw->characterPlaceHolder) return;
  GameObject* rider = engine().CreateGameObject("Character " + std::to_string(id), &claw->characterPlaceHolder->transform());
  rider->transform().SetLocalPosition({});
  rider->transform().SetLocalScale({1, 1, 1});
  rider->transform().SetLocalRotation(0);
  equipedCharacter = rider;
}

}  // namespace fz
