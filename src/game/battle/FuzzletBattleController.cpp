/*
 * Runs one fighter on the battle panel: picture, health bar, bonus slots, attack stones and boost
 * badges. BindWidgets has to fill the fields first, then Init sets the stats and resets the
 * widgets for a fight. Attack is a routine spread over many frames: stones appear, the body
 * lunges, and each thrown stone calls TakeDamage on the other fighter when it lands. Its callbacks
 * hold the fighters by handle, since either may be gone by then. The bonus slots Init shows are
 * also the data that BonusOf reads for the damage.
 */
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
#include "game/battle/BattleStoneFlight.h"
#include "game/battle/BoostActions.h"
#include "game/battle/FuzzletBattleHPBarController.h"
#include "game/core/AutoDestroy.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/NestedController.h"
#include "game/data/DataManager.h"
#include "game/data/FuzzletInfo.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
const StoneInfo* Stone(StoneType t) { return DataManager::Context().Catalog().FindStone(t); }
void PlayOneOf(Engine& e, const char* stem) {
  // The upper bound is left out, so the stem gets 1, 2 or 3 appended.
  e.Service<SoundManager>().Play(fmt::format("{}{}", stem, e.random().Range(1, 4)));
}
}  // namespace

void FuzzletBattleController::BindWidgets(WidgetBinder& b) {
  b.Bind(body, "body");
  b.Bind(imgFuzzlet, "imgFuzzlet");
  b.Bind(imgFuzzletType, "imgFuzzletType");
  hpBar = NestedController::Attach<FuzzletBattleHPBarController>(b, "hpBar");
  b.Bind(damageBoost, "damageBoost");
  b.Bind(strengthBoost, "strengthBoost");
  b.Bind(speedBoost, "speedBoost");
  b.Bind(holderDamageReceived, "holderDamageReceived");
  b.Bind(holderImpactEffect, "holderImpactEffect");
  b.Bind(effectDie, "effectDie");
  b.BindOptional(eliteAura, "eliteAura");
  b.BindOptional(eliteCrown, "eliteCrown");
  // The layout may mirror the picture with a negative x scale. The sign is remembered because
  // ApplyPictureScale overwrites the whole scale.
  if (imgFuzzlet) facing_ = imgFuzzlet->transform().localScale().x < 0 ? -1.0f : 1.0f;
  damageBonusControllers.assign(kBonusSlots, {});
  for (int i = 0; i < kBonusSlots; ++i) {
    DamageBonus& d = damageBonusControllers[static_cast<size_t>(i)];
    // Slot names count from 1, so index 0 binds damageBonus1. The children are bound by path
    // because imgStone occurs in several slots, and a bare name with more than one match is an
    // error.
    const std::string name = fmt::format("damageBonus{}", i + 1);
    b.Bind(d.root, name);
    b.Bind(d.imgStone, name + "/imgStone");
    b.Bind(d.txtDamageBonus, name + "/txtDamageBonus");
  }
  attackStoneControllers.assign(kAttackStoneSlots, {});
  stoneHomes_.assign(kAttackStoneSlots, {});
  for (int i = 0; i < kAttackStoneSlots; ++i) {
    AttackStone& s = attackStoneControllers[static_cast<size_t>(i)];
    const std::string name = fmt::format("attackStone{}", i + 1);
    b.Bind(s.root, name);
    // A path is followed from the binder's root, while a bare name is searched for at any depth,
    // so only the path has to mention body.
    b.Bind(s.imgStone, "body/" + name + "/imgStone");
    b.Bind(s.canvasGroup, name);
    // The place given by the layout is kept so that HideAttackStones can put the slot back.
    if (s.root) stoneHomes_[static_cast<size_t>(i)] = RectTransform::Of(*s.root).anchoredPosition();
  }
}

Transform& FuzzletBattleController::Layer() { return flightLayer ? *flightLayer : transform(); }

Vec3 FuzzletBattleController::impactPoint() const {
  return holderImpactEffect ? holderImpactEffect->transform().position() : transform().position();
}

void FuzzletBattleController::ApplyPictureScale(float grow) {
  // The facing sign goes on x alone: a mirrored fighter gets -size and size, so it is flipped
  // sideways but stays upright.
  const float size = (elite_ ? kEliteScale : 1.0f) * grow;
  imgFuzzlet->transform().SetLocalScale({facing_ * size, size, 1});
}

