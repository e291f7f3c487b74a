// Whole fights on the play screen, turn by turn: the grabbed stones fly from the claw and
// strike when they land, combos carry across grabs, the enemy answers, the HP bars and the
// floating damage numbers follow, and the battle ends in a win or a loss that the save keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BattleData.h"
#include "game/battle/BattleScreenTest.h"
#include "game/battle/FuzzletBattleController.h"
#include "game/battle/FuzzletBattleHPBarController.h"
#include "game/battle/PopupBattleComboInfoController.h"
#include "game/ui/PopupRewardController.h"

namespace fz {
namespace {

using S = StoneType;

// What one turn showed.
struct Seen {
  std::vector<std::string> onEnemy, onPlayer;  // damage numbers, in the order they rose
  std::string comboText;                       // the combo line, when it showed
  int maxInFlight = 0;                         // stones flying at once
  int enemyHpAtFirstThrow = -1;                // the enemy's HP while the first thrown stone flies
};

class BattleFightTest : public test::BattleScreenTest {
 protected:
  // Known numbers for both sides: the fighter (attack 30, level 20: base 8) with Fire (+4,
  // its own element) and Water (+2); the enemy without bonus elements, answering with one
  // plain Rock stone a turn.
  void Pin(int playerHp, int enemyHp, int enemyAttack, int enemyLevel) {
    const FuzzletInfo& mine = *fighter->info();
    const FuzzletInfo& theirs = *rig.catalog->fuzzletInfos.Find(enemyId);
    panel->fuzzletPlayer->Init(mine, {S::Fire, S::Water}, S::Fire, playerHp, 30, 20);
    panel->fuzzletEnemy->Init(theirs, {}, panel->enemyStoneType, enemyHp, enemyAttack, enemyLevel);
    panel->stoneTypeAndWeights = {{S::Rock, 1}};
    panel->enemyHasStrengthBoost = false;
  }

  // Grabbed stones start at the claw, as the payout hands them over.
  Seen Turn(const std::vector<S>& stones) {
    Seen seen;
    bool done = false;
    const int hpBefore = panel->fuzzletEnemy->hp();
    std::vector<Vec3> origins(stones.size(), Vec3{0.5f, 6, 0});
    panel->StartRoutine(panel->PlayerAttack(stones, origins, [&] { done = true; }));
    for (int frame = 0; frame < 60 * 10 && !done; ++frame) {
      rig.Frames(1);
      Collect(*panel->fuzzletEnemy, seen.onEnemy);
      Collect(*panel->fuzzletPlayer, seen.onPlayer);
      if (panel->comboInfoController->gameObject().activeSelf() && seen.comboText.empty())
        seen.comboText = panel->comboInfoController->txtCombo->text();
      const int flying = static_cast<int>(panel->holderFlyingStones->transform().children().size());
      seen.maxInFlight = std::max(seen.maxInFlight, flying);
      // Past the arrival from the claw (the first second), a flying stone is a thrown one.
      if (frame > 60 && flying > 0 && seen.enemyHpAtFirstThrow < 0) seen.enemyHpAtFirstThrow = panel->fuzzletEnemy->hp();
    }
    EXPECT_TRUE(done) << "the turn never ended";
    EXPECT_EQ(seen.enemyHpAtFirstThrow, hpBefore) << "a hit landed before its stone arrived";
    return seen;
  }
  // Each number once, when it first shows; marked by renaming so it is not read again.
  static void Collect(FuzzletBattleController& f, std::vector<std::string>& out) {
    for (Transform* t : f.holderDamageReceived->transform().children()) {
      if (t->gameObject().name() == "read") continue;
      if (Transform* label = t->Find("txtDamage")) out.push_back(label->gameObject().GetComponent<Text>()->text());
      t->gameObject().SetName("read");
    }
  }
  std::string Bar(FuzzletBattleController& f) { return f.hpBar->txtProgress->text(); }

