#include "game/battle/FuzzletBattleController.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BoostActions.h"
#include "game/battle/FuzzletBattleHPBarController.h"
#include "game/core/AutoDestroy.h"
#include "game/creatures/NestedController.h"
#include "game/data/DataManager.h"
#include "game/data/FuzzletInfo.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
const StoneInfo* Stone(StoneType t) { return DataManager::Context().Catalog().FindStone(t); }
void PlayOneOf(Engine& e, const char* stem) {
  e.Service<SoundManager>().Play(fmt::format("{}{}", stem, e.random().Range(1, 4)));
}
}  // namespace

void FuzzletBattleController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgFuzzlet, "imgFuzzlet");
  b.Bind(imgFuzzletType, "imgFuzzletType");
  hpBar = NestedController::Attach<FuzzletBattleHPBarController>(b, "hpBar");
  b.Bind(damageBoost, "damageBoost");
  b.Bind(strengthBoost, "strengthBoost");
  b.Bind(speedBoost, "speedBoost");
  b.Bind(holderDamageReceived, "holderDamageReceived");
  b.Bind(holderImpactEffect, "holderImpactEffect");
  b.Bind(effectDie, "effectDie");
  damageBonusControllers.assign(kBonusSlots, {});
  for (int i = 0; i < kBonusSlots; ++i) {
    DamageBonus& d = damageBonusControllers[static_cast<size_t>(i)];
    const std::string name = fmt::format("damageBonus{}", i + 1);
    b.Bind(d.root, name);
    b.Bind(d.imgStone, name + "/imgStone");
    b.Bind(d.txtDamageBonus, name + "/txtDamageBonus");
  }
  attackStoneControllers.assign(kAttackStoneSlots, {});
  for (int i = 0; i < kAttackStoneSlots; ++i) {
    AttackStone& s = attackStoneControllers[static_cast<size_t>(i)];
    const std::string name = fmt::format("attackStone{}", i + 1);
    b.Bind(s.root, name);
    b.Bind(s.imgStone, name);
    b.Bind(s.canvasGroup, name);
  }
}

float FuzzletBattleController::x() const { return RectTransform::Of(const_cast<GameObject&>(gameObject())).anchoredPosition().x; }

void FuzzletBattleController::Init(const FuzzletInfo& info, const std::vector<StoneType>& bonus, StoneType type,
                                   int maxHP, int attackValue, int levelValue) {
  attack = attackValue;
  level = levelValue;
  maxHp = maxHP;
  fuzzletType = type;
  gameObject().SetActive(true);
  RectTransform& rt = RectTransform::Of(gameObject());
  engine().Service<TweenManager>().Kill(this);
  restX_ = rt.anchoredPosition().x;
  imgFuzzlet->SetSprite(info.icon);
  imgFuzzlet->gameObject().SetActive(true);
  imgFuzzlet->transform().SetLocalScale({1, 1, 1});
  if (const StoneInfo* s = Stone(type)) imgFuzzletType->SetSprite(s->iconOfType);
  hpBar->Init(static_cast<float>(maxHP), static_cast<float>(maxHP));
  for (DamageBonus& d : damageBonusControllers) d.root->SetActive(false);
  for (size_t i = 0; i < bonus.size() && i < damageBonusControllers.size(); ++i) {
    DamageBonus& d = damageBonusControllers[i];
    d.stoneType = bonus[i];
    d.damageBonus = bonus[i] == type ? 4 : 2;
    if (const StoneInfo* s = Stone(bonus[i])) d.imgStone->SetSprite(s->icon);
    d.txtDamageBonus->SetText(fmt::format("+{}", d.damageBonus));
    d.root->SetActive(true);
  }
  HideAttackStones();
  for (GameObject* badge : {damageBoost, strengthBoost, speedBoost}) badge->SetActive(false);
  effectDie->SetActive(false);
  StartRefreshBoost();
}

