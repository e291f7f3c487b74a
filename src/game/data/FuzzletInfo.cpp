/*
 * Answers questions about a form's place in its evolution line from the derived links and the
 * stone list. The links must have been set by FuzzletInfos::Link first; without them a form with
 * stones looks final and one without looks failed.
 */
#include "game/data/FuzzletInfo.h"

namespace fz {

FormType FuzzletInfo::formType() const {
  bool hasStones = !stones.empty();
  bool hasNext = !nextEvolutionForms.empty();
  if (!hasStones && !hasNext) return FormType::FailedForm;
  if (hasStones && !hasNext) return FormType::FinalForm;
  // Any form with a next form is Normal, even when it has no stones.
  return FormType::Normal;
}

int FuzzletInfo::levelEvolution() const {
  int steps = 0;
  // Bounded by the catalog size in practice; the guard keeps a broken loop from hanging.
  for (const FuzzletInfo* p = previousEvolutionForm; p && steps < 100000; p = p->previousEvolutionForm) ++steps;
  return steps;
}

int FuzzletInfo::GetEvolveStoneNeeded() const {
  switch (formType()) {
    case FormType::FinalForm: return finalEvolveStoneNeeded;
    // A failed form without a linked previous form falls back to its own count.
    case FormType::FailedForm: return previousEvolutionForm ? previousEvolutionForm->evolveStoneNeeded : evolveStoneNeeded;
    case FormType::Normal: break;
  }
  return evolveStoneNeeded;
}

const FuzzletInfo* FuzzletInfo::GetLevel1Fuzzlet() const {
  const FuzzletInfo* f = this;
  // If the links form a loop, the walk stops at the guard and returns whichever form it has
  // reached.
  for (int guard = 0; f->previousEvolutionForm && guard < 100000; ++guard) f = f->previousEvolutionForm;
  return f;
}

FuzzletInfo* FuzzletInfo::GetLevel1Fuzzlet() {
  return const_cast<FuzzletInfo*>(static_cast<const FuzzletInfo*>(this)->GetLevel1Fuzzlet());
}

}  // namespace fz
