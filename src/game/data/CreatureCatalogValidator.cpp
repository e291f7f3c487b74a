/*
 * Checks the creature list for broken ids, evolution links, texts, chances and the fixed shape of
 * evolution lines. Validate works on its own linked copy, and the helpers follow the previous and
 * next form pointers of that copy while adding messages to the caller's list. Checks on single
 * entries run for any non-empty list, but those that find a creature by line and position compute
 * its id, so they run only once CheckIds has confirmed the numbering.
 */
#include "game/data/CreatureCatalogValidator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "game/data/SpriteNames.h"

namespace fz {

namespace {

using Problems = std::vector<std::string>;

std::string Who(const FuzzletInfo& f) { return fmt::format("fuzzlet {} ({})", f.id, f.fuzzletNane); }

std::string LineName(int k) {
  if (k < 16) return fmt::format("line {} ({})", k, NameOf(CreatureCatalogValidator::LINE_ELEMENTS[k]));
  return fmt::format("line {}", k);
}

// Counts the steps from blank to non-blank, so leading, trailing and doubled blanks add nothing:
// two words with three spaces between them still give 2.
int Words(const std::string& s) {
  int words = 0;
  bool in = false;
  for (char c : s) {
    bool space = c == ' ' || c == '\t';
    if (!space && !in) ++words;
    in = !space;
  }
  return words;
}

// Runs of '.', '!' or '?' each end a sentence; a text without one is one sentence.
int Sentences(const std::string& s) {
  // A mark counts only when no other mark follows it directly. In "Wait... what?!" the third dot
  // and the exclamation mark count, which gives 2.
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    bool end = s[i] == '.' || s[i] == '!' || s[i] == '?';
    bool nextEnd = i + 1 < s.size() && (s[i + 1] == '.' || s[i + 1] == '!' || s[i + 1] == '?');
    if (end && !nextEnd) ++n;
  }
  return std::max(n, s.empty() ? 0 : 1);
}

std::string Join(const std::vector<StoneType>& types) {
  std::vector<std::string_view> names;
  for (StoneType t : types) names.push_back(NameOf(t));
  return fmt::format("{}", fmt::join(names, ", "));
}

bool CheckIds(const std::vector<FuzzletInfo>& list, Problems& p) {
  bool inOrder = true;
  std::map<int, size_t> first;
  for (size_t i = 0; i < list.size(); ++i) {
    const FuzzletInfo& f = list[i];
    if (f.id == 0) p.push_back(fmt::format("fuzzlets: entry {} has id 0, which marks an empty record", i));
    auto [it, fresh] = first.emplace(f.id, i);
    if (!fresh && f.id != 0)
      p.push_back(fmt::format("fuzzlets: id {} is used twice (entries {} and {})", f.id, it->second, i));
    // Only the first break is reported, since one missing id shifts all that follow: with 1, 2, 4,
    // 5 entry 2 is named and entry 3 stays silent.
    if (f.id != static_cast<int>(i) + 1 && inOrder) {
      p.push_back(fmt::format("fuzzlets: entry {} has id {}; ids run 1, 2, 3, ... in catalog order", i, f.id));
      inOrder = false;
    }
  }
  return inOrder;
}

void CheckEntry(const FuzzletInfos& infos, const FuzzletInfo& f, Problems& p) {
  const std::string who = Who(f);
  if (f.previousEvolutionId == f.id && f.id != 0) p.push_back(who + ": evolves from itself");
  else if (f.previousEvolutionId != 0 && !infos.Find(f.previousEvolutionId))
    p.push_back(fmt::format("{}: evolves from unknown id {}", who, f.previousEvolutionId));
  // A chain that never loops visits each creature at most once, so among n creatures the depth is
  // at most n - 1; with 128 entries a depth of 128 or more proves a loop.
  if (f.levelEvolution() >= static_cast<int>(infos.fuzzletInfos.size()))
    p.push_back(who + ": its previous forms loop back on themselves");

  if (f.fuzzletNane.empty()) p.push_back(who + ": has no name");
  else if (Words(f.fuzzletNane) > 2) p.push_back(who + ": a name is one or two words");
  if (f.fuzzletStory.empty()) p.push_back(who + ": has no story");
  else if (Sentences(f.fuzzletStory) > 2) p.push_back(who + ": a story is one or two sentences");
  if (f.icon != SpriteNames::Fuzzlet(f.id))
    p.push_back(fmt::format("{}: icon \"{}\" should be \"{}\"", who, f.icon, SpriteNames::Fuzzlet(f.id)));
  if (f.iconAvatar != SpriteNames::FuzzletAvatar(f.id))
    p.push_back(fmt::format("{}: iconAvatar \"{}\" should be \"{}\"", who, f.iconAvatar, SpriteNames::FuzzletAvatar(f.id)));

  if (f.types.empty()) p.push_back(who + ": has no elemental type");
  for (size_t i = 0; i < f.types.size(); ++i) {
    if (!IsElement(f.types[i])) p.push_back(fmt::format("{}: types lists {}, which is no element", who, NameOf(f.types[i])));
    // The search covers only the entries before i, so the first occurrence passes and each repeat
    // is reported: for A, B, A just the third.
    if (std::find(f.types.begin(), f.types.begin() + static_cast<long>(i), f.types[i]) != f.types.begin() + static_cast<long>(i))
      p.push_back(fmt::format("{}: types lists {} twice", who, NameOf(f.types[i])));
  }
  for (StoneType s : f.stones)
    if (!IsElement(s)) p.push_back(fmt::format("{}: stones lists {}, which is no element", who, NameOf(s)));

  if (f.maxLevel < 1) p.push_back(fmt::format("{}: max level {} is below 1", who, f.maxLevel));
  if (f.sellPrice < 0) p.push_back(fmt::format("{}: sell price {} is negative", who, f.sellPrice));
  if (f.changeToEvolve < 0 || f.changeToEvolve > 1)
    p.push_back(fmt::format("{}: changeToEvolve {} lies outside 0..1", who, f.changeToEvolve));
  if (f.finalEvolveSuccessRate < 0 || f.finalEvolveSuccessRate > 1)
    p.push_back(fmt::format("{}: finalEvolveSuccessRate {} lies outside 0..1", who, f.finalEvolveSuccessRate));

  switch (f.formType()) {
    case FormType::Normal:
      // Three different kinds go into every evolution, so fewer than three cannot be asked.
      if (f.evolveStoneNeeded < 3)
        p.push_back(fmt::format("{}: evolveStoneNeeded {} is below 3 (three kinds of stone go in)", who, f.evolveStoneNeeded));
      break;
    case FormType::FinalForm:
      if (f.finalEvolveStoneNeeded < 3)
        p.push_back(fmt::format("{}: finalEvolveStoneNeeded {} is below 3 (three kinds of stone go in)", who,
                                f.finalEvolveStoneNeeded));
      // The range test above still lets 0 through, as other forms may leave the rate at 0; only
      // final forms need a real chance.
      if (f.finalEvolveSuccessRate <= 0) p.push_back(who + ": a final form with finalEvolveSuccessRate 0 never evolves");
      // A failed final evolution lands between the two max levels.
      if (f.previousEvolutionForm && f.maxLevel <= f.previousEvolutionForm->maxLevel)
        p.push_back(fmt::format("{}: a final form's max level {} must exceed its previous form's {}", who, f.maxLevel,
                                f.previousEvolutionForm->maxLevel));
      break;
    case FormType::FailedForm:
      if (!f.previousEvolutionForm) p.push_back(who + ": a failed form without a previous form has nothing to evolve into");
      break;
  }
}

void CheckNames(const std::vector<FuzzletInfo>& list, Problems& p) {
  std::map<std::string, int> byName;
  for (const FuzzletInfo& f : list) {
    if (f.fuzzletNane.empty()) continue;
    auto [it, fresh] = byName.emplace(f.fuzzletNane, f.id);
    if (!fresh) p.push_back(fmt::format("fuzzlets: the name \"{}\" is used by ids {} and {}", f.fuzzletNane, it->second, f.id));
  }
}

// The eight ids of a gallery page, built the way the gallery builds it; 0 where it finds none.
std::vector<int> GalleryPage(const FuzzletInfo& first) {
  // Returns the first next form whose having stones matches the flag: true picks a form with
  // stones, false a failed one without. A null form gives null, so the page below can ask for the
  // children of a form that does not exist.
  auto firstWith = [](const FuzzletInfo* f, bool stones) -> const FuzzletInfo* {
    if (!f) return nullptr;
    for (const FuzzletInfo* n : f->nextEvolutionForms)
      if (n->stones.empty() != stones) return n;
    return nullptr;
  };
  std::vector<const FuzzletInfo*> next(first.nextEvolutionForms.begin(), first.nextEvolutionForms.end());
  const FuzzletInfo* failed = firstWith(&first, false);
  // Moves the failed form to index 1, or to the front if it is alone. For next forms A, B, F this
  // gives A, F, B, which is why A is read from index 0 and B from index 2 below.
  if (failed) {
    next.erase(std::find(next.begin(), next.end(), failed));
    next.insert(next.begin() + std::min<long>(1, static_cast<long>(next.size())), failed);
  }
  const FuzzletInfo* a = next.size() > 0 ? next[0] : nullptr;
  const FuzzletInfo* b = next.size() > 2 ? next[2] : nullptr;
  // The order of this array is the order of ids within a line, so for a line built as expected it
  // reads base + 1 to base + 8.
  const FuzzletInfo* page[8] = {&first, a, firstWith(a, true), firstWith(a, false), failed, b, firstWith(b, true),
                                firstWith(b, false)};
  std::vector<int> ids;
  for (const FuzzletInfo* f : page) ids.push_back(f ? f->id : 0);
  return ids;
}

std::string Ids(const std::vector<int>& ids) { return fmt::format("{}", fmt::join(ids, " ")); }

// Needs ids that run without a gap and a complete line k, since the results of Find are
// dereferenced without a null test.
void CheckLine(FuzzletInfos& infos, int k, Problems& p) {
  using V = CreatureCatalogValidator;
  const int base = V::LINE_SIZE * k;
  const std::string line = LineName(k);
  // Indexed by position within the line, with slot 0 unused. Each value is the position of the
  // form it evolves from, and 0 means there is none, as for the first form.
  static constexpr int kPrevious[9] = {0, 0, V::FIRST, V::A, V::A, V::FIRST, V::FIRST, V::B, V::B};
  for (int off = 1; off <= V::LINE_SIZE; ++off) {
    const FuzzletInfo& f = *infos.Find(base + off);
    int want = kPrevious[off] ? base + kPrevious[off] : 0;
    if (f.previousEvolutionId != want) {
      if (want == 0) p.push_back(fmt::format("{}: {} should be the line's first form (previousEvolutionId 0)", line, Who(f)));
      else p.push_back(fmt::format("{}: {} should evolve from {}, not {}", line, Who(f), want, f.previousEvolutionId));
    }
    // Whether stones is empty is how the gallery page tells a failed form from the others, so
    // position and stones have to agree. The first form is free to have stones or not.
    bool failedRole = off == V::A_FAILED || off == V::FAILED || off == V::B_FAILED;
    if (failedRole && !f.stones.empty())
      p.push_back(fmt::format("{}: {} is a failed form and must have no stones", line, Who(f)));
    if (!failedRole && off != V::FIRST && f.stones.empty())
      p.push_back(fmt::format("{}: {} needs stones; only failed forms have none", line, Who(f)));
    // Only the first type is compared, so further types may differ from the line's element. The
    // tests before it keep both index accesses in range.
    if (k < 16 && !f.types.empty() && f.types[0] != V::LINE_ELEMENTS[k])
      p.push_back(fmt::format("{}: {} has the main element {}; the line's is {}", line, Who(f), NameOf(f.types[0]),
                              NameOf(V::LINE_ELEMENTS[k])));
  }
  std::vector<int> want;
  for (int off = 1; off <= V::LINE_SIZE; ++off) want.push_back(base + off);
  std::vector<int> page = GalleryPage(*infos.Find(base + V::FIRST));
  // The count of three is tested too because the page shows at most three next forms of the first
  // one, and a fourth could go unnoticed while the ids still match.
  if (page != want || infos.Find(base + V::FIRST)->nextEvolutionForms.size() != 3)
    p.push_back(fmt::format("{}: the gallery page would show ids {} instead of {}", line, Ids(page), Ids(want)));
}

// Later lines are harder: never lower caps or stone counts, never higher success rates.
void CheckDifficulty(FuzzletInfos& infos, int lines, Problems& p) {
  using V = CreatureCatalogValidator;
  // Starts at 1 because each line is compared with the one before. Equal values pass, and
  // comparing neighbours is enough to keep the whole sequence in order.
  for (int k = 1; k < lines; ++k) {
    const FuzzletInfo& l = *infos.Find(V::LINE_SIZE * k + V::FIRST);
    const FuzzletInfo& prev = *infos.Find(V::LINE_SIZE * (k - 1) + V::FIRST);
    const FuzzletInfo& fin = *infos.Find(V::LINE_SIZE * k + V::A_FINAL);
    const FuzzletInfo& prevFin = *infos.Find(V::LINE_SIZE * (k - 1) + V::A_FINAL);
    if (l.maxLevel < prev.maxLevel)
      p.push_back(fmt::format("{}: its first form's max level {} is below the line before's {}; lines rise in difficulty",
                              LineName(k), l.maxLevel, prev.maxLevel));
    if (l.evolveStoneNeeded < prev.evolveStoneNeeded)
      p.push_back(fmt::format("{}: its first form needs {} stones, fewer than the line before's {}; lines rise in difficulty",
                              LineName(k), l.evolveStoneNeeded, prev.evolveStoneNeeded));
    if (fin.finalEvolveSuccessRate > prevFin.finalEvolveSuccessRate)
      p.push_back(fmt::format("{}: its final evolution succeeds more often than the line before's; lines rise in difficulty",
                              LineName(k)));
  }
}

void CheckStarter(const FuzzletInfos& infos, Problems& p) {
  using V = CreatureCatalogValidator;
  const FuzzletInfo& s = infos.fuzzletInfos.front();
  if (s.previousEvolutionId != 0) p.push_back(Who(s) + ": the first entry is the starter and must be a first form");
  if (s.fuzzletNane != V::STARTER_NAME)
    p.push_back(fmt::format("{}: the starter is named \"{}\" (the tutorial says so)", Who(s), V::STARTER_NAME));
  if (s.evolveStoneNeeded != V::STARTER_STONES)
    p.push_back(fmt::format("{}: the starter needs {} stones to evolve (the tutorial says so), not {}", Who(s),
                            V::STARTER_STONES, s.evolveStoneNeeded));
  // A max level of 5 means 4 carrots. At least one has to be laid out and all must fit in the
  // machine, hence the lower limit of 2.
  if (s.maxLevel < 2 || s.maxLevel - 1 > V::MACHINE_CAPACITY)
    p.push_back(fmt::format("{}: the tutorial lays out max level - 1 = {} carrots; that must be 1 to {}", Who(s),
                            s.maxLevel - 1, V::MACHINE_CAPACITY));
  std::vector<StoneType> stones = V::TutorialStones(infos);
  if (stones.size() <= 2) {
    p.push_back(Who(s) + ": the starter has no next form with stones for the tutorial to lay out");
    return;
  }
  std::map<StoneType, int> kinds;
  for (StoneType t : stones) ++kinds[t];
  int need = s.GetEvolveStoneNeeded();
  if (kinds.size() != 3 || static_cast<int>(stones.size()) < need)
    p.push_back(fmt::format("{}: the tutorial's stones ({}) must be {} stones of exactly three kinds to evolve her",
                            Who(s), Join(stones), need));
}

void CheckWeights(const FuzzletInfos& infos, Problems& p) {
  for (const FuzzletInfo& f : infos.fuzzletInfos) {
    if (f.nextEvolutionForms.empty()) continue;
    // 2 lies above any valid chance, so lowestOther still being above 1 after the loop means no
    // ordinary sibling with a valid chance was found.
    float sum = 0, lowestOther = 2;
    for (const FuzzletInfo* n : f.nextEvolutionForms) {
      sum += n->changeToEvolve;
      if (n->formType() != FormType::FailedForm) {
        lowestOther = std::min(lowestOther, n->changeToEvolve);
        if (n->changeToEvolve <= 0)
          p.push_back(Who(*n) + ": changeToEvolve 0 is only reached when a draw misses; give it a weight");
      }
    }
    // The small margin absorbs float rounding: adding 0.1f ten times already gives slightly more
    // than 1.
    if (sum > 1.0001f)
      p.push_back(fmt::format("{}: the changeToEvolve of its next forms add up to {:.3g}; above 1 later forms are never drawn",
                              Who(f), sum));
    // A second pass is needed because the lowest chance is known only after all siblings are seen.
    // Equality is reported too: beside siblings at 0.5 and 0.25, a failed form at 0.25 is named
    // and one at 0.2 is not.
    for (const FuzzletInfo* n : f.nextEvolutionForms)
      if (n->formType() == FormType::FailedForm && lowestOther <= 1 && n->changeToEvolve >= lowestOther)
        p.push_back(Who(*n) + ": a failed form needs the lowest changeToEvolve of its siblings (a missed draw lands on it)");
  }
}

void CheckFinalForms(const FuzzletInfos& infos, Problems& p) {
  const auto& list = infos.fuzzletInfos;
  const int count = static_cast<int>(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const FuzzletInfo& f = list[i];
    // Only final forms up to the catalog count minus one line can evolve at all.
    if (f.formType() != FormType::FinalForm || f.id > count - CreatureCatalogValidator::LINE_SIZE) continue;
    // A null previous form marks the first form of a line, so this looks for a later line to
    // evolve into. In a catalog of 128, final forms with ids up to 120 are tested and those of the
    // last line are exempt.
    bool next = std::any_of(list.begin() + static_cast<long>(i), list.end(),
                            [](const FuzzletInfo& g) { return g.previousEvolutionForm == nullptr; });
    if (!next) p.push_back(Who(f) + ": a final form that can evolve has no next line after it in the catalog");
  }
}

}  // namespace