int FuzzletBattleController::BonusOf(StoneType stone) const {
  for (const DamageBonus& d : damageBonusControllers)
    if (d.root && d.root->activeSelf() && d.stoneType == stone) return d.damageBonus;
  return 1;
}

int FuzzletBattleController::hp() const { return static_cast<int>(hpBar->currentValue() + 0.5f); }

void FuzzletBattleController::HideAttackStones() {
  for (AttackStone& s : attackStoneControllers) {
    engine().Service<TweenManager>().Kill(s.canvasGroup);
    s.canvasGroup->SetAlpha(1);
    s.root->SetActive(false);
  }
}

Routine FuzzletBattleController::Attack(FuzzletBattleController& target, std::vector<StoneType> stones, int comboBonus,
                                        Callback onFinished) {
  Handle<FuzzletBattleController> other(&target);
  HideAttackStones();
  size_t shown = std::min(stones.size(), attackStoneControllers.size());
  for (size_t i = 0; i < shown; ++i) {
    AttackStone& s = attackStoneControllers[i];
    s.stoneType = stones[i];
    if (const StoneInfo* info = Stone(stones[i])) s.imgStone->SetSprite(info->icon);
    s.root->SetActive(true);
  }
  co_await Wait(1.0);
  if (!other) co_return;
  auto& tweens = engine().Service<TweenManager>();
  RectTransform& rt = RectTransform::Of(gameObject());
  const float startX = rt.anchoredPosition().x;
  const float direction = other->x() > startX ? 1.0f : -1.0f;
  Handle<FuzzletBattleController> self(this);
  auto setX = [self](float v) {
    if (!self) return;
    RectTransform& r = RectTransform::Of(self->gameObject());
    r.SetAnchoredPosition({v, r.anchoredPosition().y});
  };
  auto getX = [self] { return self ? self->x() : 0.0f; };
  TweenHandle back = tweens.FloatTo(getX, setX, startX - direction * kUnit, 0.2f).SetTarget(*this);
  co_await WaitWhile([back] { return back.IsPlaying(); });
  TweenHandle forward = tweens.FloatTo(getX, setX, startX + direction * kUnit, 0.2f).SetTarget(*this);
  const BattleInfo& info = DataManager::Context().Catalog().battleInfo;
  bool doubled = false;
  if (BoostActions::IsRunning(BoostType::DoubleDamage)) {
    doubled = engine().random().value() < info.doubleDamageBattleRate;
    if (doubled && onDoubled) onDoubled();
  }
  for (size_t i = 0; i < shown; ++i) {
    if (!other) co_return;
    AttackStone& s = attackStoneControllers[i];
    PlayOneOf(engine(), "fuzzletAttack");
    const int damage = BattleRules::Damage(comboBonus, BonusOf(s.stoneType), doubled, attack, level);
    other->TakeDamage(startX, damage);
    CanvasGroup* group = s.canvasGroup;
    GameObject* root = s.root;
    tweens.Fade([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, 0.5f)
        .SetTarget(*group)
        .OnComplete([group, root] {
          root->SetActive(false);
          group->SetAlpha(1);
        });
    co_await Wait(0.05);
  }
  co_await WaitWhile([forward] { return forward.IsPlaying(); });
  TweenHandle home = tweens.FloatTo(getX, setX, startX, 0.1f).SetTarget(*this);
  co_await WaitWhile([home] { return home.IsPlaying(); });
  co_await NextFrame{};
  if (onFinished) onFinished();
}

void FuzzletBattleController::TakeDamage(float dealerX, int damage) {
  Engine& e = engine();
  Layouts& layouts = e.Service<Layouts>();
  Random& random = e.random();
  if (Layouts::Result text = layouts.Build("battle_damage_text", &holderDamageReceived->transform())) {
    RectTransform& rt = RectTransform::Of(*text.root);
    const Vec2 at{random.Range(-1.0f, 1.0f) * kUnit, random.Range(-0.5f, 0.5f) * kUnit};
    rt.SetAnchoredPosition(at);
    if (Transform* label = text.root->transform().Find("txtDamage"))
      if (Text* t = label->gameObject().GetComponent<Text>()) t->SetText(fmt::format("-{}", damage));
    text.root->AddComponent<AutoDestroy>(kEffectSeconds);
    GameObject* root = text.root;
    e.Service<TweenManager>()
        .FloatTo([root] { return RectTransform::Of(*root).anchoredPosition().y; },
                 [root](float y) { RectTransform::Of(*root).SetAnchoredPosition({RectTransform::Of(*root).anchoredPosition().x, y}); },
                 at.y + kUnit, kEffectSeconds)
        .SetTarget(*root);
  }
  if (Layouts::Result impact = layouts.Build("battle_impact", &holderImpactEffect->transform())) {
    impact.root->AddComponent<AutoDestroy>(kEffectSeconds / 2);
    e.Service<TweenManager>().Scale(impact.root->transform(), 1.6f, kEffectSeconds / 2).SetTarget(*impact.root);
  }
  hpBar->SetProgress(std::max(hpBar->currentValue() - static_cast<float>(damage), 0.0f), false);
  Shake(dealerX);
  PlayOneOf(e, "fuzzletAttackImpact");
}

void FuzzletBattleController::Shake(float dealerX) {
  auto& tweens = engine().Service<TweenManager>();
  Transform& img = imgFuzzlet->transform();
  if (tweens.IsTweening(&img) || tweens.IsTweening(imgFuzzlet)) return;
  tweens.NewSequence()
      .Append(tweens.Scale(img, 1.2f, 0.15f))
      .Append(tweens.Scale(img, 1.0f, 0.15f));
  RectTransform& rt = RectTransform::Of(imgFuzzlet->gameObject());
  const Vec2 home = rt.anchoredPosition();
  const float away = x() >= dealerX ? kUnit : -kUnit;
  GameObject* obj = &imgFuzzlet->gameObject();
  auto set = [obj](float v) { RectTransform& r = RectTransform::Of(*obj); r.SetAnchoredPosition({v, r.anchoredPosition().y}); };
  auto get = [obj] { return RectTransform::Of(*obj).anchoredPosition().x; };
  tweens.NewSequence()
      .Append(tweens.FloatTo(get, set, home.x + away, 0.15f).SetTarget(*imgFuzzlet))
      .Append(tweens.FloatTo(get, set, home.x, 0.15f).SetTarget(*imgFuzzlet));
}

void FuzzletBattleController::Die() {
  imgFuzzlet->gameObject().SetActive(false);
  effectDie->SetActive(true);
  engine().Service<TweenManager>().Scale(effectDie->transform(), 1.5f, 0.6f).SetTarget(*effectDie);
  engine().Service<SoundManager>().Play("fuzzletDie");
}

void FuzzletBattleController::AddBoost(BoostType type) {
  GameObject* badge = type == BoostType::Strength ? strengthBoost : type == BoostType::Speed ? speedBoost : damageBoost;
  badge->SetActive(true);
}

void FuzzletBattleController::StartRefreshBoost() {
  StopRoutine(boostRoutine_);
  boostRoutine_ = StartRoutine(RefreshBoostRoutine());
}

Routine FuzzletBattleController::RefreshBoostRoutine() {
  // Runs before the enemy's drawn boosts are added, so those show until the next refresh;
  // then both fighters follow the player's.
  for (;;) {
    damageBoost->SetActive(BoostActions::IsRunning(BoostType::DoubleDamage));
    strengthBoost->SetActive(BoostActions::IsRunning(BoostType::Strength));
    speedBoost->SetActive(BoostActions::IsRunning(BoostType::Speed));
    co_await Wait(1.0);
  }
}

}  // namespace fz
