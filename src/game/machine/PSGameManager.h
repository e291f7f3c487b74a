#pragma once
// The play screen's manager: starts the play logic and the play input when the scene
// opens and drives them, the input and the logic every frame and the claw every physics
// step. It also keeps the equipped character riding the claw. The current mode
// (gamePlayMode) is process-wide and outlives the scene. Until the machine's refill timer
// is part of the screen, an empty machine is filled once at start (fillEmptyMachine).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/machine/GamePlayMode.h"

namespace fz {

class PSGameInputHandler;
class PSGameLogicHandler;

class PSGameManager : public Component {
 public:
  static inline GamePlayMode gamePlayMode = GamePlayMode::Normal;
  // The play screen that lives now, or null.
  static PSGameManager* Instance() { return instance_.get(); }

  Handle<PSGameLogicHandler> logicHandler;
  Handle<PSGameInputHandler> inputHandler;
  Handle<GameObject> equipedCharacter;
  std::optional<CMPlayScreenConfiguration> playScreenConfig;  // the catalog's when unset
  bool isInited = false;
  bool fillEmptyMachine = true;

  // The character of the player's choice rides the claw; the claw learns whether it is the cat.
  void RefreshEquipedCharacter();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static inline Handle<PSGameManager> instance_;
};

}  // namespace fz
