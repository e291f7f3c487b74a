// The arithmetic of an evolution on small hand-made creature lines: counting and moving
// stones, the refusals, the beginner protection, the weighted draw and its fallback, the
// level each result keeps, the stones spent and the release refusal.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "game/creatures/EvolveActions.h"
#include "game/creatures/EvolveRules.h"
#include "game/creatures/EvolveStoneSelection.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {
namespace {

// Two lines. Line A: 1 (max 15, 10 stones) becomes 2 (weight 0.5, max 40) or the failed 3
// (0.2); 2 becomes the final 5 (max 60, rate 0.25, 12 stones) or the failed 6.
// Line B starts at 7. Eight filler first forms follow so final forms 5 can still evolve.
FuzzletInfo Form(int id, int maxLevel, int prev, float weight, bool stones) {
  FuzzletInfo f;
  f.id = id;
  f.icon = "fuzzlet/" + std::to_string(id);
  f.fuzzletNane = "F" + std::to_string(id);
  f.maxLevel = maxLevel;
  f.previousEvolutionId = prev;
  // The weight is a share of the draw, so the 0.5 of form 2 and the 0.2 of form 3 leave 0.3 that
  // belongs to neither; first forms pass 0 because nothing evolves into them.
  f.changeToEvolve = weight;
  f.sellPrice = 10 * id;
  if (stones) f.stones = {StoneType::Fire, StoneType::Water, StoneType::Grass};
  return f;
}

// The list order matters to the tests: 3 comes before 2 so that a candidate list starting with 2
// proves sorting by weight, and 7 is the first form that follows line A. Link runs after the last
// push so that it sees every form.
GameCatalog Lines() {
  GameCatalog c;
  auto& list = c.fuzzletInfos.fuzzletInfos;
  list.push_back(Form(1, 15, 0, 0, true));
  list.back().evolveStoneNeeded = 10;
  list.push_back(Form(3, 15, 1, 0.2f, false));  // failed first evolution, listed first
  list.push_back(Form(2, 40, 1, 0.5f, true));
  list.back().evolveStoneNeeded = 8;
  list.push_back(Form(5, 60, 2, 0.6f, true));   // final form
  list.back().finalEvolveSuccessRate = 0.25f;
  list.back().finalEvolveStoneNeeded = 12;
  list.push_back(Form(6, 40, 2, 0.1f, false));  // failed form further up
  list.push_back(Form(7, 8, 0, 0, true));       // line B
  for (int id = 8; id < 16; ++id) list.push_back(Form(id, 5, 0, 0, true));
  c.fuzzletInfos.Link();
  return c;
}

// Googletest builds a new fixture for each test, so every test starts with an empty stock and the
// generator seeded with 7. ctx points at the fixture's own random and catalog, so reseeding random
// also steers the draws made inside Evolve.
class EvolveRulesTest : public ::testing::Test {
 protected:
  const FuzzletInfo& Info(int id) { return *catalog.fuzzletInfos.Find(id); }
  // Every call refills the same slot 1, so a reference from an earlier call sees the new form and
  // level as well.
  FuzzletData& Creature(int id, int level) {
    FuzzletData& f = *data.fuzzletDatas[1];
    f.fuzzletId = id;
    f.isUnlocked = true;
    f.RandomAttackAndHp(random);
    f.SetLevel(level, random);
    return f;
  }
  void Own(StoneType t, int n) { data.AddStone(t, n); }
  // A type without an entry in the stock counts as 0, so tests can ask for any type.
  int Owned(StoneType t) { return data.FindStone(t) ? data.FindStone(t)->quantity : 0; }
  // Puts n stones of a type in, one tap each, with the need of the form.
  void Tap(EvolveStoneSelection& s, StoneType t, int n, int needed) {
    // Each tap passes the whole stock, not what is left of it, because putting a stone in does not
    // spend it; only a successful Evolve does. Refused taps are ignored here, so n may be larger
    // than what fits.
    for (int i = 0; i < n; ++i) s.PutIn(t, Owned(t), needed);
  }

