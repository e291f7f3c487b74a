/*
 * Checks a game catalog for entries that contradict each other or the rules of play, and collects
 * one readable message per finding. Validate passes a single message list by reference through a
 * chain of free functions, each responsible for one area of the catalog. The functions append and
 * carry on, so one run reports findings from all areas instead of stopping at the first. Creature
 * lines have their own validator, called first; the checks here deal with the rest and with links
 * between areas, such as an element that creatures use but no stone entry covers.
 */
#include "game/data/CatalogValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/data/CreatureCatalogValidator.h"
#include "game/data/SpriteNames.h"
#include "platform/LinkOpener.h"

namespace fz {

namespace {

using Problems = std::vector<std::string>;

// Accepts any name SpriteNames knows, so it serves fields that may pick a picture freely. Fields
// whose picture follows from the entry itself, such as stone and boost icons, are compared with
// one exact name instead.
void Sprite(Problems& p, const std::string& where, const std::string& name) {
  if (!SpriteNames::IsKnown(name)) p.push_back(fmt::format("{}: \"{}\" is not a sprite the art makes", where, name));
}

// The cast to unsigned char matters because std::tolower is undefined for most negative values,
// which a plain char can hold.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Items that the player's AddItem actually pays out.
bool Payable(const ItemData& item) { return item.type == ItemType::Gold || item.type == ItemType::Diamond; }

// Creatures are walked before the type chart, so a missing element is blamed on the first creature
// that uses it, and on the chart only when no creature does.
void CheckElementsUsed(const GameCatalog& c, Problems& p) {
  std::set<StoneType> have;
  for (const StoneInfo& s : c.stoneInfos) have.insert(s.type);
  std::set<StoneType> reported;
  // The insert stands last in the condition, so an element enters the reported set only when it
  // really lacks a stone entry, and later users of it stay silent. Values that are no element are
  // passed over here; CheckEntry and CheckBattle look for those in the creature and attacker
  // lists.
  auto need = [&](StoneType t, const std::string& who) {
    if (IsElement(t) && !have.count(t) && reported.insert(t).second)
      p.push_back(fmt::format("{} uses {}, which has no stone entry", who, NameOf(t)));
  };
  for (const FuzzletInfo& f : c.fuzzletInfos.fuzzletInfos) {
    for (StoneType t : f.stones) need(t, fmt::format("fuzzlet {}", f.id));
    for (StoneType t : f.types) need(t, fmt::format("fuzzlet {}", f.id));
  }
  for (const TypeAdvantage& row : c.battleInfo.typeAdvantages) {
    need(row.defenderType, "the type chart");
    for (StoneType t : row.attackerTypes) need(t, "the type chart");
  }
}

void CheckStones(const GameCatalog& c, Problems& p) {
  std::map<StoneType, int> count;
  for (size_t i = 0; i < c.stoneInfos.size(); ++i) {
    const StoneInfo& s = c.stoneInfos[i];
    std::string where = fmt::format("stones: {}", s.stoneName());
    // A non-element entry leaves the loop before it is counted, so it yields this one message and
    // its art names are not compared.
    if (!IsElement(s.type)) {
      p.push_back(fmt::format("stones: entry {} is for {}, which is no element", i, s.stoneName()));
      continue;
    }
    // Testing for exactly 2 gives one message per element however many copies follow: a third
    // entry raises the count to 3 and adds nothing.
    if (++count[s.type] == 2) p.push_back(where + " has more than one entry");
    if (s.icon != SpriteNames::Stone(s.type)) p.push_back(fmt::format("{}: icon should be \"{}\"", where, SpriteNames::Stone(s.type)));
    if (s.iconOfType != SpriteNames::TypeBadge(s.type))
      p.push_back(fmt::format("{}: iconOfType should be \"{}\"", where, SpriteNames::TypeBadge(s.type)));
    if (s.iconOfTypeSquare != SpriteNames::TypeBadgeSquare(s.type))
      p.push_back(fmt::format("{}: iconOfTypeSquare should be \"{}\"", where, SpriteNames::TypeBadgeSquare(s.type)));
  }
  for (StoneType t : kAllElements)
    if (!count.count(t)) p.push_back(fmt::format("stones: {} has no stone entry", NameOf(t)));
}

void CheckItems(const GameCatalog& c, Problems& p) {
  for (ItemType t : {ItemType::Gold, ItemType::Diamond, ItemType::Star}) {
    const ItemInfo* item = c.FindItem(t);
    std::string where = fmt::format("items: {}", NameOf(t));
    if (!item) {
      p.push_back(where + " has no item entry");
      continue;
    }
    if (item->itemName.empty()) p.push_back(where + " has no name");
    std::string icon = "item/" + Lower(NameOf(t));
    if (item->icon != icon) p.push_back(fmt::format("{}: icon should be \"{}\"", where, icon));
  }
}

void CheckBattle(const BattleInfo& b, Problems& p) {
  for (BoostType t : {BoostType::DoubleDamage, BoostType::Strength, BoostType::Speed}) {
    const BoostInfo* boost = b.FindBoost(t);
    std::string where = fmt::format("boosts: {}", NameOf(t));
    if (!boost) {
      p.push_back(where + " has no boost entry");
      continue;
    }
    if (boost->boostName.empty() || boost->boostDescription.empty()) p.push_back(where + " needs a name and a description");
    if (boost->price <= 0) p.push_back(fmt::format("{}: price {} must be above 0", where, boost->price));
    std::string icon = "boost/" + std::string(NameOf(t));
    if (boost->icon != icon) p.push_back(fmt::format("{}: icon should be \"{}\"", where, icon));
  }
  std::map<StoneType, int> rows;
  for (const TypeAdvantage& row : b.typeAdvantages) {
    std::string where = fmt::format("type chart: {}", NameOf(row.defenderType));
    if (++rows[row.defenderType] == 2) p.push_back(where + " has more than one row (only the first counts)");
    // Counting through a set ignores repeats: a row listing one element twice has two entries but
    // a distinct size of 1, and is reported.
    std::set<StoneType> distinct(row.attackerTypes.begin(), row.attackerTypes.end());
    // A battle picks two bonus elements from the row of the other side's element.
    if (distinct.size() < 2) p.push_back(where + " lists fewer than two different attackers");
    for (StoneType t : row.attackerTypes)
      if (!IsElement(t)) p.push_back(fmt::format("{} lists {}, which is no element", where, NameOf(t)));
  }
  for (StoneType t : kAllElements)
    if (!rows.count(t)) p.push_back(fmt::format("type chart: {} has no row", NameOf(t)));

  // Starting at 0 also makes the first row prove that its battle number is at least 1.
  int last = 0;
  for (const EliteEnemyAppearRate& e : b.eliteEnemyAppearRates) {
    if (e.battleNo <= last)
      p.push_back(fmt::format("elite schedule: battle {} comes after battle {}; the rows rise", e.battleNo, last));
    // Keeping the maximum compares each row with the highest battle so far, not just its
    // neighbour: for 5, 3, 4 both 3 and 4 are reported against 5.
    last = std::max(last, e.battleNo);
    if (e.rateToAppearInPercent < 0 || e.rateToAppearInPercent > 100)
      p.push_back(fmt::format("elite schedule: battle {} appears with {}%, outside 0..100", e.battleNo, e.rateToAppearInPercent));
  }
  if (b.eliteEnemyAppearRates.empty()) p.push_back("elite schedule: there are no elite rows");
  if (b.boostDuration <= 0) p.push_back("battle: boostDuration must be above 0");
  // With x at least 0 and not above y, y needs no test of its own. Equal values pass, so 2 to 2 is
  // a valid range.
  if (b.fullLevelPetRewardStone.x < 0 || b.fullLevelPetRewardStone.x > b.fullLevelPetRewardStone.y)
    p.push_back("battle: fullLevelPetRewardStone must run from x up to y, x at least 0");
  for (float r : {b.doubleDamageBattleRate, b.doubleDamageCoinRate, b.doubleDamageStoneRate, b.doubleDamageGemRate})
    if (r < 0 || r > 1) p.push_back(fmt::format("battle: a double-damage chance {} lies outside 0..1", r));
}

// Characters are addressed in two ways: the boy and the girl by position, the cat by id.
// Reordering the list can therefore break the first two and the sprite names, which follow the
// position, while the cat is still found as long as its id stays.
void CheckCharacters(const CharacterInfos& c, Problems& p) {
  const auto& list = c.characterInfos;
  if (list.size() < 6) p.push_back(fmt::format("characters: {} characters; at least six", list.size()));
  auto kindAt = [&](size_t i, const char* kind) {
    if (list.size() > i && list[i].look.kind != kind)
      p.push_back(fmt::format("characters: index {} is the {} of the character choice, not a {}", i, kind,
                              list[i].look.kind.empty() ? "kindless one" : list[i].look.kind));
  };
  kindAt(0, "boy");
  kindAt(1, "girl");
  const CharacterInfo* cat = c.Find(CharacterInfos::CAT_ID);
  if (!cat) p.push_back(fmt::format("characters: the cat (id {}) is missing", CharacterInfos::CAT_ID));
  else if (cat->look.kind != "cat") p.push_back(fmt::format("characters: id {} is the cat, not a {}", CharacterInfos::CAT_ID, cat->look.kind));
  if (c.gachaPrice <= 0) p.push_back("characters: gachaPrice must be above 0");
  std::set<int> ids;
  for (size_t i = 0; i < list.size(); ++i) {
    const CharacterInfo& ch = list[i];
    std::string where = fmt::format("characters: index {} ({})", i, ch.characterName);
    if (ch.id == 0) p.push_back(where + " has id 0, which marks no character");
    // A repeated id matters because Find returns the first match, so a later character with the
    // same id could not be reached through it.
    if (!ids.insert(ch.id).second) p.push_back(fmt::format("{} repeats the id {}", where, ch.id));
    if (ch.characterName.empty() || ch.characterStory.empty()) p.push_back(where + " needs a name and a story");
    // Art is named by position in the list, not by id: at index 3 the icon must be the base for 3
    // plus _icon, while the figure is the bare base.
    std::string base = SpriteNames::Character(static_cast<int>(i));
    for (auto [field, value, suffix] : {std::tuple{"icon", &ch.icon, "_icon"}, std::tuple{"figure", &ch.figure, ""},
                                        std::tuple{"skydive", &ch.skydive, "_skydive"}, std::tuple{"happy", &ch.happy, "_happy"}})
      if (*value != base + suffix) p.push_back(fmt::format("{}: {} should be \"{}{}\"", where, field, base, suffix));
    const std::string& col = ch.look.color;
    // The length test comes first and guards begin() + 1 against an empty string. A value such as
    // #1aB9F0 passes, since hex digits of either case count; #FFF fails on its length.
    bool hex = col.size() == 7 && col[0] == '#' &&
               std::all_of(col.begin() + 1, col.end(), [](char x) { return std::isxdigit(static_cast<unsigned char>(x)); });
    if (!hex) p.push_back(fmt::format("{}: look.color \"{}\" should read #RRGGBB", where, col));
  }
}

void CheckSpinner(const GameCatalog& c, Problems& p) {
  const SpinnerInfo& s = c.spinnerInfo;
  if (s.slotInfos.empty()) p.push_back("spinner: the wheel has no slots");
  int stones = 0;
  bool star = false;
  for (size_t i = 0; i < s.slotInfos.size(); ++i) {
    const SpinnerSlotInfo& slot = s.slotInfos[i];
    if (slot.weight < 0) p.push_back(fmt::format("spinner: slot {} has a negative weight", i));
    if (slot.value <= 0) p.push_back(fmt::format("spinner: slot {} pays {}; values are above 0", i, slot.value));
    stones += slot.slotType == SpinnerSlotType::Stone;
    star |= slot.slotType == SpinnerSlotType::Star;
  }
  if (!s.slotInfos.empty() && Weightable::TotalWeight(s.slotInfos) <= 0) p.push_back("spinner: the weights add up to 0");
  // Each stone slot of a wheel holds a different element.
  if (stones > static_cast<int>(c.stoneInfos.size()))
    p.push_back(fmt::format("spinner: {} stone slots but only {} stone kinds", stones, c.stoneInfos.size()));
  if (s.timeToRefreshSpinner <= 0) p.push_back("spinner: timeToRefreshSpinner must be above 0");
  // The two star quantities are only demanded when the wheel has a star slot; otherwise they may
  // stay at 0.
  if (star && (s.starRewardGoldQuantity <= 0 || s.starRandomStoneQuantity <= 0))
    p.push_back("spinner: a star slot needs starRewardGoldQuantity and starRandomStoneQuantity above 0");
}

void CheckShops(const GameCatalog& c, Problems& p) {
  if (c.shopInfo.shopGoldInfos.empty()) p.push_back("coin shop: there are no gold packs");
  for (size_t i = 0; i < c.shopInfo.shopGoldInfos.size(); ++i) {
    const ShopGoldInfo& row = c.shopInfo.shopGoldInfos[i];
    if (row.goldReceived <= 0 || row.diamondCost <= 0)
      p.push_back(fmt::format("coin shop: pack {} needs gold and a diamond cost above 0", i));
  }
  const BagShopStoneInfo& b = c.bagShopStoneInfo;
  // Since x must be at least 1 and not above y, y needs no test of its own; 1 to 1 passes and 3 to
  // 2 does not.
  if (b.numberOfStoneRange.x < 1 || b.numberOfStoneRange.x > b.numberOfStoneRange.y)
    p.push_back("stone shop: numberOfStoneRange must run from x (at least 1) up to y");
  if (b.pricePerStone <= 0) p.push_back("stone shop: pricePerStone must be above 0");
  // Each package of an offer holds a different element.
  if (b.numberOfStonePack < 1 || b.numberOfStonePack > static_cast<int>(c.stoneInfos.size()))
    p.push_back(fmt::format("stone shop: {} packages per offer; between 1 and the {} stone kinds", b.numberOfStonePack,
                            c.stoneInfos.size()));
  if (b.timeToRefresh <= 0) p.push_back("stone shop: timeToRefresh must be above 0");
  if (c.fuzzletBagInfo.numberOfPage < 1 || c.fuzzletBagInfo.numberOfItemPerPage < 1)
    p.push_back("creature bag: numberOfPage and numberOfItemPerPage must be at least 1");
}

void CheckMissions(const MissionInfo& m, Problems& p) {
  std::set<int> tiers;
  bool finish = false;
  std::map<MissionType, const MissionItemInfo*> firstOfKind;
  for (size_t i = 0; i < m.missions.size(); ++i) {
    const MissionItemInfo& t = m.missions[i];
    std::string where = fmt::format("missions: {} ({})", i, t.missionName);
    if (t.missionName.empty()) p.push_back(where + " has no name");
    // This message is joined with + rather than built by fmt::format, so the braces around 0
    // appear literally and are not taken as a placeholder.
    if (t.missionDescription.find("{0}") == std::string::npos) p.push_back(where + ": the description needs {0} for the target");
    if (t.valueTarget <= 0) p.push_back(where + ": valueTarget must be above 0");
    if (t.rewards.empty()) p.push_back(where + " has no rewards");
    for (const ItemData& r : t.rewards)
      if (!Payable(r) || r.quantity <= 0)
        p.push_back(fmt::format("{}: the reward {} {} pays nothing; use Gold or Diamond above 0", where, r.quantity, NameOf(r.type)));
    Sprite(p, where + ": icon", t.icon);
    if (t.type == MissionType::FinishAllMission) finish = true;
    else if (t.tier() > 0) tiers.insert(t.tier());
    // emplace leaves an existing entry alone, so it->second stays the first template of the kind,
    // and each later one is compared with that rather than with its predecessor.
    auto [it, fresh] = firstOfKind.emplace(t.type, &t);
    // The list shows the first template of a kind for every mission of that kind.
    if (!fresh && (it->second->missionName != t.missionName || it->second->missionDescription != t.missionDescription))
      p.push_back(where + ": shares its kind with an earlier template whose name and description the list would show");
  }
  // The set counts distinct tiers, so templates at tiers 1, 1 and 2 make two and are reported.
  if (tiers.size() < 3) p.push_back(fmt::format("missions: {} reward tiers; at least three", tiers.size()));
  if (!finish) p.push_back("missions: there is no FinishAllMission template");
}

void CheckGalleryRewards(const GameCatalog& c, Problems& p) {
  // A copy of the creature list links itself, so the depth and form type read below rest on fresh
  // links whatever state the caller's entries are in.
  FuzzletInfos infos = c.fuzzletInfos;
  std::set<std::pair<int, FormType>> reported;
  for (const FuzzletInfo& f : infos.fuzzletInfos) {
    // Forms share a reward row by depth and type, so the pair is the key: a missing row is
    // reported once, naming the first creature that needs it.
    std::pair key{f.levelEvolution(), f.formType()};
    if (!c.FindUnlockReward(key.first, key.second) && reported.insert(key).second)
      p.push_back(fmt::format("gallery: no reward row for forms at depth {} of type {} (fuzzlet {})", key.first,
                              NameOf(key.second), f.id));
  }
  for (const UnlockFuzzletReward& r : c.unlockFuzzletRewards)
    if (!Payable(r.reward) || r.reward.quantity <= 0)
      p.push_back(fmt::format("gallery: the reward for depth {} {} pays nothing; use Gold or Diamond above 0",
                              r.levelEvolution, NameOf(r.formType)));
}

void CheckGame(const GameCatalog& c, Problems& p) {
  for (const auto& [name, clip] : c.soundCollection.clips())
    if (*clip != name) p.push_back(fmt::format("sounds: {} plays \"{}\"; the sound tool makes \"{}\"", name, *clip, name));
  Sprite(p, "common sprites: boostShop", c.commonSprites.boostShop);
  if (c.fanpageLink.empty()) p.push_back("game: fanpageLink is empty");
  if (c.applicationIdentifier.empty()) p.push_back("game: applicationIdentifier is empty");
  // An empty link passes, so web pages are optional. A store link is refused even when LinkOpener
  // would accept it, because only plain pages belong in these fields.
  auto webPage = [&p](const std::string& where, const std::string& link) {
    if (!link.empty() && (!LinkOpener::Acceptable(link) || LinkOpener::IsStoreLink(link)))
      p.push_back(fmt::format("{}: \"{}\" is not an http or https page", where, link));
  };
  webPage("game: ratingWebPage", c.ratingWebPage);
  std::set<std::string> ids;
  for (size_t i = 0; i < c.promotedGames.size(); ++i) {
    const PromotedGame& g = c.promotedGames[i];
    const std::string where = fmt::format("game: promotedGames[{}]", i);
    // The id is tested after joining it to the rating prefix, so the check applies to a complete
    // link. The empty test is separate because joining would hide a missing id behind the prefix.
    // Only ids that pass reach the set, so a bad id is not also called a duplicate.
    if (g.id.empty() || !LinkOpener::Acceptable(GameCatalog::RATING_URL_PREFIX + g.id))
      p.push_back(where + ": id must be a store package id without spaces");
    else if (!ids.insert(g.id).second)
      p.push_back(fmt::format("{}: the id {} is listed twice", where, g.id));
    if (g.gameName.empty()) p.push_back(where + ": gameName is empty");
    webPage(where + ": webPage", g.webPage);
    Sprite(p, where + ": icon", g.icon);
  }
}

void CheckPlayScreen(const GameCatalog& c, Problems& p) {
  const CMPlayScreenConfiguration& s = c.playScreenConfiguration;
  // Walks the table of prize kinds rather than the rows, since a kind without a template would
  // leave no trace in the rows.
  for (const auto& [kind, name] : kModelTypeNames)
    if (!s.FindTemplate(kind)) p.push_back(fmt::format("play screen: the prize kind {} has no template in modelGenerationList", name));
  for (size_t i = 0; i < s.modelGenerationList.size(); ++i) {
    const ModelRateRewardMap& row = s.modelGenerationList[i];
    std::string where = fmt::format("play screen: row {}", i);
    if (row.modelPrefab.empty()) p.push_back(where + " has no templates");
    if (row.minMax.min < 0 || row.minMax.min > row.minMax.max) p.push_back(where + ": minMax must run from min (at least 0) up to max");
    // The empty test must come before min_element: on an empty list it returns end(), which must
    // not be dereferenced. Testing the smallest value covers the whole list.
    if (row.Find(ModelType::MCoin) && (row.values.empty() || *std::min_element(row.values.begin(), row.values.end()) <= 0))
      p.push_back(where + " holds coins and needs coin values above 0");
    if (row.Find(ModelType::MGem) && row.value <= 0) p.push_back(where + " holds gems and needs a value above 0");
    for (const ModelTemplate& t : row.modelPrefab) {
      std::string who = fmt::format("{} {}", where, NameOf(t.modelType));
      Sprite(p, who + ": sprite", t.sprite);
      if (!t.tappedSprite.empty()) Sprite(p, who + ": tappedSprite", t.tappedSprite);
      Sprite(p, who + ": effectSprite", t.effectSprite);
      // A known sprite is not enough for a stone prize; it has to be the picture of the stone it
      // stands for. IsStoneModel comes first, so StoneTypeOfModel is only asked about stone kinds.
      if (IsStoneModel(t.modelType) && t.sprite != SpriteNames::Stone(StoneTypeOfModel(t.modelType)))
        p.push_back(fmt::format("{}: a {} stone should show \"{}\"", who, NameOf(StoneTypeOfModel(t.modelType)),
                                SpriteNames::Stone(StoneTypeOfModel(t.modelType))));
      if (t.radius <= 0 || t.mass <= 0) p.push_back(who + ": radius and mass must be above 0");
    }
  }
  // One condition enforces 1 <= min <= max <= MACHINE_CAPACITY, so all three cases share one
  // message.
  if (s.minTotalAmount < 1 || s.minTotalAmount > s.maxTotalAmount || s.maxTotalAmount > CreatureCatalogValidator::MACHINE_CAPACITY)
    p.push_back(fmt::format("play screen: prizes per refill must run from 1 to {} (min {}, max {})",
                            CreatureCatalogValidator::MACHINE_CAPACITY, s.minTotalAmount, s.maxTotalAmount));
  if (s.resetTimerList.empty()) p.push_back("play screen: resetTimerList is empty");
  for (int t : s.resetTimerList)
    if (t <= 0) p.push_back(fmt::format("play screen: resetTimerList holds {}; waits are above 0", t));
  if (s.resetClawMachineGoldPrices.empty()) p.push_back("play screen: resetClawMachineGoldPrices is empty");
  for (int price : s.resetClawMachineGoldPrices)
    if (price <= 0) p.push_back(fmt::format("play screen: resetClawMachineGoldPrices holds {}; prices are above 0", price));
  if (s.resetClawMachineDiamondPrice <= 0) p.push_back("play screen: resetClawMachineDiamondPrice must be above 0");
  if (s.maxResetVideoPerDay < 0) p.push_back("play screen: maxResetVideoPerDay is negative");
  if (s.defeatedFuzzletRecoverTime <= 0) p.push_back("play screen: defeatedFuzzletRecoverTime must be above 0");
  if (s.clawDragSpeed <= 0) p.push_back("play screen: clawDragSpeed must be above 0");
  if (s.clawDelayTime < 0) p.push_back("play screen: clawDelayTime is negative");
  if (s.boxChatConfig.fuzzletEatCarrotAndNotFulls.empty() || s.boxChatConfig.fuzzletEatCarrotWhenFull.empty())
    p.push_back("play screen: the creatures' chat lists must not be empty");
}

}  // namespace

// The call order only sets the order of the messages; no check depends on the outcome of an
// earlier one. A new check just needs to append to p.
std::vector<std::string> CatalogValidator::Validate(const GameCatalog& catalog) {
  Problems p;
  CreatureCatalogValidator::Validate(catalog, p);
  CheckElementsUsed(catalog, p);
  CheckStones(catalog, p);
  CheckItems(catalog, p);
  CheckBattle(catalog.battleInfo, p);
  CheckCharacters(catalog.characterInfos, p);
  CheckSpinner(catalog, p);
  CheckShops(catalog, p);
  CheckMissions(catalog.missionInfo, p);
  CheckGalleryRewards(catalog, p);
  CheckGame(catalog, p);
  CheckPlayScreen(catalog, p);
  return p;
}

}  // namespace fz
