#pragma once
// One fighter of the battle panel: its picture and element, HP bar, bonus elements (+4 for
// its own element, +2 for another), the stones it is about to throw, the boost badges, the
// floating damage numbers and hit effects (each removes itself), and its attack routine, in
// which every stone flies to the target and hits when it lands. The picture faces the way
// the layout's scale gives it (the enemy is mirrored to face the player); an elite enemy is
// drawn larger, with its aura. Moves are the panel's pixels (kUnit pixels stand for one
// world unit); flights go between world points, as the panel is a camera canvas.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
  static constexpr float kArriveSeconds = 0.55f;  // a grabbed stone from the machine to its place
  static constexpr float kThrowSeconds = 0.28f;   // a thrown stone to the target
  static constexpr float kEliteScale = 1.2f;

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

  GameObject* body = nullptr;  // the picture and its stones: what lunges in an attack
  Image* imgFuzzlet = nullptr;
  Image* imgFuzzletType = nullptr;
  FuzzletBattleHPBarController* hpBar = nullptr;
  GameObject* damageBoost = nullptr;
  GameObject* strengthBoost = nullptr;
  GameObject* speedBoost = nullptr;
  GameObject* holderDamageReceived = nullptr;
  GameObject* holderImpactEffect = nullptr;
  GameObject* effectDie = nullptr;
  // Optional: the aura behind an elite fighter and its crown.
  GameObject* eliteAura = nullptr;
  GameObject* eliteCrown = nullptr;
  // The layer stones fly on, above both fighters (set by the panel; else this fighter).
  Transform* flightLayer = nullptr;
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
  // Stones with an origin (world points, in order) first fly from there to their places.
  Routine Attack(FuzzletBattleController& target, std::vector<StoneType> attackStoneTypes, int comboBonus,
                 Callback onFinished = nullptr, std::vector<Vec3> origins = {});
  void TakeDamage(float dealerX, int damage);
  void Die();
  void AddBoost(BoostType type);
  void SetElite(bool elite);
  bool isElite() const { return elite_; }
  // 1 when the picture faces right, -1 when mirrored.
  float facing() const { return facing_; }
  // Where stones that hit this fighter land (world).
  Vec3 impactPoint() const;
  // The badges follow the player's running boosts, now and every second.
  void StartRefreshBoost();

  void BindWidgets(WidgetBinder& binder) override;

 private:
  Routine RefreshBoostRoutine();
  void HideAttackStones();
  void ShowAttackStone(AttackStone& stone, const Vec3* origin, int order);
  void Shake(float dealerX);
  void ApplyPictureScale(float grow = 1);
  Transform& Layer();
  float x() const;
  float bodyX() const;
  void SetBodyX(float v);

  RoutineHandle boostRoutine_;
  float facing_ = 1;
  bool elite_ = false;
  std::vector<Vec2> stoneHomes_;
};

}  // namespace fz
