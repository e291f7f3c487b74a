#pragma once
// The arithmetic of an evolution over the catalog: the chance shown, the beginner
// protection, the draw of the result and the level the creature keeps afterwards.
#include <vector>

#include "game/data/StoneType.h"

namespace fz {

class DataManager;
class FuzzletInfos;
class Random;
class StoneData;
struct FuzzletInfo;

struct EvolveDraw {
  const FuzzletInfo* result = nullptr;  // null when the form has nothing to become
  bool finalSuccess = false;            // a final form became the next line's first form
};

class EvolveRules {
 public:
  // The forms a form can become, highest weight first (a failed form draws from its
  // previous form's list).
  static std::vector<const FuzzletInfo*> Candidates(const FuzzletInfo& form);
  // The success chance as a whole percentage: a final form's rate, else the weights summed.
  static int SuccessPercent(const FuzzletInfo& form);
  // On while the second creature line's first form is not unlocked yet.
  static bool IsBeginnerProtected(const DataManager& data, const FuzzletInfos& catalog);
  // The first form of the line after a final form (the first entry from it on with no
  // previous form), or null.
  static const FuzzletInfo* NextLineFirstForm(const FuzzletInfo& finalForm, const FuzzletInfos& catalog);
  // The result: a final form succeeds by its rate (always while protected) or stays itself;
  // other forms draw a candidate by weight, the lowest weight taking any draw beyond the sum.
  // Protected, the draw covers exactly the sum, so it always lands on a weight.
  static EvolveDraw Draw(const FuzzletInfo& form, const FuzzletInfos& catalog, bool isProtected, Random& random);
  // The level after evolving from `from` into `result` at `level`.
  static int NewLevel(const FuzzletInfo& from, const EvolveDraw& draw, int level);
  // The double stone a video gives: one of the (up to) three most plentiful owned types.
  static StoneType PickDoubleStone(const std::vector<const StoneData*>& owned, Random& random);
};

}  // namespace fz
