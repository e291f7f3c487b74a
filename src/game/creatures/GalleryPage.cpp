/*
 * Works out the gallery's contents from the catalog and the player's lists of unlocked, viewed and
 * rewarded forms. A page is an index into level1Fuzzlets, so both page searches return positions
 * in that list. FormsOf reorders a line's next forms in the catalog itself, which other readers of
 * that list will see. TakeReward relies on OfferedReward, so a form can only be paid what the
 * gallery would offer for it.
 */
#include "game/creatures/GalleryPage.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/data/FuzzletInfos.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
bool Has(const List<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The first next form that has stones, or the first without them when stones is false. A null form
// gives null, so FormsOf can ask about branches a line lacks.
FuzzletInfo* FirstWith(const FuzzletInfo* form, bool stones) {
  if (!form) return nullptr;
  for (FuzzletInfo* next : form->nextEvolutionForms)
    if (next && next->stones.empty() != stones) return next;
  return nullptr;
}

FuzzletInfo* At(const FuzzletInfo& form, size_t i) {
  return i < form.nextEvolutionForms.size() ? form.nextEvolutionForms[i] : nullptr;
}
}  // namespace

// Next forms A, B, F become A, F, B, and a second call leaves that order alone.
GalleryPage::Forms GalleryPage::FormsOf(FuzzletInfo& l) {
  auto& next = l.nextEvolutionForms;
  auto failed = std::find_if(next.begin(), next.end(), [](FuzzletInfo* f) { return f && f->stones.empty(); });
  FuzzletInfo* f = failed == next.end() ? nullptr : *failed;
  // f was copied out beforehand because erase invalidates the iterator. The size check guarantees
  // an entry is left, so that position 1 exists for the insert.
  if (f && next.size() > 1) {
    next.erase(failed);
    next.insert(next.begin() + 1, f);
  }
  FuzzletInfo* a = At(l, 0);
  FuzzletInfo* b = At(l, 2);
  return {&l, a, FirstWith(a, true), FirstWith(a, false), f, b, FirstWith(b, true), FirstWith(b, false)};
}

// The order of the checks inside a line does not affect the result, since any hit returns the same
// page; only the order of the lines matters.
int GalleryPage::FirstUnviewedPage(FuzzletInfos& infos, const List<int>& unlocked, const List<int>& viewed,
                                   int current) {
  auto fresh = [&](const FuzzletInfo* f) { return f && Has(unlocked, f->id) && !Has(viewed, f->id); };
  const auto& lines = infos.level1Fuzzlets();
  for (size_t page = 0; page < lines.size(); ++page) {
    const FuzzletInfo* l = lines[page];
    bool found = false;
    for (const FuzzletInfo* next : l->nextEvolutionForms)
      for (const FuzzletInfo* grand : next ? next->nextEvolutionForms : std::vector<FuzzletInfo*>{})
        found = found || fresh(grand);
    found = found || fresh(l);
    for (const FuzzletInfo* next : l->nextEvolutionForms) found = found || fresh(next);
    if (found) return static_cast<int>(page);
  }
  return current;
}

int GalleryPage::PageOf(FuzzletInfos& infos, int id) {
  const auto& lines = infos.level1Fuzzlets();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i]->id == id) return static_cast<int>(i);
  return -1;
}

// A row with a quantity of zero or less counts as no reward, as does one of any other item type.
const UnlockFuzzletReward* GalleryPage::OfferedReward(const FuzzletInfo& form, const GameCatalog& catalog) {
  const UnlockFuzzletReward* row = catalog.FindUnlockReward(form.levelEvolution(), form.formType());
  if (!row || row->reward.quantity <= 0) return nullptr;
  ItemType t = row->reward.type;
  return t == ItemType::Gold || t == ItemType::Diamond ? row : nullptr;
}

// Also refuses a form that is not unlocked yet. All checks come before the first change; the id is
// recorded for gold rewards too, and out may be null and is written only on success.
bool GalleryPage::TakeReward(DataManager& data, const FuzzletInfo& form, const GameCatalog& catalog, ItemData* out) {
  if (Has(data.receivedDiamondFuzzlets, form.id) || !Has(data.unlockedFuzzlets, form.id)) return false;
  const UnlockFuzzletReward* row = OfferedReward(form, catalog);
  if (!row) return false;
  data.receivedDiamondFuzzlets.push_back(form.id);
  data.AddItem(row->reward);
  if (out) *out = row->reward;
  return true;
}

}  // namespace fz
