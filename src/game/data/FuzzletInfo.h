#pragma once
// One creature form of the catalog. The evolution graph is stored as previousEvolutionId
// only; FuzzletInfos::Link derives nextEvolutionForms and previousEvolutionForm from it, so
// the two can never disagree. Pictures are sprite names ("fuzzlet/<id>").
#include <string>
#include <vector>

#include "game/data/FormType.h"
#include "game/data/StoneType.h"

namespace fz {

struct FuzzletInfo {
  int id = 0;  // never 0 in the catalog: 0 marks an empty record in the player data
  std::string icon;
  std::string iconAvatar;
  std::string fuzzletNane;
  int maxLevel = 0;
  int previousEvolutionId = 0;  // 0 for a first form
  int sellPrice = 0;            // gold paid when released
  std::string fuzzletStory;
  std::vector<StoneType> stones;  // empty for a failed form
  std::vector<StoneType> types;   // the first is the main element
  std::vector<FuzzletInfo*> nextEvolutionForms;    // derived; may be reordered by the gallery
  FuzzletInfo* previousEvolutionForm = nullptr;    // derived
  int evolveStoneNeeded = 0;
  float changeToEvolve = 0;          // weight among its siblings when an evolution is drawn
  float finalEvolveSuccessRate = 0;  // 0..1, for a final form
  int finalEvolveStoneNeeded = 0;

  // Normal, FailedForm (no stones, no next forms) or FinalForm (stones, no next forms).
  FormType formType() const;
  // Steps back along previousEvolutionForm: 0 for a first form.
  int levelEvolution() const;
  // Stones to evolve this form: a final form's own count, a failed form's previous form's.
  int GetEvolveStoneNeeded() const;
  // The first form of this form's line.
  const FuzzletInfo* GetLevel1Fuzzlet() const;
  FuzzletInfo* GetLevel1Fuzzlet();
};

}  // namespace fz
