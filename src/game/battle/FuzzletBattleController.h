#pragma once
// One fighter of the battle panel: its picture and element, HP bar, bonus elements (+4 for
// its own element, +2 for another), the stones it is about to throw, the boost badges, the
// floating damage numbers and hit effects (each removes itself), and its attack routine.
// Positions are the panel's pixels; kUnit pixels stand for one world unit of movement.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/BoostType.h"
#include "game/data/StoneType.h"

namespace fz {

class CanvasGroup;
class FuzzletBattleHPBarController;
class GameObject;
class Image;
class Text;
struct FuzzletInfo;

class FuzzletBattleController : public Component, public LayoutBound {
 public:
  using Callback = std::function<void()>;
  static constexpr float kUnit = 94;  // pixels of one world unit on the 1920-high canvas
  static constexpr int kBonusSlots = 2;
  static constexpr int kAttackStoneSlots = 3;
  static constexpr float kEffectSeconds = 0.9f;

  // One bonus element shown beside the fighter.
  struct DamageBonus {
    GameObject* root = nullptr;
    Image* imgStone = nullptr;
    Text* txtDamageBonus = nullptr;
    StoneType stoneType = StoneType::Bug;
    int damageBonus = 0;
  };
  // One stone shown before it strikes.
  struct AttackStone {
    GameObject* root = nullptr;
    Image* imgStone = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    StoneType stoneType = StoneType::Bug;
  };

  Image* imgFuzzlet = nullptr;
  Image* imgFuzzletType = nullptr;
  FuzzletBattleHPBarController* hpBar = nullptr;
  GameObject* damageBoost = nullptr;
  GameObject* strengthBoost = nullptr;
  GameObject* speedBoost = nullptr;
  GameObject* holderDamageReceived = nullptr;
  GameObject* holderImpactEffect = nullptr;
  GameObject* effectDie = nullptr;
  std::vector<DamageBonus> damageBonusControllers;
  std::vector<AttackStone> attackStoneControllers;

  int attack = 0;
  int level = 0;
  int maxHp = 0;
  StoneType fuzzletType = StoneType::Bug;
  // Shown when an attack is doubled (the claw's bubble says so).
  Callback onDoubled;

  void Init(const FuzzletInfo& fuzzletInfo, const std::vector<StoneType>& damageBonusStoneTypes,
            StoneType fuzzletType, int maxHP, int attack, int level);
  // The bonus of a stone: its indicator's bonus, or 1.
  int BonusOf(StoneType stone) const;
  int hp() const;
  // Throws the stones at the target with a combo bonus; onFinished one frame after it is back.
  Routine Attack(FuzzletBattleController& target, std::vector<StoneType> attackStoneTypes, int comboBonus,
                 Callback onFinished = nullptr);
  void TakeDamage(float dealerX, int damage);
  void Die();
  void AddBoost(BoostType type);
  // The badges follow the player's running boosts, now and every second.
  void StartRefreshBoost();

  void BindWidgets(WidgetBinder& binder) override;

 private:
  Routine RefreshBoostRoutine();
  void HideAttackStones();
  void Shake(float dealerX);
  float x() const;

  RoutineHandle boostRoutine_;
  float restX_ = 0;
};

}  // namespace fz
