/*
 * Fills catalog records from nodes in a common pattern: start from a fresh value, fetch fields by
 * key, report leftover keys, then hand the value to out. Get leaves a missing or null field at its
 * default, while Need fails on it; both pick the Read overload by the member's type, so nested
 * records and lists recurse through the same set. ReportUnknownKeys has to come after the last
 * fetch, or valid keys would be reported. A throw on the way leaves out unchanged.
 */
#include "game/data/CatalogRecords.h"

#include <nlohmann/json.hpp>

namespace fz {

namespace {
// Pairs come as {"x": .., "y": ..} or as a two-element list.
template <class V, class F>
void ReadPair(const CatalogNode& n, V& out, const char* a, const char* b, F read) {
  if (n.json().is_array()) {
    // The list form must be complete: [4, 5] gives x 4 and y 5, while one or three elements fail.
    // The object form below may leave a key out.
    if (n.size() != 2) n.Fail("expected a pair of two numbers");
    // Works on a copy, so a failure in the second number does not leave out with only the first
    // one replaced.
    V v = out;
    read(n.At(0), v.x);
    read(n.At(1), v.y);
    out = v;
    return;
  }
  n.ExpectObject();
  // Starting from the current value keeps a coordinate that is not given: {"x": 3} read over (1,
  // 2) gives (3, 2).
  V v = out;
  if (n.Has(a)) read(n.Child(a), v.x);
  if (n.Has(b)) read(n.Child(b), v.y);
  n.ReportUnknownKeys();
  out = v;
}
}  // namespace

void CatalogRecords::Read(const CatalogNode& n, Vec2& out) {
  ReadPair(n, out, "x", "y", [](const CatalogNode& c, float& f) { f = c.AsFloat(); });
}

void CatalogRecords::Read(const CatalogNode& n, Vector2Int& out) {
  // Elements go through AsInt here, so [1.5, 2] fails, although the same text is a valid Vec2.
  ReadPair(n, out, "x", "y", [](const CatalogNode& c, int& i) { i = c.AsInt(); });
}

void CatalogRecords::Read(const CatalogNode& n, MinMax& out) {
  // Only the object form works for this type: Get calls Has, which fails on a list such as [1, 5].
  MinMax v;
  Get(n, "min", v.min);
  Get(n, "max", v.max);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, ItemData& out) {
  ItemData v;
  Need(n, "type", v.type);
  Get(n, "quantity", v.quantity);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, FuzzletInfo& out) {
  FuzzletInfo v;
  Need(n, "id", v.id);
  // The file has to spell the key exactly like this. Another spelling is reported as unknown and
  // leaves the member at its default.
  Get(n, "fuzzletNane", v.fuzzletNane);
  Get(n, "icon", v.icon);
  Get(n, "iconAvatar", v.iconAvatar);
  Get(n, "maxLevel", v.maxLevel);
  Get(n, "previousEvolutionId", v.previousEvolutionId);
  Get(n, "sellPrice", v.sellPrice);
  Get(n, "fuzzletStory", v.fuzzletStory);
  Get(n, "stones", v.stones);
  Get(n, "types", v.types);
  Get(n, "evolveStoneNeeded", v.evolveStoneNeeded);
  Get(n, "changeToEvolve", v.changeToEvolve);
  Get(n, "finalEvolveSuccessRate", v.finalEvolveSuccessRate);
  Get(n, "finalEvolveStoneNeeded", v.finalEvolveStoneNeeded);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, FuzzletInfos& out) {
  FuzzletInfos v;
  Get(n, "slot2UnlockPrice", v.slot2UnlockPrice);
  Get(n, "slot3UnlockPrice", v.slot3UnlockPrice);
  Get(n, "fuzzletInfos", v.fuzzletInfos);
  n.ReportUnknownKeys();
  // Runs once the list is filled and before the value goes to out; called any earlier, it would
  // not see the fuzzlets from the file.
  v.Link();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, StoneInfo& out) {
  StoneInfo v;
  // Without this field, the third entry fails with: catalog/stones.json: stoneInfos[2]: missing
  // field "type".
  Need(n, "type", v.type);
  Get(n, "icon", v.icon);
  Get(n, "iconOfType", v.iconOfType);
  Get(n, "iconOfTypeSquare", v.iconOfTypeSquare);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, ItemInfo& out) {
  ItemInfo v;
  Need(n, "type", v.type);
  Get(n, "icon", v.icon);
  Get(n, "itemName", v.itemName);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, BoostInfo& out) {
  BoostInfo v;
  // Required, because an entry without it would otherwise pass as DoubleDamage, the member's
  // default. Both "Strength" and 1 select the same boost.
  Need(n, "boostType", v.boostType);
  Get(n, "boostName", v.boostName);
  Get(n, "boostDescription", v.boostDescription);
  Get(n, "price", v.price);
  Get(n, "icon", v.icon);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, TypeAdvantage& out) {
  TypeAdvantage v;
  Need(n, "defenderType", v.defenderType);
  Get(n, "attackerTypes", v.attackerTypes);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, EliteEnemyAppearRate& out) {
  EliteEnemyAppearRate v;
  Need(n, "battleNo", v.battleNo);
  Get(n, "rateToAppearInPercent", v.rateToAppearInPercent);
  // A rate left out here takes this record's own default; it does not fall back to the field of
  // the same name in BattleInfo.
  Get(n, "rateToGetGoodStoneInPercent", v.rateToGetGoodStoneInPercent);
  Get(n, "rateToGetBoostInPercent", v.rateToGetBoostInPercent);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, BattleInfo& out) {
  BattleInfo v;
  Get(n, "delayWatchVideoForBoost", v.delayWatchVideoForBoost);
  Get(n, "boostDuration", v.boostDuration);
  // One bad boost fails the whole load. A text as the second boost's price gives:
  // catalog/battle.json: boostInfos[1].price: expected a whole number, found the text "ten".
  Get(n, "boostInfos", v.boostInfos);
  Get(n, "typeAdvantages", v.typeAdvantages);
  Get(n, "gemToRefreshClawMachine", v.gemToRefreshClawMachine);
  Get(n, "doubleDamageBattleRate", v.doubleDamageBattleRate);
  Get(n, "doubleDamageCoinRate", v.doubleDamageCoinRate);
  Get(n, "doubleDamageStoneRate", v.doubleDamageStoneRate);
  Get(n, "doubleDamageGemRate", v.doubleDamageGemRate);
  Get(n, "fullLevelPetRewardCoin", v.fullLevelPetRewardCoin);
  Get(n, "fullLevelPetRewardStone", v.fullLevelPetRewardStone);
  Get(n, "rateToGetGoodStoneInPercent", v.rateToGetGoodStoneInPercent);
  Get(n, "rateToGetBoostInPercent", v.rateToGetBoostInPercent);
  Get(n, "eliteEnemyAppearRates", v.eliteEnemyAppearRates);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, CharacterLook& out) {
  // No field is required, so an empty object is valid and gives the default look.
  CharacterLook v;
  Get(n, "kind", v.kind);
  Get(n, "color", v.color);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, CharacterInfo& out) {
  CharacterInfo v;
  Need(n, "id", v.id);
  Get(n, "icon", v.icon);
  Get(n, "figure", v.figure);
  Get(n, "skydive", v.skydive);
  Get(n, "happy", v.happy);
  Get(n, "characterName", v.characterName);
  Get(n, "characterStory", v.characterStory);
  // The nested object checks its own keys, so a stray key in it is reported with a path ending in
  // ".look".
  Get(n, "look", v.look);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, CharacterInfos& out) {
  CharacterInfos v;
  Get(n, "gachaPrice", v.gachaPrice);
  Get(n, "characterInfos", v.characterInfos);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, FuzzletBagInfo& out) {
  FuzzletBagInfo v;
  Get(n, "numberOfPage", v.numberOfPage);
  Get(n, "numberOfItemPerPage", v.numberOfItemPerPage);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, SpinnerSlotInfo& out) {
  SpinnerSlotInfo v;
  Get(n, "weight", v.weight);
  // The order of fetches decides which error is seen: with a malformed weight and no slotType, the
  // weight is reported, since the first failure throws.
  Need(n, "slotType", v.slotType);
  Get(n, "value", v.value);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, SpinnerInfo& out) {
  SpinnerInfo v;
  Get(n, "slotInfos", v.slotInfos);
  Get(n, "timeToRefreshSpinner", v.timeToRefreshSpinner);
  Get(n, "starRewardGoldQuantity", v.starRewardGoldQuantity);
  Get(n, "starRandomStoneQuantity", v.starRandomStoneQuantity);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, ShopGoldInfo& out) {
  ShopGoldInfo v;
  Get(n, "goldReceived", v.goldReceived);
  Get(n, "diamondCost", v.diamondCost);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, ShopInfo& out) {
  ShopInfo v;
  Get(n, "shopGoldInfos", v.shopGoldInfos);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, MissionItemInfo& out) {
  MissionItemInfo v;
  Need(n, "type", v.type);
  Get(n, "icon", v.icon);
  Get(n, "missionName", v.missionName);
  Get(n, "missionDescription", v.missionDescription);
  Get(n, "valueTarget", v.valueTarget);
  Get(n, "rewards", v.rewards);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, MissionInfo& out) {
  MissionInfo v;
  Get(n, "missions", v.missions);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, BagShopStoneInfo& out) {
  BagShopStoneInfo v;
  Get(n, "numberOfStoneRange", v.numberOfStoneRange);
  Get(n, "pricePerStone", v.pricePerStone);
  Get(n, "numberOfStonePack", v.numberOfStonePack);
  Get(n, "refreshPrice", v.refreshPrice);
  Get(n, "timeToRefresh", v.timeToRefresh);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, SoundCollection& out) {
  SoundCollection v;
  // The keys come from the collection itself, so an entry added to clips() is read without a
  // change here. Each clip pointer is written through while v is still in place, before the move
  // below.
  for (auto& [name, clip] : v.clips()) Get(n, name, *clip);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, CommonSprites& out) {
  CommonSprites v;
  Get(n, "boostShop", v.boostShop);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, PromotedGame& out) {
  PromotedGame v;
  Need(n, "id", v.id);
  Get(n, "gameName", v.gameName);
  Get(n, "description", v.description);
  Get(n, "icon", v.icon);
  Get(n, "webPage", v.webPage);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, UnlockFuzzletReward& out) {
  UnlockFuzzletReward v;
  // None of the three fields is optional, so an incomplete reward stops the load instead of being
  // filled with defaults.
  Need(n, "levelEvolution", v.levelEvolution);
  Need(n, "formType", v.formType);
  Need(n, "reward", v.reward);
  n.ReportUnknownKeys();
  out = v;
}

void CatalogRecords::Read(const CatalogNode& n, ModelTemplate& out) {
  ModelTemplate v;
  // Templates are looked up by kind, so an entry without one must not slip in under a default
  // kind.
  Need(n, "modelType", v.modelType);
  Get(n, "sprite", v.sprite);
  Get(n, "tappedSprite", v.tappedSprite);
  Get(n, "effectSprite", v.effectSprite);
  Get(n, "radius", v.radius);
  Get(n, "mass", v.mass);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, ModelRateRewardMap& out) {
  ModelRateRewardMap v;
  Get(n, "modelPrefab", v.modelPrefab);
  Get(n, "minMax", v.minMax);
  // The singular and plural keys are separate members, here and for the unlock effects below. A
  // file may give both, and neither fills the other.
  Get(n, "value", v.value);
  Get(n, "values", v.values);
  Get(n, "unlockEffectPrefabs", v.unlockEffectPrefabs);
  Get(n, "unlockEffectPrefab", v.unlockEffectPrefab);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, BoxChatConfig& out) {
  BoxChatConfig v;
  Get(n, "getDouble", v.getDouble);
  Get(n, "speedUp", v.speedUp);
  Get(n, "grabManyItem", v.grabManyItem);
  // A list in the file replaces the default lines as a whole, and an empty list leaves none.
  // Leaving the key out keeps the defaults.
  Get(n, "fuzzletEatCarrotAndNotFulls", v.fuzzletEatCarrotAndNotFulls);
  Get(n, "fuzzletEatCarrotWhenFull", v.fuzzletEatCarrotWhenFull);
  n.ReportUnknownKeys();
  out = std::move(v);
}

void CatalogRecords::Read(const CatalogNode& n, CMPlayScreenConfiguration& out) {
  // Serves both the full catalog load and LoadPlayScreenConfiguration, so a field added here
  // reaches both.
  CMPlayScreenConfiguration v;
  Get(n, "modelGenPosition", v.modelGenPosition);
  Get(n, "maxTotalAmount", v.maxTotalAmount);
  Get(n, "minTotalAmount", v.minTotalAmount);
  // Positions matter, as ResetTimerAt uses the refill count as index. When the key is left out,
  // the list stays empty and ResetTimerAt returns 0 for any count.
  Get(n, "resetTimerList", v.resetTimerList);
  // [100, 200] leaves two prices, not the twelve defaults with the first two changed.
  Get(n, "resetClawMachineGoldPrices", v.resetClawMachineGoldPrices);
  Get(n, "maxResetVideoPerDay", v.maxResetVideoPerDay);
  Get(n, "resetClawMachineDiamondPrice", v.resetClawMachineDiamondPrice);
  Get(n, "defeatedFuzzletRecoverTime", v.defeatedFuzzletRecoverTime);
  // A missing key raises no warning, so a file without this one loads and the speed stays 0.
  Get(n, "clawDragSpeed", v.clawDragSpeed);
  Get(n, "clawDelayTime", v.clawDelayTime);
  Get(n, "forceAddedWhenTapOnItem", v.forceAddedWhenTapOnItem);
  // Rows keep the order of the file, which decides the outcome when a kind occurs in more than
  // one: FindRow and FindTemplate return the first match.
  Get(n, "modelGenerationList", v.modelGenerationList);
  Get(n, "boxChatConfig", v.boxChatConfig);
  n.ReportUnknownKeys();
  out = std::move(v);
}

}  // namespace fz
