#pragma once
// The rules the creature list must keep for the rest of the game to work: ids 1..N in
// catalog order, lines of eight forms laid out as the gallery page expects, each line with
// its main element, the starter the tutorial speaks of, evolution weights and counts that
// the evolution draw can use, a next line for every final form that can evolve, and lines
// rising in difficulty. Each broken rule becomes one line of text.
#include <string>
#include <vector>

#include "game/data/GameCatalog.h"

namespace fz {

class CreatureCatalogValidator {
 public:
  // Offsets within a line of eight (id = 8k + offset).
  static constexpr int FIRST = 1, A = 2, A_FINAL = 3, A_FAILED = 4, FAILED = 5, B = 6, B_FINAL = 7, B_FAILED = 8;
  static constexpr int LINE_SIZE = 8;
  static constexpr const char* STARTER_NAME = "Valentine";
  static constexpr int STARTER_STONES = 5;
  static constexpr int MACHINE_CAPACITY = 25;
  // The two stones the tutorial adds to the starter's evolution (kinds MStone4 and MStone3).
  static constexpr StoneType TUTORIAL_EXTRA_STONES[2] = {StoneType::Electric, StoneType::Dragon};
  // The main element of line k, in line order.
  static constexpr StoneType LINE_ELEMENTS[16] = {
      StoneType::Fire,   StoneType::Water, StoneType::Grass, StoneType::Electric, StoneType::Bug,   StoneType::Fly,
      StoneType::Rock,   StoneType::Ice,   StoneType::Poison, StoneType::Fairy,   StoneType::Fighting, StoneType::Ghost,
      StoneType::Psychic, StoneType::Steel, StoneType::Dark,  StoneType::Dragon};

  // Appends one line per broken rule to problems.
  static void Validate(const GameCatalog& catalog, std::vector<std::string>& problems);

  // The stones the tutorial lays out for the starter's evolution, in the order it adds them.
  static std::vector<StoneType> TutorialStones(const FuzzletInfos& infos);
};

}  // namespace fz
