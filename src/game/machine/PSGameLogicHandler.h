#pragma once
// The play logic of the machine. Its machine-keeping side fills the machine (the weighted
// refill, the battle refill of stones, the tutorial fills), lays the prizes out in four
// rows, keeps activeModelList, saves it with the player data and restores it, and gives
// prizes back to their pools. Its grab side answers the claw's bus messages: it starts the
// descent and the closing, and when the claw is back at the dead line it takes the kept
// prizes off the claw (CongratsAndReward, where the payout goes) and ends the grab
// (FinishGrabing). A refill and a grab exclude each other through canMoveClaw and
// allowHorizontalClawMoving.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/BusSubscriptions.h"
#include "game/core/IMessage.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/data/ModelType.h"
#include "game/data/PersistentModelData.h"
#include "game/data/StoneType.h"

namespace fz {

class ClampedModel;
class Collider2D;
class ModelPools;
class UpdatedClawController;

class PSGameLogicHandler : public Component {
 public:
  static constexpr int NUM_OF_LINES = 4;
  static constexpr float MODEL_GEN_HEIGHT_GAP = 2.0f;
  static constexpr float EMPTYING_TIME = 2.0f;  // old prizes fall out of the machine
  static constexpr float SETTLE_TIME = 2.0f;    // new prizes settle before play goes on
  static constexpr int BATTLE_RANDOM_STONES = 13;
  static constexpr int BATTLE_ENEMY_STONES = 6;

  PSGameLogicHandler();
  ~PSGameLogicHandler() override;

  // Scene parts, wired by the scene builder.
  Handle<Collider2D> grassCollider;
  Handle<GameObject> tfLeftBox;
  Handle<GameObject> tfRightBox;
  Handle<GameObject> tfInactiveHolder;
  Handle<GameObject> tfDeadLine;
  Handle<UpdatedClawController> clawCon;

  CMPlayScreenConfiguration config;
  std::vector<Handle<ClampedModel>> activeModelList;
  float boxWidth = 0;
  bool allowHorizontalClawMoving = false;
  bool canMoveClaw = false;
  std::vector<StoneType> stoneTypesCounterEnemy;

  // What the HUD and the battle panel own: their interactable flag, the reset-machine
  // animation and the new-stone badge. Unset, nothing happens.
  std::function<void(bool)> setInteractable;
  std::function<void()> refreshAnimOfResetMachine;
  std::function<void()> refreshBagStoneIndicator;
  // The normal payout of the prizes a grab took off the claw (GrabPayout); unset, none.
  std::function<Routine(std::vector<Handle<ClampedModel>>)> payNormalGrab;
  // The battle's turn for the stones of a grab in battle mode, with where each was brought
  // up (world points, the stones fly from there), and whether the battle still goes on (a
  // finished one gets no refill). Unset, a battle grab pays nothing.
  std::function<Routine(std::vector<StoneType>, std::vector<Vec3>)> payBattleGrab;
  std::function<bool()> battleGoesOn;

  // Start of the play screen: subscribes, readies the claw, restores the saved prizes.
  void Init();
  void SetConfig(const CMPlayScreenConfiguration& c);

  void LoadOldModel();
  void LoadOldModels(const std::vector<PersistentModelData>& persistentModelsList);
  void SaveOldData();

  // A refill of minTotalAmount..maxTotalAmount prizes (both included).
  void RefreshMachine();
  // Waits for the claw and any other refill, empties the machine, then fills targetAmount.
  Routine GenerateModels(int targetAmount);
  // Lays the kinds out in four rows; onFinished runs once they have settled.
  void GenerateModels(const std::vector<ModelType>& modelTypes, std::function<void()> onFinished);
  // Empties the machine and fills it with 13 random stones and 6 of the given types. Gives
  // up when, after its wait, the screen is no longer in battle mode.
  Routine GenerateStoneForBattleRoutine(std::vector<StoneType> types);
  // A normal refill that found the screen in battle mode after its wait is kept for after
  // the battle: runs it now (when there is one).
  void RunDeferredRefill();
  bool hasDeferredRefill() const { return deferredRefill_ > 0; }
  // Tutorial fills: each does nothing while the machine holds any prize.
  void GenerateEggIfNeeded(int targetAmount);
  void GenerateCarrot(int targetAmount);
  void GenerateStoneAndCoinIfNeeded();

  // A prize from its pool at a world pose; null when the kind has no template.
  ClampedModel* GetModelFromFactory(ModelType modelType, Vec3 startPos, Vec3 startRot, Transform* parent = nullptr,
                                    bool isActive = true);
  ClampedModel* GetModelByPersistentModelData(const PersistentModelData& dat, bool isActive = true);
  // Back to their pools, out of the machine's list; empties the claw's list.
  void RemoveClampedModel(std::vector<Handle<ClampedModel>> clampedModels);
  void RemoveAllModel();
  bool CheckClampedEgg() const;

  // Fisher-Yates with the machine's own generator, one for the run (GameStatics).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Random& r = rng();
    size_t k = list.size();
    while (k > 1) {
      auto j = static_cast<size_t>(r.Range(0, static_cast<int>(k)));
      --k;
      std::swap(list[j], list[k]);
    }
  }
  static Random& rng();

  void UpdateInGame(float dt);
  void FixedUpdateInGame(float fixedTime);

  // Grab side.
  void onMsgClawMoved(IMessage& msg);
  void onMsgClawTriggered(IMessage& msg);
  void onMsgClawAnchored(IMessage& msg);
  void onMsgStartClawDragging(IMessage& msg);
  void onMsgFinishClawDragging(IMessage& msg);
  Routine CongratsAndReward();
  // In battle mode: the grabbed stones become one turn of the battle.
  Routine BattlePayout(std::vector<Handle<ClampedModel>> won);
  void FinishGrabing();

  ModelPools& pools() { return *pools_; }
  float deadLineY() const;
  // A saved prize's position moved inside this machine if it lay outside.
  Vec3 InsideMachine(Vec3 position) const;
  // A refill waits for its turn, empties the machine or lets its new prizes settle.
  bool refilling() const { return refillsWaiting_ > 0 || layoutsSettling_ > 0; }
  // Grabs ended by CongratsAndReward, and how many prizes the last one took off the claw.
  int grabsFinished() const { return grabsFinished_; }
  int lastWonCount() const { return lastWonCount_; }

  // Going to the background and quitting record the machine, then write the player data.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void Register();
  void Unregister();
  Routine C_AfterLayout(std::function<void()> onFinished);
  Routine WaitForClaw();
  Routine EmptyMachine();
  void Lock();
  float DragSpeed() const;

  std::unique_ptr<ModelPools> pools_;
  BusSubscriptions subscriptions_;
  bool inited_ = false;  // before Init the list is not the machine yet: nothing to record
  int refillsWaiting_ = 0;
  int layoutsSettling_ = 0;
  int grabsFinished_ = 0;
  int lastWonCount_ = 0;
  int deferredRefill_ = 0;  // the target amount of a normal refill put off by a battle
};

}  // namespace fz