  GameCatalog catalog = Lines();
  Random random{7};
  DataContext ctx{nullptr, nullptr, &random, &catalog};
  DataManager data;
};

TEST_F(EvolveRulesTest, ADoubleFireCountsTwiceAndCostsOneAndFiveFireAloneNeedThreeKinds) {
  Own(StoneType::Water, 3);
  Own(StoneType::Grass, 3);
  Own(StoneType::Fire, 9);
  EvolveStoneSelection s;
  s.x2Stone = StoneType::Fire;
  Tap(s, StoneType::Water, 1, 10);
  Tap(s, StoneType::Grass, 1, 10);
  Tap(s, StoneType::Fire, 4, 10);
  // One Water, one Grass and four Fire counted twice: 1 + 1 + 4 * 2 = 10.
  EXPECT_EQ(s.Total(), 10);
  EXPECT_EQ(s.PutIn(StoneType::Fire, 9, 10), -1);  // the need is reached

  data.unlockedFuzzlets = List<int>{1, 7};
  FuzzletData& f = Creature(1, 15);
  // The draw may end in form 2 or 3, so the checks below cover only the stones and the selection,
  // which hold for both.
  EvolveOutcome out = EvolveActions::Evolve(data, f, s, ctx);
  ASSERT_TRUE(out.done());
  EXPECT_EQ(Owned(StoneType::Water), 2);
  EXPECT_EQ(Owned(StoneType::Grass), 2);
  // The doubling affects the count, not the price: the four Fire put in leave 9 - 4 = 5.
  EXPECT_EQ(Owned(StoneType::Fire), 5);
  EXPECT_EQ(s.x2Stone, StoneType::None);
  EXPECT_EQ(s.Total(), 0);
  // The outcome keeps the types in slot order, the order of the first taps, even though the
  // selection itself is already cleared.
  EXPECT_EQ((out.stoneTypes), (std::array{StoneType::Water, StoneType::Grass, StoneType::Fire}));

  EvolveStoneSelection alone;
  alone.x2Stone = StoneType::Fire;
  // The first evolution changed the creature, so it is put back to form 1; f still refers to it.
  Creature(1, 15);
  // Five Fire are left and 5 * 2 reaches the need of 10, so the last two of the seven taps add
  // nothing. The total is then sufficient and only the missing kinds can cause the refusal.
  Tap(alone, StoneType::Fire, 7, 10);
  EXPECT_EQ(alone.Total(), 10);
  EXPECT_EQ(alone.slots[0].quantity, 5);
  EXPECT_TRUE(alone.slots[1].empty());
  EXPECT_TRUE(alone.slots[2].empty());
  EvolveOutcome refused = EvolveActions::Evolve(data, f, alone, ctx);
  EXPECT_EQ(refused.refusal, EvolveRefusal::NeedThreeKinds);
  EXPECT_EQ(EvolveActions::Message(refused.refusal), "Need 3 different stones to evolve");
  EXPECT_EQ(Owned(StoneType::Fire), 5);
  EXPECT_EQ(f.fuzzletId, 1);
  EXPECT_EQ(alone.Total(), 10);  // nothing changed
}

TEST_F(EvolveRulesTest, TapsStopAtTheStonesOwnedAndAFourthTypeFindsNoSlot) {
  EvolveStoneSelection s;
  // The result is the index of the slot used, or -1 for a refused tap. The need of 20 is never
  // reached here, so a refusal comes from the stock or the slots.
  EXPECT_EQ(s.PutIn(StoneType::Fire, 2, 20), 0);
  EXPECT_EQ(s.PutIn(StoneType::Fire, 2, 20), 0);
  EXPECT_EQ(s.PutIn(StoneType::Fire, 2, 20), -1);  // only two owned
  EXPECT_EQ(s.PutIn(StoneType::Water, 5, 20), 1);
  EXPECT_EQ(s.PutIn(StoneType::Grass, 5, 20), 2);
  EXPECT_EQ(s.PutIn(StoneType::Rock, 5, 20), -1);
  EXPECT_EQ(s.Total(), 4);
  EXPECT_TRUE(s.TakeOut(0));
  EXPECT_TRUE(s.TakeOut(0));
  EXPECT_TRUE(s.slots[0].empty());
  EXPECT_FALSE(s.TakeOut(0));
  EXPECT_EQ(s.PutIn(StoneType::Rock, 5, 20), 0);  // the freed slot takes a new type
}

TEST_F(EvolveRulesTest, TooFewStonesAreRefusedBeforeAnEmptySlot) {
  Own(StoneType::Fire, 3);
  FuzzletData& f = Creature(1, 15);
  EvolveStoneSelection s;
  Tap(s, StoneType::Fire, 3, 10);
  // Both conditions fail here, a total of 3 against 10 and two empty slots, so the refusal shows
  // which one is tested first.
  EvolveOutcome out = EvolveActions::Evolve(data, f, s, ctx);
  EXPECT_EQ(out.refusal, EvolveRefusal::NotEnoughStones);
  EXPECT_EQ(EvolveActions::Message(out.refusal), "You don't put enough stone");
  EXPECT_EQ(Owned(StoneType::Fire), 3);
}

TEST_F(EvolveRulesTest, WhileProtectedAFinalFormAlwaysSucceedsIntoTheNextLine) {
  data.unlockedFuzzlets = List<int>{1, 2, 5};
  ASSERT_TRUE(EvolveRules::IsBeginnerProtected(data, catalog.fuzzletInfos));
  for (int i = 0; i < 200; ++i) {
    EvolveDraw d = EvolveRules::Draw(Info(5), catalog.fuzzletInfos, true, random);
    // Comparing addresses also checks that the draw returns the catalog's own entry and not a
    // copy.
    ASSERT_EQ(d.result, &Info(7));
    ASSERT_TRUE(d.finalSuccess);
  }
  data.unlockedFuzzlets.push_back(7);
  EXPECT_FALSE(EvolveRules::IsBeginnerProtected(data, catalog.fuzzletInfos));
  int successes = 0;
  for (int i = 0; i < 2000; ++i) successes += EvolveRules::Draw(Info(5), catalog.fuzzletInfos, false, random).finalSuccess;
  // The standard deviation for 2000 draws at 0.25 is about 0.01, so the tolerance is about four of
  // them.
  EXPECT_NEAR(successes / 2000.0, 0.25, 0.04);
}

TEST_F(EvolveRulesTest, DrawsBeyondTheWeightSumGiveTheLowestWeightAndProtectionDrawsWithinIt) {
  // Weights 0.5 and 0.2 sum to 0.7: unprotected, the 0.3 beyond goes to the lowest weight.
  std::vector<const FuzzletInfo*> c = EvolveRules::Candidates(Info(1));
  // Candidates come back with the highest weight first, whatever their order in the catalog; the
  // fallback relies on the lowest being last.
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0]->id, 2);
  EXPECT_EQ(c.back()->id, 3);
  EXPECT_EQ(EvolveRules::SuccessPercent(Info(1)), 70);
  int first = 0, firstProtected = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    first += EvolveRules::Draw(Info(1), catalog.fuzzletInfos, false, random).result->id == 2;
    firstProtected += EvolveRules::Draw(Info(1), catalog.fuzzletInfos, true, random).result->id == 2;
  }
  EXPECT_NEAR(first / double(n), 0.5, 0.03);             // 0.5 of [0, 1]
  EXPECT_NEAR(firstProtected / double(n), 5.0 / 7, 0.03);  // 0.5 of [0, 0.7]
  // A first draw beyond the 0.7 the weights sum to, takes the lowest weight.
  for (uint64_t seed = 1;; ++seed) {
    // Reading a value advances a generator, so the probe is thrown away and a second one with the
    // same seed repeats that value as the first draw.
    Random probe(seed);
    if (probe.value() <= 0.7f) continue;
    Random draw(seed);
    EXPECT_EQ(EvolveRules::Draw(Info(1), catalog.fuzzletInfos, false, draw).result, &Info(3));
    break;
  }
  // A failed form draws from its previous form's list.
  EXPECT_EQ(EvolveRules::Candidates(Info(3)), c);
  // A final form's chance is its finalEvolveSuccessRate of 0.25; its weight of 0.6 only concerns
  // how 2 evolves into it.
  EXPECT_EQ(EvolveRules::SuccessPercent(Info(5)), 25);
}

