#pragma once
// The reward flights and floating texts of the whole game: coins and diamonds fly to the
// HUD's counters, stones to the stone-bag button, a caught creature to the creature-bag
// button, carrots and experience pieces to a slot beside the machine. It lives on the play
// screen's manager (PSGameManager forwards its ShowEffect... operations here), owns the
// flights' routines and is the parent of every flying picture, so a flight ends quietly
// when the screen goes. Callbacks run at most once. Slot-bound flights hold the touch
// blocker while they run; it goes away when the last of them (and any explicit Show) is done.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/data/ItemType.h"

namespace fz {

struct FuzzletInfo;
struct SoundCollection;
class GameObject;

class RewardEffects : public Component {
 public:
  using Callback = std::function<void()>;

  // Where the flights go; wired by the play screen from its HUD and slots.
  struct Targets {
    Handle<GameObject> iconGold, iconDiamond;  // the top bar's counter icons
    Handle<GameObject> btnBag;                 // stone bag button (presses on arrival)
    Handle<GameObject> btnFuzzletBag;          // creature bag button
    Handle<GameObject> overUICanvas;           // parent of floating texts
    Handle<GameObject> blockInteractionMask;   // full-screen touch blocker
    std::array<Handle<GameObject>, 3> slots;   // creature slots, index 0..2
    // The slot's level-up effect (it calls back when done); unset: the callback runs at once.
    std::function<void(int index, Callback onFinished)> playLevelUp;
  };

  // Templates (designer data: a picture per flight).
  Prefab goldFlyEffectPrefab;          // one item icon; its picture becomes the item's
  Prefab gemFlyEffectPrefab;
  Prefab stoneFlyEffectPrefab;         // its picture becomes the stone's
  Prefab carrotFlyEffectPrefab;
  Prefab fuzzletFlyEffectController;   // one experience piece
  Prefab fuzzletFlyToClawBagPrefab;    // its picture becomes the creature's
  Targets targets;

  // Game-clock time at which the last floating text starts, and their least spacing.
  double lastShowTextEffectTime = 0;
  double delayBetweemTextEffect = 0.2;

  // Templates with the game's pictures.
  void UseDefaultTemplates();

  // Gold, diamond or star icons from a world position to the top bar; onFinished when the
  // last icon lands. One icon starts per frame.
  void ShowEffectItemFlying(int quantity, ItemType itemType, Vec3 fromPosition, Callback onFinished = {});
  Routine ShowEffectItemFlyingRoutine(int quantity, ItemType itemType, Vec3 fromPosition, Callback onFinished);
  // Diamonds that shrink on their way; onFinished when the last started lands.
  void ShowEffectGemFlying(int quantity, Vec3 fromPosition, Callback onFinished = {});
  // Stones into the bag button; the first to land presses the button and calls onFinished.
  void ShowEffectStoneFlying(int quantity, std::string stoneIcon, Vec3 fromPosition, Callback onFinished = {});
  // A carrot to slot fuzzletIndex; the slot levels up on arrival unless isMaxLevel.
  void ShowEffectCarrotFlying(Vec3 fromPosition, int fuzzletIndex, Callback onFinished = {}, bool isMaxLevel = false);
  // Thirty experience pieces burst out and home in on the slot, which then levels up.
  void ShowEffectFuzzletExpFlying(const FuzzletInfo* fuzzletInfo, Vec3 fromPosition, int fuzzletIndex,
                                  Callback onFinished = {});
  // The caught creature curls into the creature-bag button.
  void ShowEffectFuzzletFlyToClawBag(const FuzzletInfo* fuzzletInfo, Vec3 fromPosition, Callback onFinished = {});
  // Two lines that fade in and rise at a world position, at least delayBetweemTextEffect
  // after the previous one.
  void ShowTextEffect(std::string text1, std::string text2, Vec3 position);

  // The blocker on and off for callers outside the flights (a video being shown).
  void ShowBlockInteractionMask();
  void HideBlockInteractionMask();
  bool isBlockingInteraction() const;

  // How many flying pictures are under way (all flights).
  int flyingCount() const;

  // The world point at the centre of a UI widget on any canvas (a popup's icon on an
  // overlay canvas, say), where a flight from it should start.
  static Vec3 WorldPositionOf(const GameObject& widget);

 private:
  GameObject* Spawn(const Prefab& prefab, Vec3 position, const char* what);
  Vec3 TargetPosition(const Handle<GameObject>& target, Vec3 fallback, const char* what) const;
  void PressBagButton();
  void HoldBlock();
  void ReleaseBlock();
  void RefreshBlock();
  void PlaySound(const std::string& name);
  void LevelUp(int index, Callback onFinished);
  Routine ExpFlightRoutine(Vec3 fromPosition, int fuzzletIndex, Callback onFinished);
  const SoundCollection& Sounds() const;

  int blockHolds_ = 0;
  bool blockShown_ = false;
};

}  // namespace fz
