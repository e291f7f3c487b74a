/*
 * Keeps a creature's level and its random stats in step: SetLevel goes through AddStatsForOneLevel
 * to climb and reads the recorded histories to come back down. RandomAttackAndHp rebuilds
 * everything from the base values, both for a creature never drawn and for a history that is too
 * short. The form itself is looked up in the catalog by fuzzletId.
 */
#include "game/data/FuzzletData.h"

#include <algorithm>

#include "game/data/GameCatalog.h"

namespace fz {

const FuzzletInfo* FuzzletData::info(const DataContext& ctx) const {
  return ctx.Catalog().fuzzletInfos.Find(fuzzletId);
}

int FuzzletData::maxLevel(const DataContext& ctx) const {
  const FuzzletInfo* i = info(ctx);
  if (!i) return 0;
  if (i->formType() == FormType::FailedForm && i->previousEvolutionForm) return i->previousEvolutionForm->maxLevel;
  return i->maxLevel;
}

bool FuzzletData::HasNextEvolveForm(const DataContext& ctx) const {
  const FuzzletInfo* i = info(ctx);
  if (!i) return false;
  if (i->formType() != FormType::FinalForm) return true;
  // With 40 forms in the catalog, a final form with id 32 still counts as having a next form,
  // while 33 does not.
  return i->id <= static_cast<int>(ctx.Catalog().fuzzletInfos.fuzzletInfos.size()) - 8;
}

void FuzzletData::AddStatsForOneLevel(Random& random) {
  float r = random.Range(1.8f, 2.8f);
  float a = random.Range(1.0f, 3.0f);
  int k = random.Range(-1, 3);
  attack += a;
  // HP follows the attack draw with some noise: a = 2.5 and k = 1 give 3.5, clamped to 3, so r = 2
  // adds 6 HP.
  hp += r * std::clamp(a + static_cast<float>(k), 1.0f, 3.0f);
  oldAttacks.push_back(attack);
  oldHps.push_back(hp);
}

void FuzzletData::RandomAttackAndHp(Random& random) {
  oldAttacks.clear();
  oldHps.clear();
  attack = 5;
  hp = 10;
  for (int i = 0, n = std::min(level, LEVEL_LIMIT); i < n; ++i) AddStatsForOneLevel(random);
}

void FuzzletData::InitIfNeeded(Random& random) {
  // Any draw leaves attack above 5, so a second call changes nothing.
  if (fuzzletId != 0 && attack < UNSET_ATTACK) RandomAttackAndHp(random);
}

void FuzzletData::SetLevel(int value, Random& random) {
  // There is no level below 1; a lower value would index before the history's start.
  value = std::clamp(value, 1, LEVEL_LIMIT);
  if (value > level) {
    for (int l = std::max(level, 0) + 1; l <= value; ++l) {
      level = l;
      AddStatsForOneLevel(random);
    }
    return;
  }
  level = value;
  // Both histories must reach the level; a hand-edited file may have cut one short.
  size_t known = std::min(oldAttacks.size(), oldHps.size());
  // Going from level 5 to 3 reads entry 2 and then trims both histories to three entries, so a
  // later climb appends at the right index.
  if (static_cast<size_t>(value - 1) >= known) {
    RandomAttackAndHp(random);
    return;
  }
  attack = oldAttacks[value - 1];
  hp = oldHps[value - 1];
  while (oldAttacks.size() > static_cast<size_t>(value)) oldAttacks.pop_back();
  while (oldHps.size() > static_cast<size_t>(value)) oldHps.pop_back();
}

void FuzzletData::Reset() {
  isDefeated = false;
  didOpenEvolveDialog = false;
  // Zero attack marks the stats as undrawn, so InitIfNeeded draws for the next creature placed
  // here.
  attack = 0;
  hp = 0;
  fuzzletId = 0;
  level = 1;
}

}  // namespace fz