TEST_F(EvolveRulesTest, EachResultKeepsItsLevel) {
  struct Case {
    int from, to;
    bool finalSuccess;
    int level, want;
  };
  // A failure lands halfway between the previous form's maximum, or 0 for a first form, and the
  // current level. Integer division drops the fraction: 25 / 2 gives 12, so 15 + 12 = 27. The last
  // row is an ordinary success, which keeps its level.
  for (Case k : {Case{5, 5, false, 60, 50},  // failed final: 40 + (60 - 40) / 2
                 Case{5, 7, true, 60, 1},    // the next line starts over
                 Case{1, 3, false, 15, 7},   // failed first evolution: 15 / 2
                 Case{2, 6, false, 40, 27},  // failed further up: 15 + (40 - 15) / 2
                 Case{1, 2, false, 15, 15}}) {
    SCOPED_TRACE(k.to);
    EXPECT_EQ(EvolveRules::NewLevel(Info(k.from), {&Info(k.to), k.finalSuccess}, k.level), k.want);
  }
}

TEST_F(EvolveRulesTest, AFailedFinalEvolutionFromSixtyRestoresTheLevelFiftyStatsAndClearsTheDefeat) {
  data.unlockedFuzzlets = List<int>{1, 2, 5, 7};  // protection off
  Own(StoneType::Fire, 10);
  Own(StoneType::Water, 10);
  Own(StoneType::Grass, 10);
  FuzzletData& f = Creature(5, 60);
  f.isDefeated = true;
  f.didOpenEvolveDialog = true;
  f.exp = 40;
  // Level n is stored at index n - 1. The values are read before the evolution so that they can be
  // compared with the restored ones.
  float attack50 = f.oldAttacks[49], hp50 = f.oldHps[49];
  // A seed whose first draw is above 0.25 fails.
  for (uint64_t seed = 1;; ++seed) {
    Random probe(seed);
    if (probe.value() >= 0.25f) {
      // Reseeding must come after Creature, which uses random for the stats, and nothing may draw
      // between here and Evolve, or the probed value would no longer be the one that decides.
      random.InitState(seed);
      break;
    }
  }
  EvolveStoneSelection s;
  Tap(s, StoneType::Fire, 4, 12);
  Tap(s, StoneType::Water, 4, 12);
  Tap(s, StoneType::Grass, 4, 12);
  EvolveOutcome out = EvolveActions::Evolve(data, f, s, ctx);
  ASSERT_TRUE(out.done());
  // A failed final evolution keeps its form, so equal ids before and after are the mark of this
  // failure.
  EXPECT_EQ(out.after, out.before);
  EXPECT_TRUE(out.failed());
  EXPECT_FALSE(out.isNew);
  EXPECT_EQ(f.fuzzletId, 5);
  EXPECT_EQ(f.Level(), 50);
  EXPECT_EQ(f.attack, attack50);
  EXPECT_EQ(f.hp, hp50);
  EXPECT_FALSE(f.isDefeated);
  EXPECT_FALSE(f.didOpenEvolveDialog);
  EXPECT_EQ(f.exp, 0);
  EXPECT_EQ(Owned(StoneType::Fire), 6);
}

