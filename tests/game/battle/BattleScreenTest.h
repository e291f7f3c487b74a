#pragma once
// The play screen with a fighter in slot 1 (the starter, level 2, 40 HP, attack 12) and the
// last first-form creature as the enemy, opened with its battle part; helpers to start a
// battle and press the back key.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/battle/PlayScreenBattle.h"
#include "game/battle/PopupBattleController.h"
#include "game/data/FuzzletInfos.h"
#include "game/machine/PlayScreenRig.h"
#include "game/ui/PopupNoticeController.h"

namespace fz::test {

class BattleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.data().didShowTipBattle = true;
    FuzzletInfos& infos = rig.catalog->fuzzletInfos;
    const FuzzletInfo& mine = infos.fuzzletInfos.front();
    enemyId = infos.level1Fuzzlets().back()->id;
    fighter = rig.data().fuzzletDatas[1];
    fighter->fuzzletId = mine.id;
    fighter->level = 2;
    fighter->hp = 40;
    fighter->attack = 12;
    element = mine.types.front();
    rig.Open();
    battle = rig.manager->gameObject().GetComponent<PlayScreenBattle>();
    ASSERT_NE(battle, nullptr);
    panel = battle->battleController.get();
    ASSERT_NE(panel, nullptr);
  }
  void BackKey() {
    rig.engine.Service<Input>().InjectKey(Key::Escape, true);
    rig.Frames(1);
    rig.engine.Service<Input>().InjectKey(Key::Escape, false);
    rig.Seconds(0.5);
  }
  void StartBattle() {
    battle->SwitchToBattleMode(1, element, enemyId);
    rig.Seconds(1);
    ASSERT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Battle);
  }
  int Stones(StoneType t) {
    const StoneData* s = rig.data().FindStone(t);
    return s ? s->quantity : 0;
  }
  PopupNoticeController* notice() { return PopupNoticeController::instance(rig.engine); }

  PlayScreenRig rig;
  std::shared_ptr<FuzzletData> fighter;
  StoneType element = StoneType::Fire;
  int enemyId = 0;
  PlayScreenBattle* battle = nullptr;
  PopupBattleController* panel = nullptr;
};

}  // namespace fz::test
