#pragma once
// The heaviest player the save and figures benchmarks write: three slots at level 30, all 45
// bag cells full, 64 creatures met, every stone, the boosts, and a machine of prizes.
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/DataManager.h"

namespace fz::bench {

inline std::shared_ptr<FuzzletData> Creature(Random& r, int id, int level) {
  auto f = std::make_shared<FuzzletData>(true);
  f->fuzzletId = id;
  f->RandomAttackAndHp(r);
  f->SetLevel(level, r);
  return f;
}

// prizes lie between x -5..5 and y lowestY..2.
inline void FillFullPlayer(DataManager& d, int prizes, float lowestY) {
  Random r(7);
  d.tutorialStage = TutorialStage::Done;
  d.SetGold(654321);
  d.fuzzletDatas.clear();
  for (int i = 0; i < 3; ++i) d.fuzzletDatas.push_back(Creature(r, 1 + i, 30));
  for (int id = 1; id <= 64; ++id) d.unlockedFuzzlets.push_back(id);
  for (StoneType t : kAllElements) d.AddStone(t, r.Range(1, 999));
  d.fuzzletBagData->slotDatas.clear();
  for (int i = 0; i < 45; ++i)
    d.fuzzletBagData->slotDatas.push_back(std::make_shared<FuzzletBagSlotData>(Creature(r, 1 + i, 1 + i % 30)));
  for (BoostType t : {BoostType::DoubleDamage, BoostType::Strength, BoostType::Speed}) {
    d.battleData->boostDatas.push_back(std::make_shared<BoostData>(t, 3));
    d.battleData->boostUsedDatas.push_back(std::make_shared<BoostUsedData>(t, DateTime::FromCivil(2026, 1, 1)));
  }
  std::vector<PersistentModelData> models;
  for (int i = 0; i < prizes; ++i)
    models.emplace_back(ModelType::MStone5, Vec3(r.Range(-5.0f, 5.0f), r.Range(lowestY, 2.0f), 0.0f),
                        Vec3(0.0f, 0.0f, r.Range(0.0f, 360.0f)));
  d.SaveActiveModelList(std::move(models));
}

}  // namespace fz::bench
