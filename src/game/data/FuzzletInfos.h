#pragma once
// Every creature form in catalog order, with the slot prices. The entries refer to each
// other by pointer, so a copy re-links itself; after changing fuzzletInfos by hand, call
// Link() before using the derived values.
#include <vector>

#include "game/data/FuzzletInfo.h"

namespace fz {

class FuzzletInfos {
 public:
  int slot2UnlockPrice = 20;  // diamonds for the second creature slot
  int slot3UnlockPrice = 50;  // diamonds for the third
  std::vector<FuzzletInfo> fuzzletInfos;  // the first entry is the starter

  FuzzletInfos() = default;
  FuzzletInfos(const FuzzletInfos& other);
  FuzzletInfos& operator=(const FuzzletInfos& other);
  FuzzletInfos(FuzzletInfos&& other) noexcept;
  FuzzletInfos& operator=(FuzzletInfos&& other) noexcept;

  // Derives nextEvolutionForms (in catalog order) and previousEvolutionForm of every entry
  // from previousEvolutionId, and forgets the cached first forms.
  void Link();

  // The first forms (previousEvolutionId 0) in catalog order, computed on first use.
  const std::vector<FuzzletInfo*>& level1Fuzzlets();
  // Every entry whose previousEvolutionId is id.
  std::vector<FuzzletInfo*> GetNextEvolutionOfFuzzlet(int id);
  bool IsLevel1Fuzzlet(int id);
  // The first entry with this id, or null.
  FuzzletInfo* Find(int id);
  const FuzzletInfo* Find(int id) const;
  // Position of the entry with this id in fuzzletInfos, or -1.
  int IndexOf(int id) const;

 private:
  std::vector<FuzzletInfo*> level1Fuzzlets_;
  bool level1Cached_ = false;
};

}  // namespace fz