void FuzzletBattleController::SetElite(bool elite) {
  elite_ = elite;
  // The marks are optional widgets and may be null. They also follow the picture's own state, so a
  // fighter whose picture is hidden does not get an aura.
  for (GameObject* mark : {eliteAura, eliteCrown})
    if (mark) mark->SetActive(elite && imgFuzzlet->gameObject().activeSelf());
  ApplyPictureScale();
}

float FuzzletBattleController::x() const { return RectTransform::Of(const_cast<GameObject&>(gameObject())).anchoredPosition().x; }

float FuzzletBattleController::bodyX() const { return body ? RectTransform::Of(*body).anchoredPosition().x : 0; }

void FuzzletBattleController::SetBodyX(float v) {
  if (!body) return;
  RectTransform& r = RectTransform::Of(*body);
  r.SetAnchoredPosition({v, r.anchoredPosition().y});
}

void FuzzletBattleController::Init(const FuzzletInfo& info, const std::vector<StoneType>& bonus, StoneType type,
                                   int maxHP, int attackValue, int levelValue) {
  attack = attackValue;
  level = levelValue;
  maxHp = maxHP;
  fuzzletType = type;
  gameObject().SetActive(true);
  // Lunge tweens have this controller as target. One left running would move the body again after
  // the reset on the next line.
  engine().Service<TweenManager>().Kill(this);
  SetBodyX(0);
  imgFuzzlet->SetSprite(info.icon);
  imgFuzzlet->gameObject().SetActive(true);
  // Each fighter starts plain, so an elite has to be marked after Init. The call also restores the
  // picture's scale.
  SetElite(false);
  if (const StoneInfo* s = Stone(type)) imgFuzzletType->SetSprite(s->iconOfType);
  hpBar->Init(static_cast<float>(maxHP), static_cast<float>(maxHP));
  // BonusOf counts active slots, so a slot left showing from the previous fighter would still
  // raise the damage.
  for (DamageBonus& d : damageBonusControllers) d.root->SetActive(false);
  for (size_t i = 0; i < bonus.size() && i < damageBonusControllers.size(); ++i) {
    DamageBonus& d = damageBonusControllers[i];
    d.stoneType = bonus[i];
    // The fighter's own element is worth 4, another bonus element 2, and BonusOf gives 1 for the
    // rest. With a damage base of 4 and no combo, that is 16, 8 or 4 for a stone.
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

// Adding a half before the cut rounds to the nearest whole number, 41.6 to 42. This works because
// TakeDamage keeps the value at 0 or above.
int FuzzletBattleController::hp() const { return static_cast<int>(hpBar->currentValue() + 0.5f); }

void FuzzletBattleController::HideAttackStones() {
  auto& tweens = engine().Service<TweenManager>();
  for (size_t i = 0; i < attackStoneControllers.size(); ++i) {
    AttackStone& s = attackStoneControllers[i];
    // Tweens are stopped before the values are reset; a pop-in still running would write its own
    // scale over the 1 set below.
    tweens.Kill(s.canvasGroup);
    tweens.Kill(&s.root->transform());
    s.canvasGroup->SetAlpha(1);
    s.root->transform().SetLocalScale({1, 1, 1});
    if (i < stoneHomes_.size()) RectTransform::Of(*s.root).SetAnchoredPosition(stoneHomes_[i]);
    s.root->SetActive(false);
  }
}

void FuzzletBattleController::ShowAttackStone(AttackStone& s, const Vec3* origin, int order) {
  const StoneInfo* info = Stone(s.stoneType);
  if (info) s.imgStone->SetSprite(info->icon);
  GameObject* root = s.root;
  // May run after ShowAttackStone has returned, when a flight lands, so it captures the object
  // pointer by value and not the local names.
  auto popIn = [root](TweenManager& tweens) {
    root->SetActive(true);
    root->transform().SetLocalScale({0.3f, 0.3f, 1});
    tweens.Scale(root->transform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
  };
  Engine* e = &engine();
  if (!origin || !info) {
    popIn(e->Service<TweenManager>());
    return;
  }
  // Grabbed in the machine: it flies from there to its place above the fighter.
  BattleStoneFlight::Def flight;
  flight.sprite = info->icon;
  flight.from = *origin;
  // The slot is still hidden but already back at its home place, as Attack calls HideAttackStones
  // first, so this is where the stone will rest.
  flight.to = root->transform().position();
  flight.seconds = kArriveSeconds;
  // Spreads the stones apart: slots 0, 1 and 2 rise by 0.6, 1.1 and 1.6, and neighbours spin in
  // opposite directions.
  flight.arc = 0.6f + 0.5f * static_cast<float>(order);
  flight.spin = order % 2 ? -360.0f : 360.0f;
  flight.fromScale = 0.8f;
  // The slot may be destroyed while the stone is in the air; the handle lets the landing notice
  // that and skip the pop-in.
  Handle<GameObject> h(root);
  BattleStoneFlight::Launch(*e, Layer(), flight, [h, e, popIn] {
    if (h) popIn(e->Service<TweenManager>());
  });
}

// One fighter's turn. The lists are taken by value because the routine goes on after the call
// returns, and the target is turned into a handle before the first wait. When a check finds the
// target gone, the routine ends at once and onFinished is not called.
Routine FuzzletBattleController::Attack(FuzzletBattleController& target, std::vector<StoneType> stones, int comboBonus,
                                        Callback onFinished, std::vector<Vec3> origins) {
  Handle<FuzzletBattleController> other(&target);
  HideAttackStones();
  // Stones beyond the number of slots are neither shown nor thrown, so they deal no damage.
  size_t shown = std::min(stones.size(), attackStoneControllers.size());
  for (size_t i = 0; i < shown; ++i) {
    AttackStone& s = attackStoneControllers[i];
    s.stoneType = stones[i];
    ShowAttackStone(s, i < origins.size() ? &origins[i] : nullptr, static_cast<int>(i));
  }
  if (!origins.empty()) CatalogSound::Play(engine(), &SoundCollection::receiveStone);
  co_await Wait(1.0);
  if (!other) co_return;
  auto& tweens = engine().Service<TweenManager>();
  const float startX = x();
  // The side is read from the positions, so the same code serves both fighters: a target at a
  // greater x gives 1, and the body pulls back to the left before it lunges right.
  const float direction = other->x() > startX ? 1.0f : -1.0f;
  Handle<FuzzletBattleController> self(this);
  // The body lunges; the bars and badges stay where they are.
  auto setX = [self](float v) { if (self) self->SetBodyX(v); };
  auto getX = [self] { return self ? self->bodyX() : 0.0f; };
  // All three moves are measured from this one value. From rest 0 towards the right, the body goes
  // to -kUnit, then to kUnit, then to 0.
  const float rest = bodyX();
  TweenHandle back = tweens.FloatTo(getX, setX, rest - direction * kUnit, 0.2f).SetTarget(*this);
  co_await WaitWhile([back] { return back.IsPlaying(); });
  // Not awaited yet, so that the stones leave while the body is still moving forward.
  TweenHandle forward = tweens.FloatTo(getX, setX, rest + direction * kUnit, 0.2f).SetTarget(*this);
  const BattleInfo& info = DataManager::Context().Catalog().battleInfo;
  bool doubled = false;
  if (BoostActions::IsRunning(BoostType::DoubleDamage)) {
    // Rolled once per attack, so its stones are either all doubled or none is.
    doubled = engine().random().value() < info.doubleDamageBattleRate;
    if (doubled && onDoubled) onDoubled();
  }
  // Each stone is thrown in slot order; its hit lands when it reaches the target.
  std::vector<TweenHandle> flights;
  for (size_t i = 0; i < shown; ++i) {
    // The short wait at the end of each round gives the target a chance to disappear between two
    // throws.
    if (!other) co_return;
    AttackStone& s = attackStoneControllers[i];
    PlayOneOf(engine(), "fuzzletAttack");
    // Worked out at the throw and captured by value, so nothing that happens to the slot later
    // changes a stone already in the air.
    const int damage = BattleRules::Damage(comboBonus, BonusOf(s.stoneType), doubled, attack, level);
    BattleStoneFlight::Def flight;
    if (const StoneInfo* stone = Stone(s.stoneType)) flight.sprite = stone->icon;
    flight.from = s.root->transform().position();
    flight.to = other->impactPoint();
    flight.seconds = kThrowSeconds;
    flight.arc = 1.6f + 0.4f * static_cast<float>(i);
    flight.spin = -direction * 540.0f;
    flight.fromScale = 1.1f;
    flight.toScale = 0.8f;
    // Hidden only after its position was read; the flying copy takes its place from here.
    s.root->SetActive(false);
    flights.push_back(BattleStoneFlight::Launch(engine(), Layer(), flight, [other, startX, damage] {
      if (other) other->TakeDamage(startX, damage);
    }));
    co_await Wait(0.05);
  }
  // Hits are dealt as flights complete, so waiting for the last one puts the whole damage before
  // onFinished.
  co_await WaitWhile([flights] {
    return std::any_of(flights.begin(), flights.end(), [](const TweenHandle& f) { return f.IsPlaying(); });
  });
  // The lunge and the return both write the body's x, so the first has to end before the second
  // starts.
  co_await WaitWhile([forward] { return forward.IsPlaying(); });
  TweenHandle home = tweens.FloatTo(getX, setX, rest, 0.1f).SetTarget(*this);
  co_await WaitWhile([home] { return home.IsPlaying(); });
  co_await NextFrame{};
  if (onFinished) onFinished();
}

// Shows the number and the impact picture when their layouts can be built, and lowers the health
// either way. Reaching 0 does not call Die; that step is left to the caller.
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
    // Only the height is animated; x is read back at each step so that the random sideways offset
    // survives.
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
  // A hit of 8 on 5 remaining health leaves 0, not -3.
  hpBar->SetProgress(std::max(hpBar->currentValue() - static_cast<float>(damage), 0.0f), false);
  Shake(dealerX);
  PlayOneOf(e, "fuzzletAttackImpact");
}

void FuzzletBattleController::Shake(float dealerX) {
  auto& tweens = engine().Service<TweenManager>();
  Transform& img = imgFuzzlet->transform();
  // A hit during a running shake gets no shake of its own. Otherwise rest and home would be read
  // in mid-move, and the picture would settle there, too large or out of place.
  if (tweens.IsTweening(&img) || tweens.IsTweening(imgFuzzlet)) return;
  // Scaled with its facing and size kept.
  const Vec3 rest = img.localScale();
  tweens.NewSequence()
      .Append(tweens.Scale(img, Vec3{rest.x * 1.2f, rest.y * 1.2f, 1}, 0.15f))
      .Append(tweens.Scale(img, rest, 0.15f));
  RectTransform& rt = RectTransform::Of(imgFuzzlet->gameObject());
  const Vec2 home = rt.anchoredPosition();
  // Pushes the picture away from the dealer: to the right when the dealer stands to the left or at
  // the same x, else to the left.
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
  // The marks are hidden here as well, because SetElite looked at the picture's state only when it
  // was called.
  for (GameObject* mark : {eliteAura, eliteCrown})
    if (mark) mark->SetActive(false);
  effectDie->SetActive(true);
  engine().Service<TweenManager>().Scale(effectDie->transform(), 1.5f, 0.6f).SetTarget(*effectDie);
  engine().Service<SoundManager>().Play("fuzzletDie");
}

void FuzzletBattleController::AddBoost(BoostType type) {
  // Any type other than strength or speed lights the damage badge.
  GameObject* badge = type == BoostType::Strength ? strengthBoost : type == BoostType::Speed ? speedBoost : damageBoost;
  badge->SetActive(true);
}

void FuzzletBattleController::StartRefreshBoost() {
  // The old loop has to stop first, or each Init would leave one more loop writing the same
  // badges.
  StopRoutine(boostRoutine_);
  boostRoutine_ = StartRoutine(RefreshBoostRoutine());
}

Routine FuzzletBattleController::RefreshBoostRoutine() {
  // Runs before the enemy's drawn boosts are added, so those show until the next refresh;
  // then both fighters follow the player's.
  for (;;) {
    // All three badges are rewritten on each pass, so one whose boost has run out disappears about
    // a second later at most, and so does one shown by AddBoost without a running timer.
    damageBoost->SetActive(BoostActions::IsRunning(BoostType::DoubleDamage));
    strengthBoost->SetActive(BoostActions::IsRunning(BoostType::Strength));
    speedBoost->SetActive(BoostActions::IsRunning(BoostType::Speed));
    co_await Wait(1.0);
  }
}

}  // namespace fz
