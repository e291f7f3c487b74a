/*
 * Brings a save's values back within the limits of the game and its catalog, changing the records
 * in place and counting the corrections. Apply walks the save section by section and hands each
 * value or list to a Fixer, which clamps, replaces or drops what does not fit and logs it. Lists
 * are trimmed before their entries are looked into, because the trim is what removes null entries.
 * Where the catalog has no entries to compare with, looser checks and fixed caps stand in, so that
 * an empty catalog does not wipe the player's lists.
 */
#include "game/data/SaveRanges.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {

// Corrects values and lists, logging each correction once with the field it names.
class Fixer {
 public:
  int corrections = 0;

  // The bounds must lie within int, as the result is cast back, and lo must not exceed hi, which
  // std::clamp requires.
  void Int(const std::string& field, int& v, long long lo, long long hi) {
    long long fixed = std::clamp<long long>(v, lo, hi);
    if (fixed == v) return;
    Note(field, std::to_string(v), std::to_string(fixed));
    v = static_cast<int>(fixed);
  }
  void AtLeastZero(const std::string& field, int& v) { Int(field, v, 0, INT_MAX); }
  void Float(const std::string& field, float& v, float lo, float hi, float otherwise) {
    // A value that is not finite has no nearest bound, so it becomes otherwise. NaN differs from
    // every number, so the test below never takes it for unchanged.
    float fixed = std::isfinite(v) ? std::clamp(v, lo, hi) : otherwise;
    if (fixed == v) return;
    Note(field, fmt::format("{}", v), fmt::format("{}", fixed));
    v = fixed;
  }
  template <class E>
  void Enum(const std::string& field, E& v, E otherwise) {
    if (EnumFromValue<E>(ToValue(v))) return;
    Note(field, std::to_string(ToValue(v)), std::string(NameOf(otherwise)));
    v = otherwise;
  }
  // Keeps the entries that pass keep(), at most max of them, in order.
  template <class L, class Keep>
  void Trim(const std::string& field, L& list, size_t max, Keep keep) {
    // A list that is none stays none and is not turned into an empty one.
    if (list.isNone()) return;
    auto& items = list.mutableVector();
    size_t before = items.size();
    // The predicate holds keep by reference, so a keep with a memory, such as FirstOfEach, has one
    // state even if the algorithm copies the predicate. The cap comes afterwards, so that dropped
    // entries do not use up places.
    std::erase_if(items, [&](auto& item) { return !keep(item); });
    if (items.size() > max) items.resize(max);
    if (items.size() == before) return;
    corrections++;
    Log::Warning("save: {} holds {} entries the game cannot make; {} are kept", field, before, items.size());
  }
  // Only counts and logs; the caller makes the change itself.
  void Note(const std::string& field, const std::string& was, const std::string& now) {
    corrections++;
    Log::Warning("save: {} {} is out of range; {} is used", field, was, now);
  }
};

// Each value at most once, in order of first appearance.
template <class T>
auto FirstOfEach() {
  // The set lives inside the returned lambda, so each list needs a lambda of its own; sharing one
  // would drop from the second list whatever the first had held.
  return [seen = std::set<T>()](const T& v) mutable { return seen.insert(v).second; };
}

constexpr size_t kListCapWithoutCatalog = 1000;
constexpr size_t kBagSlack = 4;  // a bag may hold this many times the catalog's cells

void FixCreature(Fixer& f, const std::string& field, FuzzletData& c, const DataContext& ctx) {
  const auto& creatures = ctx.Catalog().fuzzletInfos;
  // An id is judged only when the catalog has creatures. An unknown one empties its place and the
  // entry stays in the list, so the others keep their positions; the checks below then run on the
  // reset record.
  if (c.fuzzletId != 0 && !creatures.fuzzletInfos.empty() && !creatures.Find(c.fuzzletId)) {
    f.Note(field + ".fuzzletId", std::to_string(c.fuzzletId), "an empty place");
    c.Reset();
  }
  int maxLevel = c.hasFuzzlet() ? c.maxLevel(ctx) : 0;
  // An empty place, or a maximum that makes no sense, falls back to the general limit, so the
  // clamp below has an upper bound of at least 1.
  if (maxLevel <= 0 || maxLevel > FuzzletData::LEVEL_LIMIT) maxLevel = FuzzletData::LEVEL_LIMIT;
  f.Int(field + ".level", c.level, 1, maxLevel);
  f.Int(field + ".exp", c.exp, 0, 99);
  // Taken after the level is corrected, since it caps both histories: a creature of level 5 keeps
  // at most the first 5 entries of each.
  size_t history = static_cast<size_t>(c.level);
  auto sane = [](float v) { return std::isfinite(v) && v >= 0 && v <= SaveRanges::MAX_STAT; };
  f.Trim(field + ".oldAttacks", c.oldAttacks, history, sane);
  f.Trim(field + ".oldHps", c.oldHps, history, sane);
  // Stats out of reach are drawn again by InitIfNeeded, as for a creature never drawn.
  if (!sane(c.attack) || !sane(c.hp)) {
    f.Note(field + ".attack", fmt::format("{}, hp {}", c.attack, c.hp), "fresh stats");
    c.attack = 0;
    c.hp = 0;
  }
}

