#pragma once
// What the gallery decides, apart from its popup: the eight forms of a creature line in their
// fixed order, the page to open on, and the one-time reward of a form (only gold or
// diamonds are offered; a form without a reward row has none).
#include <array>

#include "game/data/List.h"

namespace fz {

class DataManager;
class FuzzletInfos;
struct FuzzletInfo;
struct GameCatalog;
struct ItemData;
struct UnlockFuzzletReward;

class GalleryPage {
 public:
  static constexpr int kForms = 8;
  using Forms = std::array<FuzzletInfo*, kForms>;

  // L; A, A's final, A's failed; F; B, B's final, B's failed (null where the line lacks
  // one). First moves L's first form without stones (F) to position 1 of its next forms,
  // in the catalog itself, so A is entry 0 and B entry 2.
  static Forms FormsOf(FuzzletInfo& level1);
  // The first line holding a form that is unlocked and never viewed (L's grandchildren,
  // then L, then L's next forms), or current when there is none.
  static int FirstUnviewedPage(FuzzletInfos& infos, const List<int>& unlocked, const List<int>& viewed, int current);
  // The page of a level-1 form, or -1.
  static int PageOf(FuzzletInfos& infos, int id);
  // The reward row of a form when it pays gold or diamonds, else null.
  static const UnlockFuzzletReward* OfferedReward(const FuzzletInfo& form, const GameCatalog& catalog);
  // Grants the form's reward once: false (and nothing changes) when it was taken before or
  // the form has none. out receives what was granted.
  static bool TakeReward(DataManager& data, const FuzzletInfo& form, const GameCatalog& catalog, ItemData* out);
};

}  // namespace fz
