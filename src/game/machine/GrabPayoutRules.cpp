/*
 * Decides amounts, speakers, fed creatures and hatched ids from the catalog, the slots and a
 * passed random source. HatchedFuzzletId builds on EggCandidates, while the other draws stand
 * alone. FeedCarrot is the one that changes player data, raising levels and mission counts. List
 * draws count on Range excluding its upper bound.
 */
#include "game/machine/GrabPayoutRules.h"

#include <algorithm>

#include "game/data/FuzzletData.h"
#include "game/data/GameCatalog.h"
#include "game/data/MissionData.h"
#include "game/data/ModelRateRewardMap.h"

namespace fz {

bool GrabPayoutRules::DrawDouble(bool boostActive, float rate, Random& random) {
  // The comparison is strict: at a rate of 0.25, a draw of 0.1 doubles and 0.25 does not.
  return boostActive && random.Range(0.0f, 1.0f) < rate;
}

int GrabPayoutRules::DrawCoinAmount(const ModelRateRewardMap* row, Random& random) {
  if (!row || row->values.empty()) return 0;
  return row->values[static_cast<size_t>(random.Range(0, static_cast<int>(row->values.size())))];
}

int GrabPayoutRules::SpeakerCount(float r) {
  // The limits are cumulative, so their order matters; 0.05 itself already falls to the next line
  // and gives 2.
  if (r < 0.05f) return 3;
  if (r < 0.15f) return 2;
  if (r < 0.85f) return 1;
  return 0;
}

std::vector<int> GrabPayoutRules::PickSpeakers(int count, int n, Random& random) {
  std::vector<int> left;
  for (int i = 0; i < count; ++i) left.push_back(i);
  std::vector<int> picked;
  while (static_cast<int>(picked.size()) < n && !left.empty()) {
    auto at = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
    picked.push_back(left[at]);
    // Removing the pick keeps positions distinct. From 0, 1, 2, index 1 picks 1 and leaves 0, 2,
    // where index 1 then picks 2.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return picked;
}

std::vector<CarrotMeal> GrabPayoutRules::FeedCarrot(Slots& slots, MissionData* missions, const DataContext& ctx) {
  std::vector<CarrotMeal> meals;
  for (size_t i = 0; i < slots.size(); ++i) {
    FuzzletData* f = slots[i].get();
    if (!f || !f->hasFuzzlet()) continue;
    // Noted before any level rises: a creature at 9 of 10 is recorded as not full, though it ends
    // at 10.
    meals.push_back({static_cast<int>(i), f->Level() >= f->maxLevel(ctx)});
  }
  for (const CarrotMeal& meal : meals) {
    if (meal.wasMaxLevel) continue;
    FuzzletData& f = *slots[static_cast<size_t>(meal.slotIndex)];
    f.SetLevel(f.Level() + 1, ctx.Rng());
    if (missions) missions->AddValueToMission(MissionType::LevelUpFuzzlet, 1);
  }
  return meals;
}

std::vector<int> GrabPayoutRules::EggCandidates(const Slots& slots, const DataContext& ctx) {
  std::vector<int> ids;
  for (const FuzzletInfo& f : ctx.Catalog().fuzzletInfos.fuzzletInfos)
    if (f.previousEvolutionId == 0) ids.push_back(f.id);
  for (const auto& slot : slots) {
    if (!slot || !slot->hasFuzzlet()) continue;
    const FuzzletInfo* info = slot->info(ctx);
    if (!info || info->formType() == FormType::FinalForm) continue;
    if (slot->Level() >= slot->maxLevel(ctx)) continue;
    // The search prevents a creature held in two slots, or one already listed as a first form,
    // from getting a double chance.
    if (std::find(ids.begin(), ids.end(), slot->fuzzletId) == ids.end()) ids.push_back(slot->fuzzletId);
  }
  return ids;
}

int GrabPayoutRules::HatchedFuzzletId(TutorialStage stage, const Slots& slots, const DataContext& ctx) {
  const auto& all = ctx.Catalog().fuzzletInfos.fuzzletInfos;
  if (all.empty()) return 0;
  if (stage == TutorialStage::Grab1stEgg || stage == TutorialStage::GrabEggForExp) return all.front().id;
  std::vector<int> ids = EggCandidates(slots, ctx);
  // With no candidates, the first catalog creature still hatches, so the draw never sees an empty
  // list.
  if (ids.empty()) return all.front().id;
  return ids[static_cast<size_t>(ctx.Rng().Range(0, static_cast<int>(ids.size())))];
}

}  // namespace fz
