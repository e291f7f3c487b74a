#pragma once
// The manager of the menu screen, one per menu scene (Instance while it lives). At the start
// it plays the menu music, puts each slot's creature on the island (a slot that is locked,
// empty or holds a form the catalog lacks shows no walker) and stands the equipped
// character there. Every frame it lets the player pick a creature up with the pointer, carry
// it by the pointer's motion and let it go; losing the window's focus lets it go too. It
// takes the back key for the quit dialog ("Okay" saves and quits) and, while it lives, is the
// screen's reward flights (to the display's counters and stone-bag button, through its
// RewardEffects) and blocking mask on the ports.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/creatures/RewardFlightPort.h"
#include "game/data/ItemType.h"
#include "game/ui/InteractionMaskPort.h"

namespace fz {

class Collider2D;
class FuzzletController;
class GameObject;
class MenuScreenMainUIController;
class RewardEffects;

class MenuScreenManager : public Component, public RewardFlightPort, public InteractionMaskPort {
 public:
  using Callback = RewardFlightPort::Callback;
  static constexpr const char* kQuitTitle = "Warning";
  static constexpr const char* kQuitMessage = "Do you want to quit the game?";
  static constexpr float kFigureScale = 0.5f;  // the character's picture on the island
  static constexpr int kFigureOrder = 10;       // with the walkers, so depth decides

  // The menu screen now, or null.
  static MenuScreenManager* Instance();

  // --- Scene references (wired by the scene) ---
  Handle<MenuScreenMainUIController> mainUIController;
  Handle<RewardEffects> effects;  // the flying-icon templates, targets and touch blocker
  Handle<Collider2D> fuzzletMovementArea;
  Handle<FuzzletController> fuzzlet1, fuzzlet2, fuzzlet3;
  Handle<GameObject> equipedCharacterPlaceHolder;
  Handle<GameObject> equipedCharacter;
  Vec3 lastWorldPosition;
  Handle<FuzzletController> selectedFuzzlet;

  // 0 -> fuzzlet1, 1 -> fuzzlet2, anything else -> fuzzlet3.
  FuzzletController* GetFuzzletAtIndex(int index) const;
  // Replaces the shown character with the equipped one's figure (none when the catalog
  // lacks its id).
  void RefreshEquipedCharacter();
  // The back key: "Do you want to quit the game?"
  void ShowQuit();

  // --- Reward flights (forwarded to RewardEffects) ---
  void ShowEffectGoldFlying(int quantity, Vec3 fromPosition, Callback onFinished = {});
  void ShowEffectGemFlying2(int quantity, Vec3 fromPosition, Callback onFinished = {});
  void ShowEffectItemFlying(int quantity, ItemType itemType, Vec3 fromPosition, Callback onFinished = {}) override;
  void ShowEffectGemFlying(int quantity, Vec3 fromPosition, Callback onFinished = {}) override;
  void ShowEffectStoneFlying(int quantity, std::string stoneIcon, Vec3 fromPosition, Callback onFinished = {}) override;
  void ShowTextEffect(std::string text1, std::string text2, Vec3 position) override;
  void ShowBlockInteractionMask() override;
  void HideBlockInteractionMask() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowWalkers();
  void WireEffects();
  void Drop();
  RewardEffects* Effects(const char* what) const;
};

}  // namespace fz
