/*
 * Works out what a creature turns into when it evolves, from the weights and links in the catalog.
 * Draw picks the result and NewLevel derives the level from that same draw, so the draw comes
 * first and is passed on. Candidates feeds both the percentage and the draw, which keeps them on
 * the same list. The player data and the catalog are only read here, and the randomness comes from
 * the generator passed in.
 */
#include "game/creatures/EvolveRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/data/DataManager.h"
#include "game/data/FuzzletInfos.h"
#include "game/data/StoneData.h"

namespace fz {

std::vector<const FuzzletInfo*> EvolveRules::Candidates(const FuzzletInfo& form) {
  const FuzzletInfo* source = &form;
  // A failed form with no previous link falls back on its own list.
  if (form.formType() == FormType::FailedForm && form.previousEvolutionForm) source = form.previousEvolutionForm;
  std::vector<const FuzzletInfo*> list(source->nextEvolutionForms.begin(), source->nextEvolutionForms.end());
  // Stable, so equal weights keep their catalog order and the same random number gives the same
  // form.
  std::stable_sort(list.begin(), list.end(),
                   [](const FuzzletInfo* a, const FuzzletInfo* b) { return a->changeToEvolve > b->changeToEvolve; });
  return list;
}

int EvolveRules::SuccessPercent(const FuzzletInfo& form) {
  float chance = 0;
  if (form.formType() == FormType::FinalForm) chance = form.finalEvolveSuccessRate;
  else
    for (const FuzzletInfo* c : Candidates(form)) chance += c->changeToEvolve;
  // Rounded, not cut: a float product can land just under the whole number meant.
  return static_cast<int>(std::lround(chance * 100.0f));
}

bool EvolveRules::IsBeginnerProtected(const DataManager& data, const FuzzletInfos& catalog) {
  int seen = 0;
  for (const FuzzletInfo& f : catalog.fuzzletInfos) {
    if (f.previousEvolutionId != 0) continue;
    // Only the second form without a previous one decides; later lines are not looked at.
    if (seen++ == 1) return std::find(data.unlockedFuzzlets.begin(), data.unlockedFuzzlets.end(), f.id) == data.unlockedFuzzlets.end();
  }
  return false;  // a catalog of one line has nothing to protect
}

const FuzzletInfo* EvolveRules::NextLineFirstForm(const FuzzletInfo& finalForm, const FuzzletInfos& catalog) {
  int from = catalog.IndexOf(finalForm.id);
  if (from < 0) return nullptr;
  for (size_t i = static_cast<size_t>(from); i < catalog.fuzzletInfos.size(); ++i)
    if (!catalog.fuzzletInfos[i].previousEvolutionForm) return &catalog.fuzzletInfos[i];
  return nullptr;
}

EvolveDraw EvolveRules::Draw(const FuzzletInfo& form, const FuzzletInfos& catalog, bool isProtected, Random& random) {
  if (form.formType() == FormType::FinalForm) {
    float u = random.value();
    const FuzzletInfo* next = NextLineFirstForm(form, catalog);
    // Protection cannot help when no line follows: the creature then stays itself.
    if (next && (u < form.finalEvolveSuccessRate || isProtected)) return {next, true};
    return {&form, false};
  }
  std::vector<const FuzzletInfo*> candidates = Candidates(form);
  if (candidates.empty()) return {};
  float sum = 0;
  for (const FuzzletInfo* c : candidates) sum += c->changeToEvolve;
  // One draw: over the whole sum while protected, else over [0, 1].
  float u = isProtected ? random.Range(0.0f, sum) : random.value();
  // With weights 0.6 and 0.3, a draw of 0.5 takes the first form and 0.8 the second; 0.95 passes
  // both and falls through to the last candidate.
  float running = 0;
  for (const FuzzletInfo* c : candidates) {
    running += c->changeToEvolve;
    if (u <= running) return {c, false};
  }
  return {candidates.back(), false};
}

int EvolveRules::NewLevel(const FuzzletInfo& from, const EvolveDraw& draw, int level) {
  if (!draw.result) return level;
  const FuzzletInfo& result = *draw.result;
  if (from.formType() == FormType::FinalForm) {
    if (draw.finalSuccess) return 1;
    const FuzzletInfo* p = from.previousEvolutionForm;
    // Halfway between the two caps: a previous cap of 20 and an own cap of 40 give 30.
    return p ? p->maxLevel + (from.maxLevel - p->maxLevel) / 2 : from.maxLevel / 2;
  }
  if (result.formType() != FormType::FailedForm) return level;
  const FuzzletInfo* p = result.previousEvolutionForm;
  if (!p) return level;
  const FuzzletInfo* q = p->previousEvolutionForm;
  if (result.levelEvolution() == 1 || !q) return p->maxLevel / 2;
  // Halfway again, one form lower: caps of 10 and 20 give 15, where the branch above would give
  // 10.
  return q->maxLevel + (p->maxLevel - q->maxLevel) / 2;
}

StoneType EvolveRules::PickDoubleStone(const std::vector<const StoneData*>& owned, Random& random) {
  std::vector<const StoneData*> list;
  for (const StoneData* s : owned)
    if (s && s->quantity > 0) list.push_back(s);
  if (list.empty()) return StoneType::None;
  std::stable_sort(list.begin(), list.end(), [](const StoneData* a, const StoneData* b) { return a->quantity > b->quantity; });
  int n = std::min<int>(3, static_cast<int>(list.size()));
  return list[static_cast<size_t>(random.Range(0, n))]->stoneType;
}

}  // namespace fz
