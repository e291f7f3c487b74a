#pragma once
// What evolving and releasing do to the player data, as the evolution popup asks for them.
// An evolution changes the stones, the unlock list and the record together; the caller
// saves right after.
#include <array>
#include <string>

#include "game/data/StoneType.h"

namespace fz {

class DataManager;
struct DataContext;
class EvolveStoneSelection;
class FuzzletData;
struct FuzzletInfo;

enum class EvolveRefusal { None, NotEnoughStones, NeedThreeKinds, NothingToBecome };

struct EvolveOutcome {
  EvolveRefusal refusal = EvolveRefusal::None;
  const FuzzletInfo* before = nullptr;
  const FuzzletInfo* after = nullptr;
  std::array<StoneType, 3> stoneTypes{StoneType::None, StoneType::None, StoneType::None};
  bool finalSuccess = false;  // a final form became the next line's first form
  bool isNew = false;         // the result was not unlocked before
  // The result is a failed form or the creature's own form (a failed final evolution).
  bool failed() const;
  bool done() const { return refusal == EvolveRefusal::None && after; }
};

struct ReleaseOutcome {
  bool refused = false;  // the last creature in the slots stays
  int gold = 0;
  int slotIndex = -1;  // the record's slot, or -1 for a bag record
};

class EvolveActions {
 public:
  static constexpr const char* kErrorTitle = "Error";
  static constexpr const char* kNotEnoughStones = "You don't put enough stone";
  static constexpr const char* kNeedThreeKinds = "Need 3 different stones to evolve";
  static constexpr const char* kLastCreature = "You need at least one fuzzlet for your adventure";
  static constexpr const char* kOkay = "Okay";

  // The notice text of a refusal ("" for none).
  static std::string Message(EvolveRefusal refusal);
  // Checks the stones put in, draws the result and applies it: stones taken (a double
  // stone costs one), the result unlocked, exp 0, the defeat cleared, the new form and its
  // level, the evolve notice back off, the double stone spent and the slots emptied.
  // A refusal changes nothing.
  static EvolveOutcome Evolve(DataManager& data, FuzzletData& record, EvolveStoneSelection& stones,
                              const DataContext& ctx);
  // Empties the record for its sell price, unless it is the only creature in the slots.
  static ReleaseOutcome Release(DataManager& data, FuzzletData& record, const DataContext& ctx);
  // The record's index among the three slot records, or -1.
  static int SlotIndexOf(const DataManager& data, const FuzzletData& record);
};

}  // namespace fz