  struct Step {
    std::vector<S> stones;
    std::vector<std::string> onEnemy, onPlayer;
    std::string comboText;  // "" when no combo showed
    int combo;
    std::string enemyBar, playerBar;
  };
  void Play(const std::vector<Step>& steps) {
    int n = 0;
    for (const Step& step : steps) {
      SCOPED_TRACE("turn " + std::to_string(++n));
      Seen seen = Turn(step.stones);
      EXPECT_EQ(seen.onEnemy, step.onEnemy);
      EXPECT_EQ(seen.onPlayer, step.onPlayer);
      EXPECT_EQ(seen.comboText, step.comboText);
      EXPECT_EQ(panel->combo.value, step.combo);
      EXPECT_EQ(Bar(*panel->fuzzletEnemy), step.enemyBar);
      EXPECT_EQ(Bar(*panel->fuzzletPlayer), step.playerBar);
      EXPECT_GE(seen.maxInFlight, static_cast<int>(std::min<size_t>(step.stones.size(), 3)));
    }
  }
};

TEST_F(BattleFightTest, CombosCarryAcrossGrabsUntilTheEnemyFallsAndTheWinIsSaved) {
  StartBattle();
  Pin(100, 300, 10, 5);  // the enemy's base is 2
  Play({
      // A new combo reference: Fire (0 + 4) x 8, Water (0 + 2) x 8; the enemy answers 2.
      {{S::Fire, S::Water}, {"-32", "-16"}, {"-2"}, "", 0, "252/300", "98/100"},
      // Two Fires continue it: combo 2, a stone without a bonus deals (2 + 1) x 8.
      {{S::Fire, S::Fire, S::Grass}, {"-48", "-48", "-24"}, {"-2"}, "Combo +2", 2, "132/300", "96/100"},
      {{S::Fire}, {"-56"}, {"-2"}, "Combo +3", 3, "76/300", "94/100"},
      // No Fire: the combo starts again from Water.
      {{S::Water}, {"-16"}, {"-2"}, "", 0, "60/300", "92/100"},
      // Three Waters: combo 3; the last two strike a fallen enemy, whose bar stays at 0,
      // and nothing answers.
      {{S::Water, S::Water, S::Water}, {"-40", "-40", "-40"}, {}, "Combo +3", 3, "0/300", "92/100"},
  });
  rig.Seconds(1.5);
  EXPECT_TRUE(panel->isFinished());
  EXPECT_TRUE(panel->isWon());
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
  auto* reward = PopupRewardController::Instance(rig.engine);
  ASSERT_TRUE(reward->isOpen());
  EXPECT_EQ(reward->txtTitle->text(), "YOU WIN!");
  reward->OnOkayClicked();
  rig.Seconds(1);
  DataManager& reloaded = rig.player.Restart(&rig.engine.random(), rig.catalog);
  EXPECT_EQ(reloaded.fuzzletDatas[1]->Level(), 3);
  EXPECT_FALSE(reloaded.fuzzletDatas[1]->isDefeated);
  const StoneData* won = reloaded.FindStone(panel->enemyStoneType);
  ASSERT_NE(won, nullptr);
  EXPECT_GE(won->quantity, rig.catalog->battleInfo.fullLevelPetRewardStone.x);
}

TEST_F(BattleFightTest, TheEnemysAnswersFellTheFighterAndTheBrokenHeartIsSaved) {
  StartBattle();
  Pin(100, 500, 300, 20);  // the enemy's base is 62
  Play({
      {{S::Grass}, {"-8"}, {"-62"}, "", 0, "492/500", "38/100"},
      // The second answer takes more than is left: the bar stops at 0.
      {{S::Grass}, {"-16"}, {"-62"}, "Combo +1", 1, "476/500", "0/100"},
  });
  rig.Seconds(1.5);
  EXPECT_TRUE(panel->isFinished());
  EXPECT_FALSE(panel->isWon());
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
  auto* reward = PopupRewardController::Instance(rig.engine);
  ASSERT_TRUE(reward->isOpen());
  EXPECT_EQ(reward->txtTitle->text(), "YOU LOSE!");
  DataManager& reloaded = rig.player.Restart(&rig.engine.random(), rig.catalog);
  EXPECT_TRUE(reloaded.fuzzletDatas[1]->isDefeated);
  EXPECT_EQ(reloaded.fuzzletDatas[1]->defeatTime, rig.now.Now());
  EXPECT_EQ(reloaded.fuzzletDatas[1]->Level(), 2);
}

// The enemy is mirrored to face the fighter, an elite one drawn larger with its aura and
// crown; a hit's squash and push leave both as they were.
TEST_F(BattleFightTest, TheEnemyFacesTheFighterAndAnEliteOneLooksStronger) {
  for (bool elite : {false, true}) {
    SCOPED_TRACE(elite ? "elite" : "plain");
    BattleInfo& info = rig.catalog->battleInfo;
    info.eliteEnemyAppearRates.clear();
    if (elite) info.eliteEnemyAppearRates.push_back({1, 100, 0, 0});
    rig.data().battleData->countBattlePlayedForEliteEnemy = 0;
    StartBattle();
    ASSERT_EQ(panel->isHardEnemy, elite);
    FuzzletBattleController& enemy = *panel->fuzzletEnemy;
    const float size = elite ? FuzzletBattleController::kEliteScale : 1.0f;
    auto scale = [](FuzzletBattleController& f) { return f.imgFuzzlet->transform().localScale(); };
    EXPECT_EQ(scale(*panel->fuzzletPlayer).x, 1);
    EXPECT_FLOAT_EQ(scale(enemy).x, -size);
    EXPECT_FLOAT_EQ(scale(enemy).y, size);
    EXPECT_EQ(enemy.eliteAura->activeSelf(), elite);
    EXPECT_EQ(enemy.eliteCrown->activeSelf(), elite);
    Pin(100, 300, 10, 5);
    panel->fuzzletEnemy->SetElite(elite);
    Turn({S::Grass});
    rig.Seconds(0.5);
    EXPECT_FLOAT_EQ(scale(enemy).x, -size);
    EXPECT_FLOAT_EQ(scale(enemy).y, size);
    EXPECT_EQ(scale(*panel->fuzzletPlayer).x, 1);
    panel->Finish(false);
    rig.Seconds(1);
    PopupRewardController::Instance(rig.engine)->OnOkayClicked();
    rig.Seconds(1);
    fighter->isDefeated = false;
  }
}

}  // namespace
}  // namespace fz