std::vector<StoneType> CreatureCatalogValidator::TutorialStones(const FuzzletInfos& infos) {
  std::vector<StoneType> out;
  if (infos.fuzzletInfos.empty()) return out;
  const FuzzletInfo& starter = infos.fuzzletInfos.front();
  const FuzzletInfo* form = nullptr;
  for (const FuzzletInfo* n : starter.nextEvolutionForms)
    if (!n->stones.empty()) {
      form = n;
      break;
    }
  // Two places are left for the extras, and the form's stones are repeated in turn to fill the
  // rest: a need of 5 and stones A, B give A, B, A. The modulo is valid because the chosen form
  // has at least one stone.
  if (form)
    for (int i = 0; i < starter.GetEvolveStoneNeeded() - 2; ++i)
      out.push_back(form->stones[static_cast<size_t>(i) % form->stones.size()]);
  out.insert(out.end(), std::begin(TUTORIAL_EXTRA_STONES), std::end(TUTORIAL_EXTRA_STONES));
  return out;
}

void CreatureCatalogValidator::Validate(const GameCatalog& catalog, std::vector<std::string>& problems) {
  // A copy links itself, whatever the caller did to the entries since its last Link.
  FuzzletInfos infos = catalog.fuzzletInfos;
  const auto& list = infos.fuzzletInfos;
  // CheckStarter calls front() on the list, which would be undefined on an empty one, so the run
  // ends here.
  if (list.empty()) {
    problems.push_back("fuzzlets: the catalog has no creatures");
    return;
  }
  bool idsInOrder = CheckIds(list, problems);
  for (const FuzzletInfo& f : list) CheckEntry(infos, f, problems);
  CheckNames(list, problems);
  const int lines = static_cast<int>(list.size()) / LINE_SIZE;
  if (list.size() != 16u * LINE_SIZE)
    problems.push_back(fmt::format("fuzzlets: {} creatures; the catalog holds sixteen lines of eight (128)", list.size()));
  // Both conditions protect the line checks from a null Find: with 130 entries the last line would
  // be incomplete, and with ids out of order a computed id might not exist. In either case all
  // line checks are skipped.
  if (idsInOrder && list.size() % LINE_SIZE == 0) {
    for (int k = 0; k < lines; ++k) CheckLine(infos, k, problems);
    CheckDifficulty(infos, lines, problems);
  }
  CheckStarter(infos, problems);
  CheckWeights(infos, problems);
  CheckFinalForms(infos, problems);
}

}  // namespace fz