void FixPrizes(Fixer& f, DataManager& d) {
  f.Trim("gamePlayItems", d.gamePlayItems, SaveRanges::MAX_PRIZES,
         [](const PersistentModelData& p) { return EnumFromValue<ModelType>(ToValue(p.modelType)).has_value(); });
  if (d.gamePlayItems.isNone()) return;
  int moved = 0;
  // Stands in for a coordinate that is not finite; x and y are judged separately, so a good one is
  // kept.
  const Vec2 middle = (SaveRanges::PRIZE_MIN + SaveRanges::PRIZE_MAX) * 0.5f;
  for (PersistentModelData& p : d.gamePlayItems) {
    Vec3 at = p.position;
    at.x = std::isfinite(at.x) ? std::clamp(at.x, SaveRanges::PRIZE_MIN.x, SaveRanges::PRIZE_MAX.x) : middle.x;
    at.y = std::isfinite(at.y) ? std::clamp(at.y, SaveRanges::PRIZE_MIN.y, SaveRanges::PRIZE_MAX.y) : middle.y;
    at.z = 0;
    Vec3 turn = p.rotation;
    // fmod keeps the sign, so -450 becomes -90, and angles already within a full turn do not
    // change.
    for (float* a : {&turn.x, &turn.y, &turn.z}) *a = std::isfinite(*a) ? std::fmod(*a, 360.0f) : 0.0f;
    if (at != p.position || turn != p.rotation) ++moved;
    p.position = at;
    p.rotation = turn;
  }
  // Counts as one correction with one log line, however many prizes moved.
  if (moved > 0) {
    f.corrections++;
    Log::Warning("save: gamePlayItems has {} prizes outside the machine; they are put back inside", moved);
  }
}

}  // namespace

// Stops at INT_MAX, because adding 1 there would overflow a signed int, which is undefined.
int SaveRanges::Increment(int counter) { return counter < INT_MAX ? counter + 1 : INT_MAX; }