TEST_F(EvolveRulesTest, ANewResultIsUnlockedOnce) {
  data.unlockedFuzzlets = List<int>{1, 2, 5};
  Own(StoneType::Fire, 20);
  Own(StoneType::Water, 20);
  Own(StoneType::Grass, 20);
  FuzzletData& f = Creature(5, 60);
  EvolveStoneSelection s;
  for (StoneType t : {StoneType::Fire, StoneType::Water, StoneType::Grass}) Tap(s, t, 4, 12);
  EvolveOutcome out = EvolveActions::Evolve(data, f, s, ctx);  // protected: succeeds
  ASSERT_TRUE(out.done());
  EXPECT_TRUE(out.finalSuccess);
  EXPECT_TRUE(out.isNew);
  EXPECT_FALSE(out.failed());
  EXPECT_EQ(f.fuzzletId, 7);
  EXPECT_EQ(f.Level(), 1);
  // Comparing the whole list shows that 7 was added exactly once and that the older entries kept
  // their order.
  EXPECT_EQ(data.unlockedFuzzlets, (List<int>{1, 2, 5, 7}));
}

TEST_F(EvolveRulesTest, TheLastSlotCreatureIsNotReleasedAndAnotherPaysItsPrice) {
  FuzzletData& f = Creature(7, 8);
  data.SetGold(5);
  ReleaseOutcome refused = EvolveActions::Release(data, f, ctx);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(f.fuzzletId, 7);
  EXPECT_EQ(data.Gold(), 5);

  // An occupied slot 0 means that slot 1 no longer holds the last creature, so the same call now
  // goes through.
  data.fuzzletDatas[0]->fuzzletId = 9;
  ReleaseOutcome out = EvolveActions::Release(data, f, ctx);
  EXPECT_FALSE(out.refused);
  // Form sets the price to 10 * id, so form 7 pays 70 on top of the 5 gold already there.
  EXPECT_EQ(out.gold, 70);
  EXPECT_EQ(out.slotIndex, 1);
  EXPECT_EQ(data.Gold(), 75);
  EXPECT_FALSE(f.hasFuzzlet());
}

TEST_F(EvolveRulesTest, TheDoubleStoneIsOneOfTheThreeMostPlentifulOwnedTypes) {
  StoneData a(StoneType::Fire, 9), b(StoneType::Water, 1), c(StoneType::Rock, 5), d(StoneType::Ice, 7),
      e(StoneType::Bug, 0);
  std::vector<const StoneData*> owned{&a, &b, &c, &d, &e};
  std::set<StoneType> seen;
  for (int i = 0; i < 200; ++i) seen.insert(EvolveRules::PickDoubleStone(owned, random));
  // By quantity the order is Fire 9, Ice 7, Rock 5, Water 1. Equality with the set requires each
  // of the first three to turn up in the 200 draws and Water and Bug never to.
  EXPECT_EQ(seen, (std::set<StoneType>{StoneType::Fire, StoneType::Rock, StoneType::Ice}));
  // A type with a quantity of 0 does not count as owned, so nothing is left to pick.
  EXPECT_EQ(EvolveRules::PickDoubleStone({&e}, random), StoneType::None);
}

}  // namespace
}  // namespace fz
