// The derived values of the catalog records: form types, evolution depth and stone counts,
// the type chart, the weighted draw and the small lookups other features build on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/data/BattleInfo.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/data/FuzzletInfos.h"
#include "game/data/GameCatalog.h"
#include "game/data/ModelType.h"
#include "game/data/SpinnerSlotInfo.h"
#include "game/data/StoneInfo.h"

namespace fz {
namespace {

// Builds a bare entry that carries only what the form rules read. A previous id of 0 marks a first
// form, and need is the entry's own evolveStoneNeeded. The links between forms are not set here,
// so a test has to call Link() on the finished list before it asks for form types or depths.
FuzzletInfo Form(int id, int previous, std::vector<StoneType> stones, int need = 0) {
  FuzzletInfo f;
  f.id = id;
  f.previousEvolutionId = previous;
  f.stones = std::move(stones);
  f.evolveStoneNeeded = need;
  return f;
}

// A first form 1 with next forms 2 (normal) and 3 (failed); 2 has a final form 4 and a
// failed form 5; 6 starts the next line.
FuzzletInfos SmallLine() {
  FuzzletInfos infos;
  infos.fuzzletInfos = {Form(1, 0, {StoneType::Fire}, 5),  Form(2, 1, {StoneType::Fire}, 8), Form(3, 1, {}, 99),
                        Form(4, 2, {StoneType::Rock}, 0), Form(5, 2, {}, 0),                  Form(6, 0, {StoneType::Water}, 6)};
  // Index 3 is the entry with id 4. Its own evolveStoneNeeded is 0, so a result of 12 can only
  // come from finalEvolveStoneNeeded.
  infos.fuzzletInfos[3].finalEvolveStoneNeeded = 12;
  // Link() turns the previous ids into pointers between entries, so it runs once the list is
  // complete.
  infos.Link();
  return infos;
}

TEST(FuzzletInfo, FormTypeFollowsStonesAndNextForms) {
  FuzzletInfos infos = SmallLine();
  // The stone count depends on the form type. Form 5 is a failed form and takes the 8 of its
  // previous form 2. Form 6 has stones but no next form, so it is a final form: it reads
  // finalEvolveStoneNeeded, which is left at 0 here, and not its own 6.
  struct Case { int id; FormType type; int levelEvolution; int stonesNeeded; int level1; };
  // 3: a failed form counts its previous form's stones (5), never its own (99).
  const Case cases[] = {{1, FormType::Normal, 0, 5, 1},    {2, FormType::Normal, 1, 8, 1},
                        {3, FormType::FailedForm, 1, 5, 1}, {4, FormType::FinalForm, 2, 12, 1},
                        {5, FormType::FailedForm, 2, 8, 1}, {6, FormType::FinalForm, 0, 0, 6}};
  for (const Case& c : cases) {
    const FuzzletInfo& f = *infos.Find(c.id);
    EXPECT_EQ(f.formType(), c.type) << c.id;
    EXPECT_EQ(f.levelEvolution(), c.levelEvolution) << c.id;
    EXPECT_EQ(f.GetEvolveStoneNeeded(), c.stonesNeeded) << c.id;
    EXPECT_EQ(f.GetLevel1Fuzzlet()->id, c.level1) << c.id;
  }
}

// Missing stones alone do not make a failed form. Entry 1 has none, but entry 2 evolves from it,
// and having a next form decides for Normal.
TEST(FuzzletInfo, NoStonesButNextFormsIsNormal) {
  FuzzletInfos infos;
  infos.fuzzletInfos = {Form(1, 0, {}), Form(2, 1, {StoneType::Bug})};
  infos.Link();
  EXPECT_EQ(infos.Find(1)->formType(), FormType::Normal);
}

TEST(FuzzletInfos, LinksFirstFormsAndNextFormsInCatalogOrder) {
  FuzzletInfos infos = SmallLine();
  std::vector<int> first;
  for (const FuzzletInfo* f : infos.level1Fuzzlets()) first.push_back(f->id);
  // Only 1 and 6 have the previous id 0. The vectors are compared in order, so a lookup that
  // returned the right ids in another order would fail too.
  EXPECT_EQ(first, (std::vector<int>{1, 6}));
  std::vector<int> next;
  for (const FuzzletInfo* f : infos.GetNextEvolutionOfFuzzlet(1)) next.push_back(f->id);
  EXPECT_EQ(next, (std::vector<int>{2, 3}));
  EXPECT_EQ(infos.Find(1)->nextEvolutionForms.size(), 2u);
  // This compares addresses, not ids: the link has to point at the very entry that Find returns,
  // not at a copy of it.
  EXPECT_EQ(infos.Find(4)->previousEvolutionForm, infos.Find(2));
  EXPECT_TRUE(infos.IsLevel1Fuzzlet(6));
  EXPECT_FALSE(infos.IsLevel1Fuzzlet(2));
  // An unknown id is an ordinary answer here: false from the check and null from Find, with no
  // exception.
  EXPECT_FALSE(infos.IsLevel1Fuzzlet(42));
  EXPECT_EQ(infos.Find(42), nullptr);
}

// The entries point at each other; a copy that kept the original's pointers would dangle.
TEST(FuzzletInfos, ACopyPointsIntoItselfAndOutlivesTheOriginal) {
  // The original lives on the heap so that the test can destroy it while the copy stays in use.
  auto original = std::make_unique<FuzzletInfos>(SmallLine());
  FuzzletInfos copy = *original;
  // Taken while the original still exists. If the copy had kept the old pointers, this one would
  // point into freed memory after the reset and could not equal copy.Find(1).
  const FuzzletInfo* firstOfCopy = copy.level1Fuzzlets().front();
  original.reset();
  EXPECT_EQ(firstOfCopy, copy.Find(1));
  EXPECT_EQ(copy.Find(2)->previousEvolutionForm, copy.Find(1));
  EXPECT_EQ(copy.Find(1)->nextEvolutionForms.front(), copy.Find(2));
  // Form 5 is a failed form, so its count is read through the pointer to form 2. The 8 shows that
  // this path stays inside the copy.
  EXPECT_EQ(copy.Find(5)->GetEvolveStoneNeeded(), 8);
}

// A self reference kept as a link would make the entry its own previous form, and a walk back to
// the first form would have no end. Link() leaves the pointer null, so the depth is 0.
TEST(FuzzletInfos, AnEntryNamingItselfStaysAFirstFormOfItsOwn) {
  FuzzletInfos infos;
  infos.fuzzletInfos = {Form(1, 1, {StoneType::Fire})};
  infos.Link();
  EXPECT_EQ(infos.Find(1)->previousEvolutionForm, nullptr);
  EXPECT_EQ(infos.Find(1)->levelEvolution(), 0);
}

// Each row names a defender and the attackers that are strong against it. Fire lists Water and
// Rock, Water lists Grass. The flag adds Fire to Water's row, so that the two rows name each
// other.
BattleInfo Chart(bool waterListsFire) {
  BattleInfo b;
  b.typeAdvantages.push_back({StoneType::Fire, {StoneType::Water, StoneType::Rock}});
  TypeAdvantage water{StoneType::Water, {StoneType::Grass}};
  if (waterListsFire) water.attackerTypes.push_back(StoneType::Fire);
  b.typeAdvantages.push_back(water);
  return b;
}

// The defender's row is read first: when both rows list each other, both sides are Effective.
TEST(BattleInfo, FindEffectiveNessReadsBothRows) {
  struct Case { bool waterListsFire; StoneType attacker, defender; EffectiveNess want; };
  // Fire on Water shows the order of the two reads. Without the flag Water's row does not list
  // Fire, then Fire's row does list Water, so the attack is Weak. With the flag the first read
  // already finds Fire and the answer is Effective. Rock on Water is None because neither read
  // finds a match.
  const Case cases[] = {
      {false, StoneType::Water, StoneType::Fire, EffectiveNess::Effective},
      {true, StoneType::Water, StoneType::Fire, EffectiveNess::Effective},
      {false, StoneType::Fire, StoneType::Water, EffectiveNess::Weak},
      {true, StoneType::Fire, StoneType::Water, EffectiveNess::Effective},
      {false, StoneType::Rock, StoneType::Water, EffectiveNess::None},
      {false, StoneType::Grass, StoneType::Fire, EffectiveNess::None},
      {false, StoneType::Fire, StoneType::Fire, EffectiveNess::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Chart(c.waterListsFire).FindEffectiveNess(c.attacker, c.defender), c.want)
        << NameOf(c.attacker) << " on " << NameOf(c.defender) << (c.waterListsFire ? " (Water lists Fire)" : "");
}

// These are the values in force when nothing has been loaded into the record, so changing a
// default in the type has to be matched here.
TEST(BattleInfo, FreshRecordHoldsTheFallbackTuning) {
  BattleInfo b;
  EXPECT_EQ(b.delayWatchVideoForBoost, 60);
  EXPECT_EQ(b.boostDuration, 120);
  EXPECT_EQ(b.gemToRefreshClawMachine, 5);
  EXPECT_FLOAT_EQ(b.doubleDamageGemRate, 0.05f);
  EXPECT_EQ(b.fullLevelPetRewardStone, (Vector2Int{1, 5}));
  EXPECT_FLOAT_EQ(b.rateToGetGoodStoneInPercent, 30);
  EXPECT_FLOAT_EQ(b.rateToGetBoostInPercent, 20);
}

TEST(StoneInfo, StoneNameIsTheElementName) {
  StoneInfo s;
  // The type is set by number to pin the value 6 to Fire as well as the name.
  s.type = static_cast<StoneType>(6);
  EXPECT_EQ(s.stoneName(), "Fire");
  // Every element has to survive the way to its name and back. A missing or doubled name would
  // break the pair for that element.
  for (StoneType t : kAllElements) {
    auto back = EnumFromName<StoneType>(NameOf(t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
  }
  // None has the value 10000, far from the elements, so it is a valid value. 16 belongs to no
  // entry and gives no result, which is not the same as None.
  EXPECT_EQ(EnumFromValue<StoneType>(10000), StoneType::None);
  EXPECT_FALSE(EnumFromValue<StoneType>(16).has_value());
  // Names are matched with their exact case.
  EXPECT_FALSE(EnumFromName<StoneType>("fire").has_value());
}

TEST(BoxChatConfig, FreshConfigHoldsTheChatLinesInOrder) {
  BoxChatConfig chat;
  // Vector equality checks the order and the number of the lines as well as their text.
  EXPECT_EQ(chat.fuzzletEatCarrotAndNotFulls,
            (std::vector<std::string>{"Delicious!", "It's great~", "One more carrots", "Thankyou~", "^v^~"}));
  EXPECT_EQ(chat.fuzzletEatCarrotWhenFull, (std::vector<std::string>{"I'm full", "Boooo :<", "Help me evolve",
                                                                     "My experience maxed", "No foooood", "> _ < !"}));
  EXPECT_EQ(chat.getDouble, "Double!");
  EXPECT_EQ(chat.speedUp, "Speed Up!");
  EXPECT_EQ(chat.grabManyItem, "Perfect!");
}

// The tag records an entry's place in the list, so that entries with equal weights can be told
// apart after a draw.
struct Weighted : Weightable {
  int tag = 0;
};

// Tags count up from 0 in the order of the weights: {1, 1, 2} gives the tags 0, 1 and 2.
std::vector<Weighted> Weights(std::initializer_list<float> ws) {
  std::vector<Weighted> out;
  int tag = 0;
  for (float w : ws) {
    Weighted e;
    e.weight = w;
    e.tag = tag++;
    out.push_back(e);
  }
  return out;
}

// The weights 1, 1 and 2 add up to 4, so 40000 draws should give about 10000, 10000 and 20000. The
// allowed distance of 800 is some eight standard deviations, and the fixed seed makes each run
// draw the same sequence.
TEST(Weightable, RandomizeFollowsTheWeights) {
  Random random(7);
  auto items = Weights({1, 1, 2});
  std::map<int, int> seen;
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) ++seen[Weightable::Randomize(items, random)->tag];
  EXPECT_NEAR(seen[0], draws / 4, draws / 50);
  EXPECT_NEAR(seen[1], draws / 4, draws / 50);
  EXPECT_NEAR(seen[2], draws / 2, draws / 50);
}

TEST(Weightable, EdgesOfTheDraw) {
  Random random(1);
  std::vector<Weighted> empty;
  // An empty list has nothing to point at and yields null, so a caller with a list that may be
  // empty has to check the result.
  EXPECT_EQ(Weightable::Randomize(empty, random), nullptr);
  // A single entry is returned even with weight 0. The result is a pointer into the caller's list,
  // so it is good only while that list stays unchanged.
  auto single = Weights({0});
  EXPECT_EQ(Weightable::Randomize(single, random), &single[0]);

  // The walk itself, for exact draws: r at the very top reaches the last entry, above it none.
  struct Case { std::initializer_list<float> weights; float r; int want; };
  // Pick returns the first entry whose running sum reaches r, with equality counting. For {1, 1,
  // 2} the sums are 1, 2 and 4: r = 1.0 stops at the first entry, 1.5 at the second, 4.0 at the
  // third, and 4.01 is past them all, written here as -1. For {0, 1} an r of exactly 0 is already
  // reached by the entry of weight 0.
  const Case cases[] = {{{0, 1}, 0.0f, 0},  {{0, 1}, 0.5f, 1},  {{1, 1, 2}, 1.0f, 0}, {{1, 1, 2}, 1.5f, 1},
                        {{1, 1, 2}, 4.0f, 2}, {{1, 1, 2}, 4.01f, -1}, {{0, 0}, 0.0f, 0}};
  for (const Case& c : cases) {
    auto items = Weights(c.weights);
    const Weighted* got = Weightable::Pick(items, c.r);
    EXPECT_EQ(got ? got->tag : -1, c.want) << "r = " << c.r;
  }
}

// The running sum is 1 after the first entry, which covers the whole range of the draw, so the
// walk never gets to the second. The position matters: a zero weight in front can still be hit by
// an r of exactly 0.
TEST(Weightable, ZeroWeightAfterPositiveIsNeverDrawn) {
  Random random(3);
  auto items = Weights({1, 0});
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(Weightable::Randomize(items, random)->tag, 0);
}

// Both ends belong to the range. The set comparison also proves that no value outside 2 to 4 was
// drawn, and 500 draws make it practically impossible to miss one of the three.
TEST(MinMax, DrawsBothEnds) {
  Random random(11);
  MinMax range{2, 4};
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(range.GetRandomValue(random));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  // A range with equal ends is valid and gives that one value.
  EXPECT_EQ((MinMax{5, 5}).GetRandomValue(random), 5);
}

// Stone and Boost slots also map to Gold, so the item type alone does not tell which kind of slot
// was hit.
TEST(SpinnerSlotInfo, SlotTypeToItemType) {
  const std::pair<SpinnerSlotType, ItemType> cases[] = {
      {SpinnerSlotType::Gold, ItemType::Gold},    {SpinnerSlotType::Diamond, ItemType::Diamond},
      {SpinnerSlotType::Stone, ItemType::Gold},   {SpinnerSlotType::Star, ItemType::Star},
      {SpinnerSlotType::Boost, ItemType::Gold}};
  for (auto [slot, item] : cases) EXPECT_EQ(SpinnerSlotInfo::SlotTypeToItemType(slot), item) << NameOf(slot);
}

TEST(ModelType, KindsAndStones) {
  // The egg kinds are not one unbroken run of values: 0 is an egg, 1 and 2 are not, and 3 to 6 are
  // again.
  for (int v : {0, 3, 4, 5, 6}) EXPECT_TRUE(IsEggModel(static_cast<ModelType>(v))) << v;
  for (int v : {1, 2, 7, 10, 25}) EXPECT_FALSE(IsEggModel(static_cast<ModelType>(v))) << v;
  EXPECT_EQ(ModelTypeOfStone(StoneType::Bug), ModelType::MStone1);
  EXPECT_EQ(ModelTypeOfStone(StoneType::Water), ModelType::MStone16);
  // The way back from a model to its element. A model that is not a stone, such as the carrot,
  // gives None.
  EXPECT_EQ(StoneTypeOfModel(ModelType::MStone4), StoneType::Electric);
  EXPECT_EQ(StoneTypeOfModel(ModelType::MStone3), StoneType::Dragon);
  EXPECT_EQ(StoneTypeOfModel(ModelType::MCarrot), StoneType::None);
  // The values have gaps, so a number read from data has to go through EnumFromValue and not a
  // plain cast.
  EXPECT_FALSE(EnumFromValue<ModelType>(8).has_value());
}

TEST(CMPlayScreenConfiguration, TemplateLookupAndTimerLadder) {
  CMPlayScreenConfiguration config;
  EXPECT_EQ(config.resetClawMachineGoldPrices.size(), 12u);
  EXPECT_EQ(config.resetClawMachineGoldPrices.back(), 1000);
  EXPECT_EQ(config.maxResetVideoPerDay, 5);
  EXPECT_EQ(config.resetClawMachineDiamondPrice, 15);
  EXPECT_EQ(config.defeatedFuzzletRecoverTime, 300);
  EXPECT_FLOAT_EQ(config.forceAddedWhenTapOnItem, 40);

  // Only the kind and the sprite matter for the lookups. The sprite serves as a mark that shows
  // which template was found.
  auto prize = [](ModelType type, const char* sprite) {
    ModelTemplate t;
    t.modelType = type;
    t.sprite = sprite;
    return t;
  };
  ModelRateRewardMap first, second;
  first.modelPrefab = {prize(ModelType::MCoin, "prize/coin")};
  // The coin is listed again with a different sprite, so the lookup below reveals which row
  // answered.
  second.modelPrefab = {prize(ModelType::MGem, "prize/gem"), prize(ModelType::MCoin, "prize/gem")};
  config.modelGenerationList = {first, second};
  EXPECT_EQ(config.FindTemplate(ModelType::MCoin)->sprite, "prize/coin");  // first row wins
  // The expected address is inside the configuration's own list, because first and second were
  // copied into it.
  EXPECT_EQ(config.FindRow(ModelType::MGem), &config.modelGenerationList[1]);
  EXPECT_EQ(config.FindTemplate(ModelType::MCarrot), nullptr);

  config.resetTimerList = {60, 120, 300};
  // The count is used as an index into the list, and the last entry repeats for any count past the
  // end: 2, 3 and 50 all wait 300.
  const std::pair<int, int> ladder[] = {{0, 60}, {1, 120}, {2, 300}, {3, 300}, {50, 300}};
  for (auto [count, wait] : ladder) EXPECT_EQ(config.ResetTimerAt(count), wait) << count;
}

TEST(GameCatalog, RatingUrlAndLookups) {
  GameCatalog c;
  c.applicationIdentifier = "com.example.claw";
  EXPECT_EQ(c.GetRatingURL(), "market://details?id=com.example.claw");
  c.itemInfos = {{ItemType::Diamond, "item/diamond", "Diamond"}};
  EXPECT_EQ(c.FindItem(ItemType::Diamond)->itemName, "Diamond");
  EXPECT_EQ(c.FindItem(ItemType::Gold), nullptr);
  EXPECT_EQ(c.FindStone(StoneType::Fire), nullptr);
  // Two rows share the same number and form type, and the first one wins, so the answer is Gold.
  // With the other form type there is no fallback to a near match, only null.
  c.unlockFuzzletRewards = {{1, FormType::Normal, {ItemType::Gold, 5}}, {1, FormType::Normal, {ItemType::Diamond, 2}}};
  EXPECT_EQ(c.FindUnlockReward(1, FormType::Normal)->reward.type, ItemType::Gold);
  EXPECT_EQ(c.FindUnlockReward(1, FormType::FailedForm), nullptr);
}

}  // namespace
}  // namespace fz
