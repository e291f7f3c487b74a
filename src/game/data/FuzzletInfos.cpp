/*
 * Owns the catalog's forms and the raw pointers between them. Link rebuilds those pointers from
 * the ids, and copying runs it again because copied pointers would still lead into the source's
 * vector. The list of first forms is built on demand and dropped by Link, since it points into the
 * same vector. Adding or removing entries can therefore leave both dangling until Link runs.
 */
#include "game/data/FuzzletInfos.h"

#include <unordered_map>

namespace fz {

FuzzletInfos::FuzzletInfos(const FuzzletInfos& other)
    : slot2UnlockPrice(other.slot2UnlockPrice), slot3UnlockPrice(other.slot3UnlockPrice),
      fuzzletInfos(other.fuzzletInfos) {
  Link();
}

FuzzletInfos& FuzzletInfos::operator=(const FuzzletInfos& other) {
  if (this != &other) {
    slot2UnlockPrice = other.slot2UnlockPrice;
    slot3UnlockPrice = other.slot3UnlockPrice;
    fuzzletInfos = other.fuzzletInfos;
    Link();
  }
  return *this;
}

// A moved vector keeps its buffer, so the links stay valid; only the cache moves along.
FuzzletInfos::FuzzletInfos(FuzzletInfos&& other) noexcept
    : slot2UnlockPrice(other.slot2UnlockPrice), slot3UnlockPrice(other.slot3UnlockPrice),
      fuzzletInfos(std::move(other.fuzzletInfos)), level1Fuzzlets_(std::move(other.level1Fuzzlets_)),
      level1Cached_(other.level1Cached_) {
  // The source's cached list has been moved away, so its flag must drop too, or it would go on
  // reporting that list as complete.
  other.level1Cached_ = false;
}

FuzzletInfos& FuzzletInfos::operator=(FuzzletInfos&& other) noexcept {
  if (this != &other) {
    slot2UnlockPrice = other.slot2UnlockPrice;
    slot3UnlockPrice = other.slot3UnlockPrice;
    fuzzletInfos = std::move(other.fuzzletInfos);
    level1Fuzzlets_ = std::move(other.level1Fuzzlets_);
    level1Cached_ = other.level1Cached_;
    other.level1Cached_ = false;
  }
  return *this;
}

void FuzzletInfos::Link() {
  std::unordered_map<int, FuzzletInfo*> byId;
  // The id map must be complete before linking, because an entry may name a previous form that
  // stands later in the catalog.
  for (FuzzletInfo& f : fuzzletInfos) {
    f.nextEvolutionForms.clear();
    f.previousEvolutionForm = nullptr;
    byId.emplace(f.id, &f);  // the first entry of an id wins, as every lookup does
  }
  for (FuzzletInfo& f : fuzzletInfos) {
    if (f.previousEvolutionId == 0) continue;
    auto it = byId.find(f.previousEvolutionId);
    // An entry naming itself would make an endless line; the validator reports it.
    if (it == byId.end() || it->second == &f) continue;
    f.previousEvolutionForm = it->second;
    it->second->nextEvolutionForms.push_back(&f);
  }
  level1Fuzzlets_.clear();
  level1Cached_ = false;
}

// Goes by the stored id, not the link: a form naming an unknown previous id has a null link but is
// not listed here.
const std::vector<FuzzletInfo*>& FuzzletInfos::level1Fuzzlets() {
  if (!level1Cached_) {
    level1Fuzzlets_.clear();
    for (FuzzletInfo& f : fuzzletInfos)
      if (f.previousEvolutionId == 0) level1Fuzzlets_.push_back(&f);
    level1Cached_ = true;
  }
  return level1Fuzzlets_;
}

// Scans the ids directly, so it works without Link, and id 0 gives the first forms.
std::vector<FuzzletInfo*> FuzzletInfos::GetNextEvolutionOfFuzzlet(int id) {
  std::vector<FuzzletInfo*> out;
  for (FuzzletInfo& f : fuzzletInfos)
    if (f.previousEvolutionId == id) out.push_back(&f);
  return out;
}

// Not const because the first call may build the cache.
bool FuzzletInfos::IsLevel1Fuzzlet(int id) {
  for (const FuzzletInfo* f : level1Fuzzlets())
    if (f->id == id) return true;
  return false;
}

FuzzletInfo* FuzzletInfos::Find(int id) {
  for (FuzzletInfo& f : fuzzletInfos)
    if (f.id == id) return &f;
  return nullptr;
}

// The search changes nothing, so the cast only lets both overloads share it.
const FuzzletInfo* FuzzletInfos::Find(int id) const { return const_cast<FuzzletInfos*>(this)->Find(id); }

int FuzzletInfos::IndexOf(int id) const {
  for (size_t i = 0; i < fuzzletInfos.size(); ++i)
    if (fuzzletInfos[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace fz
