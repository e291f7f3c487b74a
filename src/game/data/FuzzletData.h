#pragma once
// One creature of the player, in a slot beside the machine or in a bag cell; fuzzletId 0
// is an empty place. Stats grow by random draws per level, and the attack and HP reached
// at each level are kept (entry i belongs to level i + 1), so lowering the level gives back
// exactly the stats of that level.
#include "game/data/DataContext.h"
#include "game/data/List.h"
#include "platform/DateTime.h"

namespace fz {

struct FuzzletInfo;

class FuzzletData {
 public:
  int fuzzletId = 0;
  int level = 1;  // change it through SetLevel
  int exp = 0;    // progress within the level, in hundredths
  bool isUnlocked = false;
  bool isDefeated = false;
  bool didOpenEvolveDialog = false;
  DateTime defeatTime;
  List<float> oldAttacks;
  List<float> oldHps;
  float attack = 0;
  float hp = 0;

  FuzzletData() = default;
  explicit FuzzletData(bool unlocked) : isUnlocked(unlocked) {}

  // The catalog form with this id, or none.
  const FuzzletInfo* info(const DataContext& ctx = DataContext::Current()) const;
  bool hasFuzzlet() const { return fuzzletId != 0; }
  int Level() const { return level; }
  // Raising draws new stats for every level gained; lowering restores the stats of the
  // level from the history (or draws all anew when the history is too short).
  void SetLevel(int value, Random& random = DataContext::Current().Rng());
  // The form's highest level; a failed form keeps the level cap of the form it came from.
  int maxLevel(const DataContext& ctx = DataContext::Current()) const;
  // False for a final form of the last line (nothing left to evolve into) and with no form.
  bool HasNextEvolveForm(const DataContext& ctx = DataContext::Current()) const;

  // One level's growth: attack + [1, 3], HP + [1.8, 2.8] x clamp(that + k, 1, 3).
  void AddStatsForOneLevel(Random& random = DataContext::Current().Rng());
  // Fresh stats from attack 5 and HP 10, one growth per level.
  void RandomAttackAndHp(Random& random = DataContext::Current().Rng());
  // Fresh stats for a creature whose stats were never drawn.
  void InitIfNeeded(Random& random = DataContext::Current().Rng());
  // Empties the place; exp, isUnlocked, defeatTime and the histories stay.
  void Reset();

  // Below this a creature's attack counts as never drawn.
  static constexpr float UNSET_ATTACK = 0.1f;
  // No form reaches this; stats are never drawn beyond it, so an absurd level in a
  // hand-edited file cannot stall the start for hours.
  static constexpr int LEVEL_LIMIT = 1000;
};

}  // namespace fz