int SaveRanges::Apply(DataManager& d, const DataContext& ctx) {
  Fixer f;
  const GameCatalog& catalog = ctx.Catalog();

  // Compares the raw numbers, so it relies on Done being the lowest stage and RefreshMachine the
  // highest.
  if (int stage = ToValue(d.tutorialStage); stage < ToValue(TutorialStage::Done) ||
                                            stage > ToValue(TutorialStage::RefreshMachine)) {
    f.Note("tutorialStage", std::to_string(ToValue(d.tutorialStage)), "Done");
    d.tutorialStage = TutorialStage::Done;
  }
  // Copies are needed because Int corrects through a reference, while these two are reached by
  // getter and setter.
  int gold = d.Gold(), diamond = d.Diamond();
  f.Int("gold", gold, 0, DataManager::MAX_GOLD);
  f.Int("diamond", diamond, 0, DataManager::MAX_DIAMOND);
  d.SetGold(gold);
  d.SetDiamond(diamond);
  f.AtLeastZero("numberOfBattlePlayed", d.numberOfBattlePlayed);

  // With the nulls gone, the loop below can dereference each entry; those after a dropped one move
  // up.
  f.Trim("fuzzletDatas", d.fuzzletDatas, 3, [](const auto& c) { return c != nullptr; });
  for (size_t i = 0; i < d.fuzzletDatas.size(); ++i)
    FixCreature(f, "fuzzletDatas[" + std::to_string(i) + "]", *d.fuzzletDatas[i], ctx);

  // Gallery lists: catalog ids, once each.
  const auto& creatures = catalog.fuzzletInfos;
  // Without catalog creatures any positive id passes, and the list is held only by the fixed cap.
  auto knownCreature = [&creatures](int id) {
    return creatures.fuzzletInfos.empty() ? id > 0 : creatures.Find(id) != nullptr;
  };
  size_t creatureCap = creatures.fuzzletInfos.empty() ? kListCapWithoutCatalog : creatures.fuzzletInfos.size();
  for (auto [name, list] : {std::pair{"unlockedFuzzlets", &d.unlockedFuzzlets}, {"viewedFuzzlets", &d.viewedFuzzlets},
                            {"receivedDiamondFuzzlets", &d.receivedDiamondFuzzlets}}) {
    // Made anew for each list, so the same id may stand in several lists but only once in each.
    auto once = FirstOfEach<int>();
    f.Trim(name, *list, creatureCap, [&](int id) { return knownCreature(id) && once(id); });
  }

  {
    auto once = FirstOfEach<StoneType>();
    // The order of the tests matters: the null check comes before the pointer is used, and the
    // loop below relies on no null being left.
    f.Trim("stoneDatas", d.stoneDatas, kAllElements.size(),
           [&](const auto& s) { return s && IsElement(s->stoneType) && once(s->stoneType); });
    for (auto& s : d.stoneDatas) f.Int("stoneDatas." + std::string(NameOf(s->stoneType)), s->quantity, 0, DataManager::MAX_STONE);
  }

  if (SpinnerData* sp = d.spinnerData.get()) {
    f.AtLeastZero("spinnerData.spinnedCount", sp->spinnedCount);
    f.AtLeastZero("spinnerData.spinnedVideoCount", sp->spinnedVideoCount);
    size_t slots = catalog.spinnerInfo.slotInfos.empty() ? kListCapWithoutCatalog : catalog.spinnerInfo.slotInfos.size();
    // Every entry passes, so only the cap can shorten this list. Bad fields are replaced one by
    // one below, which leaves the slots in their places.
    f.Trim("spinnerData.slotDatas", sp->slotDatas, slots, [](const SpinnerSlotData&) { return true; });
    for (size_t i = 0; i < sp->slotDatas.size(); ++i) {
      SpinnerSlotData& s = sp->slotDatas[i];
      std::string at = "spinnerData.slotDatas[" + std::to_string(i) + "]";
      f.Enum(at + ".slotType", s.slotType, SpinnerSlotType::Gold);
      f.AtLeastZero(at + ".value", s.value);
      f.Float(at + ".weight", s.weight, 0, MAX_STAT, 0);
      f.Enum(at + ".stoneType", s.stoneType, StoneType::Bug);
    }
  }

  if (CharacterData* ch = d.characterData.get()) {
    const auto& known = catalog.characterInfos;
    auto knownCharacter = [&known](int id) { return known.characterInfos.empty() ? id > 0 : known.Find(id) != nullptr; };
    size_t cap = known.characterInfos.empty() ? kListCapWithoutCatalog : known.characterInfos.size();
    for (auto [name, list] : {std::pair{"characterData.unlockedCharacter", &ch->unlockedCharacter},
                              {"characterData.viewedCharacter", &ch->viewedCharacter}}) {
      auto once = FirstOfEach<int>();
      f.Trim(name, *list, cap, [&](int id) { return knownCharacter(id) && once(id); });
    }
    // Runs after the lists are trimmed, so the first unlocked character is one that passed the
    // check. With 7 and 9 unlocked, an unknown 50 becomes 7; with none unlocked it becomes 0,
    // which is accepted as it is.
    if (ch->equipedCharacter != 0 && !knownCharacter(ch->equipedCharacter)) {
      int instead = ch->unlockedCharacter.empty() ? 0 : ch->unlockedCharacter.front();
      f.Note("characterData.equipedCharacter", std::to_string(ch->equipedCharacter), std::to_string(instead));
      ch->equipedCharacter = instead;
    }
  }

  if (BattleData* b = d.battleData.get()) {
    f.AtLeastZero("battleData.countBattlePlayed", b->countBattlePlayed);
    f.AtLeastZero("battleData.countBattlePlayedForEliteEnemy", b->countBattlePlayedForEliteEnemy);
    auto boostOnce = FirstOfEach<BoostType>();
    f.Trim("battleData.boostDatas", b->boostDatas, kBoostTypeNames.size(), [&](const auto& x) {
      return x && EnumFromValue<BoostType>(ToValue(x->boostType)) && boostOnce(x->boostType);
    });
    for (auto& x : b->boostDatas) f.Int("battleData.boostDatas." + std::string(NameOf(x->boostType)), x->quantity, 0, MAX_COUNT);
    // A second memory, as a boost type may appear in both lists.
    auto usedOnce = FirstOfEach<BoostType>();
    f.Trim("battleData.boostUsedDatas", b->boostUsedDatas, kBoostTypeNames.size(), [&](const auto& x) {
      return x && EnumFromValue<BoostType>(ToValue(x->boostType)) && usedOnce(x->boostType);
    });
  }

  if (MissionData* m = d.missionData.get()) {
    // The day's missions and the one for finishing them all.
    f.Trim("missionData.missions", m->missions, MissionData::numberOfMission + 1, [](const auto& x) {
      return x && EnumFromValue<MissionType>(ToValue(x->type)).has_value();
    });
    for (size_t i = 0; i < m->missions.size(); ++i) {
      MissionDetail& x = *m->missions[i];
      std::string at = "missionData.missions[" + std::to_string(i) + "]";
      // The target goes first because it is the upper bound for the current value: a target of -5
      // with a current value of 3 ends as 0 and 0. Left negative, it would put the upper bound
      // below the lower.
      f.AtLeastZero(at + ".valueTarget", x.valueTarget);
      f.Int(at + ".currentValue", x.currentValue, 0, x.valueTarget);
      if (x.reward) {
        f.Enum(at + ".reward.type", x.reward->type, ItemType::Gold);
        f.AtLeastZero(at + ".reward.quantity", x.reward->quantity);
      }
    }
  }

  if (BagShopStoneData* shop = d.bagShopStoneData.get()) {
    int packs = catalog.bagShopStoneInfo.numberOfStonePack;
    // No test for repeats here, so several packages may hold the same stone type.
    f.Trim("bagShopStoneData.packageDatas", shop->packageDatas,
           packs > 0 ? static_cast<size_t>(packs) : kAllElements.size(),
           [](const auto& p) { return p && IsElement(p->stoneType); });
    for (size_t i = 0; i < shop->packageDatas.size(); ++i) {
      BagShopStonePackageData& p = *shop->packageDatas[i];
      std::string at = "bagShopStoneData.packageDatas[" + std::to_string(i) + "]";
      f.Int(at + ".quantity", p.quantity, 0, MAX_COUNT);
      f.AtLeastZero(at + ".price", p.price);
    }
  }

  if (FuzzletBagData* bag = d.fuzzletBagData.get(); bag && !bag->slotDatas.isNone()) {
    // A bag made for a larger catalog stays as it is, within reason.
    const size_t cells = static_cast<size_t>(std::max(catalog.fuzzletBagInfo.capacity(), 1));
    f.Trim("fuzzletBagData.slotDatas", bag->slotDatas, kBagSlack * cells,
           [](const auto& s) { return s && s->fuzzletData; });
    for (size_t i = 0; i < bag->slotDatas.size(); ++i)
      FixCreature(f, "fuzzletBagData.slotDatas[" + std::to_string(i) + "]", *bag->slotDatas[i]->fuzzletData, ctx);
  }

  // A volume that is not finite becomes 1, the top of the range.
  f.Float("soundVolume", d.soundVolume, 0, 1, 1);
  f.Float("musicVolume", d.musicVolume, 0, 1, 1);
  if (d.androidLocalNotificationIds.size() > static_cast<size_t>(MAX_NOTIFICATION_IDS)) {
    // The newest are the ones still scheduled.
    auto& ids = d.androidLocalNotificationIds.mutableVector();
    size_t before = ids.size();
    // Cuts from the front, where Trim would cut the end, so the correction is counted and logged
    // by hand.
    ids.erase(ids.begin(), ids.end() - MAX_NOTIFICATION_IDS);
    f.corrections++;
    Log::Warning("save: androidLocalNotificationIds holds {} entries the game cannot make; {} are kept", before,
                 ids.size());
  }
  f.AtLeastZero("countResetClawMachine", d.countResetClawMachine);
  f.AtLeastZero("countResetMachineByVideo", d.countResetMachineByVideo);
  f.AtLeastZero("countResetMachineByGold", d.countResetMachineByGold);
  FixPrizes(f, d);
  return f.corrections;
}

}  // namespace fz
