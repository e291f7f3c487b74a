// The validator over the real catalog, and one broken catalog per rule it explains: each
// rule must name what is wrong in a single line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/data/CatalogValidator.h"
#include "support/TestCatalog.h"

namespace fz {
namespace {

// Ends each line with a line break, so the text serves both as a failure message and as something
// to search. An expected text without a line break cannot match across two reported lines.
std::string AllLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Looks an entry up by its id, not by its place in the list. The result is dereferenced unchecked,
// so the id must exist at the time of the call.
FuzzletInfo& Entry(GameCatalog& c, int id) { return *c.fuzzletInfos.Find(id); }

TEST(CatalogValidator, RealCatalogKeepsEveryRule) {
  auto problems = CatalogValidator::Validate(test::RealCatalog());
  // Prints every reported line, so that one failed run shows all the problems of the catalog at
  // once.
  EXPECT_TRUE(problems.empty()) << AllLines(problems);
}

// One way to break a catalog. breakIt changes the catalog it is given in place, and name becomes
// part of the test's name, so it has to be unique and made of letters, digits and underscores.
struct BrokenCase {
  const char* name;
  std::function<void(GameCatalog&)> breakIt;
  const char* expected;  // a part of one of the reported lines
};

class BrokenCatalog : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalog, ExplainsTheBrokenRuleInOneLine) {
  // A separate copy for each case, so the damage done by one does not reach the next.
  GameCatalog catalog = test::RealCatalog();
  GetParam().breakIt(catalog);
  // Many cases change ids or previous ids, and one shortens the list. The links were made before
  // that, so they are built again to match the changed entries before the rules read them.
  catalog.fuzzletInfos.Link();
  auto problems = CatalogValidator::Validate(catalog);
  // One change can break several rules at the same time, so it is enough that one of the lines
  // contains the expected text.
  bool found = std::any_of(problems.begin(), problems.end(),
                           [](const std::string& p) { return p.find(GetParam().expected) != std::string::npos; });
  EXPECT_TRUE(found) << "wanted: " << GetParam().expected << "\ngot:\n" << AllLines(problems);
  // This holds for every reported line, also those that the case did not ask for.
  for (const std::string& p : problems) EXPECT_EQ(p.find('\n'), std::string::npos) << p;
}

// Entry(c, 9) means the creature with id 9, while fuzzletInfos[9] means the tenth place in the
// list. DuplicateId relies on the difference: place 8 already holds id 9, so giving place 9 the
// same id yields "entries 8 and 9". In WeightsAboveOne the raised form has 0.9 and its siblings
// hold 0.5 together, which makes the 1.4 in the message.
const BrokenCase kBrokenCases[] = {
    {"UnknownPreviousId", [](GameCatalog& c) { Entry(c, 20).previousEvolutionId = 300; },
     "fuzzlet 20 (Wiltwhisk): evolves from unknown id 300"},
    {"DuplicateId", [](GameCatalog& c) { c.fuzzletInfos.fuzzletInfos[9].id = 9; }, "id 9 is used twice (entries 8 and 9)"},
    {"IdZero", [](GameCatalog& c) { c.fuzzletInfos.fuzzletInfos[4].id = 0; }, "entry 4 has id 0"},
    {"FailedFormWithStones", [](GameCatalog& c) { Entry(c, 13).stones = {StoneType::Water}; },
     "line 1 (Water): the gallery page would show"},
    {"NormalFormWithoutStones", [](GameCatalog& c) { Entry(c, 2).stones.clear(); },
     "line 0 (Fire): fuzzlet 2 (Cindercurl) needs stones"},
    {"FormInTheWrongPlace", [](GameCatalog& c) { Entry(c, 15).previousEvolutionId = 10; },
     "fuzzlet 15 (Coral Regent) should evolve from 14, not 10"},
    {"WrongMainElement", [](GameCatalog& c) { Entry(c, 33).types = {StoneType::Fire}; },
     "line 4 (Bug): fuzzlet 33 (Beetlebun) has the main element Fire"},
    {"StoneTypeWithoutStoneEntry",
     [](GameCatalog& c) { std::erase_if(c.stoneInfos, [](const StoneInfo& s) { return s.type == StoneType::Water; }); },
     "uses Water, which has no stone entry"},
    {"PrizeKindWithoutTemplate",
     [](GameCatalog& c) {
       // Removes whole rows that hold a gem, not just the gem template, so that no row is left in
       // which the kind could be found.
       std::erase_if(c.playScreenConfiguration.modelGenerationList,
                     [](const ModelRateRewardMap& r) { return r.Find(ModelType::MGem) != nullptr; });
     },
     "the prize kind MGem has no template"},
    {"FinalFormWithoutNextLine",
     [](GameCatalog& c) {
       // Sixteen entries leave two lines of eight, so a final form with an id of at most 16 - 8 =
       // 8 still counts as able to evolve. Hanging 9 under 3 then takes away the first form of the
       // second line, and 7 has nowhere to go. The list is cut first, because resizing could
       // invalidate a reference taken earlier.
       c.fuzzletInfos.fuzzletInfos.resize(16);
       Entry(c, 9).previousEvolutionId = 3;
     },
     "fuzzlet 7 (Sunmantle): a final form that can evolve has no next line"},
    {"StarterRenamed", [](GameCatalog& c) { Entry(c, 1).fuzzletNane = "Valerie"; }, "the starter is named \"Valentine\""},
    {"StarterStonesTooMany", [](GameCatalog& c) { Entry(c, 1).evolveStoneNeeded = 6; }, "needs 5 stones to evolve"},
    {"TutorialStonesOfFourKinds",
     [](GameCatalog& c) { Entry(c, 2).stones = {StoneType::Fire, StoneType::Water, StoneType::Grass}; },
     "the tutorial's stones (Fire, Water, Grass, Electric, Dragon) must be 5 stones of exactly three kinds"},
    {"FailedFormOutweighsSibling", [](GameCatalog& c) { Entry(c, 5).changeToEvolve = 0.4f; },
     "fuzzlet 5 (Fizzlepop): a failed form needs the lowest changeToEvolve"},
    {"WeightsAboveOne", [](GameCatalog& c) { Entry(c, 6).changeToEvolve = 0.9f; }, "add up to 1.4"},
    {"EasierLaterLine", [](GameCatalog& c) { Entry(c, 41).maxLevel = 3; }, "line 5 (Fly): its first form's max level 3"},
    {"NameOfThreeWords", [](GameCatalog& c) { Entry(c, 4).fuzzletNane = "Very Soggy Wick"; }, "a name is one or two words"},
    {"StoryOfThreeSentences", [](GameCatalog& c) { Entry(c, 4).fuzzletStory = "One. Two. Three."; },
     "a story is one or two sentences"},
    {"WrongCreatureSprite", [](GameCatalog& c) { Entry(c, 5).icon = "fuzzlets/5"; },
     "icon \"fuzzlets/5\" should be \"fuzzlet/5\""},
    {"UnknownMissionSprite", [](GameCatalog& c) { c.missionInfo.missions[0].icon = "icon/coins"; },
     "\"icon/coins\" is not a sprite the art makes"},
    {"TypeChartRowMissing",
     [](GameCatalog& c) {
       // The filter looks at the defender only. Ghost may still be named as an attacker in other
       // rows, and that does not replace a row of its own.
       std::erase_if(c.battleInfo.typeAdvantages, [](const TypeAdvantage& r) { return r.defenderType == StoneType::Ghost; });
     },
     "type chart: Ghost has no row"},
    {"CatMissing", [](GameCatalog& c) { c.characterInfos.characterInfos[2].id = 38; }, "the cat (id 37) is missing"},
    {"GirlNotSecond", [](GameCatalog& c) { c.characterInfos.characterInfos[1].look.kind = "fox"; },
     "index 1 is the girl of the character choice"},
    {"TwoRewardTiers",
     [](GameCatalog& c) {
       // Lowering the gold rewards of 200 to 100 merges two tiers, which leaves two different
       // ones. The loops go by reference, since copies would leave the catalog as it was.
       for (auto& m : c.missionInfo.missions)
         for (auto& r : m.rewards)
           if (r.type == ItemType::Gold && r.quantity == 200) r.quantity = 100;
     },
     "missions: 2 reward tiers; at least three"},
    {"NoFinishAllMission",
     [](GameCatalog& c) {
       // The other missions stay, so the list is not empty and the rule about this one type has to
       // notice the gap.
       std::erase_if(c.missionInfo.missions, [](const MissionItemInfo& m) { return m.type == MissionType::FinishAllMission; });
     },
     "there is no FinishAllMission template"},
    {"StarRewardPaysNothing", [](GameCatalog& c) { c.missionInfo.missions[0].rewards[0].type = ItemType::Star; },
     "pays nothing"},
    {"GalleryRewardMissing",
     [](GameCatalog& c) {
       // Drops the final-form rows at every depth, while rows for other form types at the same
       // depth remain. The rule therefore has to match depth and form type together.
       std::erase_if(c.unlockFuzzletRewards, [](const UnlockFuzzletReward& r) { return r.formType == FormType::FinalForm; });
     },
     "gallery: no reward row for forms at depth 2 of type FinalForm"},
    {"EmptyResetTimerList", [](GameCatalog& c) { c.playScreenConfiguration.resetTimerList.clear(); },
     "resetTimerList is empty"},
    {"MachineOverfilled", [](GameCatalog& c) { c.playScreenConfiguration.maxTotalAmount = 30; },
     "prizes per refill must run from 1 to 25"},
    {"CoinRowWithoutValues",
     [](GameCatalog& c) {
       // The coin template stays in the row and only its values go. The row still counts as one
       // that holds coins, which is what makes the empty list wrong.
       for (auto& r : c.playScreenConfiguration.modelGenerationList)
         if (r.Find(ModelType::MCoin)) r.values.clear();
     },
     "holds coins and needs coin values above 0"},
    {"StoneTemplateShowsOtherElement",
     [](GameCatalog& c) {
       // The template for the kind is still there, so the rule about missing kinds is satisfied.
       // Only the comparison of the picture with the element of MStone3, which is Dragon, can find
       // this.
       for (auto& r : c.playScreenConfiguration.modelGenerationList)
         for (auto& t : r.modelPrefab)
           if (t.modelType == ModelType::MStone3) t.sprite = "stone/Fire";
     },
     "a Dragon stone should show \"stone/Dragon\""},
    {"RenamedSoundClip", [](GameCatalog& c) { c.soundCollection.popupOpen = "pop"; },
     "sounds: popupOpen plays \"pop\""},
    {"ItemMissing",
     [](GameCatalog& c) { std::erase_if(c.itemInfos, [](const ItemInfo& i) { return i.type == ItemType::Star; }); },
     "items: Star has no item entry"},
    {"BoostMissing", [](GameCatalog& c) { c.battleInfo.boostInfos.pop_back(); }, "boosts: Speed has no boost entry"},
    {"TooManyStonePackages", [](GameCatalog& c) { c.bagShopStoneInfo.numberOfStonePack = 17; },
     "stone shop: 17 packages per offer"},
    {"EliteRowsOutOfOrder", [](GameCatalog& c) { c.battleInfo.eliteEnemyAppearRates[1].battleNo = 2; },
     "elite schedule: battle 2 comes after battle 4"},
    {"RatingPageNotWeb", [](GameCatalog& c) { c.ratingWebPage = "market://details?id=x"; },
     "game: ratingWebPage: \"market://details?id=x\" is not an http or https page"},
    {"PromotedGameWithoutId", [](GameCatalog& c) { c.promotedGames = {{"", "Name", "", "icon/more_games", ""}}; },
     "promotedGames[0]: id must be a store package id without spaces"},
    {"PromotedGameIdWithSpace",
     [](GameCatalog& c) { c.promotedGames = {{"com.a b", "Name", "", "icon/more_games", ""}}; },
     "promotedGames[0]: id must be a store package id"},
    {"PromotedGameTwice",
     [](GameCatalog& c) {
       // The names differ and the ids are equal, so the check goes by id alone. The second entry
       // is the one reported, hence index 1.
       c.promotedGames = {{"com.a", "A", "", "icon/more_games", ""}, {"com.a", "B", "", "icon/more_games", ""}};
     },
     "promotedGames[1]: the id com.a is listed twice"},
    {"PromotedGamePageNotWeb",
     [](GameCatalog& c) { c.promotedGames = {{"com.a", "A", "", "icon/more_games", "file:///etc/passwd"}}; },
     "promotedGames[0]: webPage: \"file:///etc/passwd\" is not an http or https page"},
    {"PromotedGameUnknownPicture", [](GameCatalog& c) { c.promotedGames = {{"com.a", "A", "", "icon/games", ""}}; },
     "promotedGames[0]: icon: \"icon/games\" is not a sprite the art makes"},
};

// Uses each case's name as the suffix of its test, so a failure shows the broken rule by name
// instead of by a number. GoogleTest rejects doubled names and names with other characters than
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenCatalog, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// A default catalog has no entries to look at, yet the validator must neither crash nor stop at
// the first gap. The expected texts come from different groups of rules, and all of them have to
// appear in the result of one call.
TEST(CatalogValidator, AnEmptyCatalogSaysWhatIsMissing) {
  auto problems = CatalogValidator::Validate(GameCatalog{});
  std::string all = AllLines(problems);
  for (const char* want : {"fuzzlets: the catalog has no creatures", "stones: Fire has no stone entry",
                           "items: Gold has no item entry", "type chart: Water has no row", "the cat (id 37) is missing",
                           "the prize kind MEgg has no template", "resetTimerList is empty"})
    EXPECT_NE(all.find(want), std::string::npos) << want << "\n" << all;
}

}  // namespace
}  // namespace fz
