#pragma once
// What a mission row shows and what a claim pays, apart from any widget: the description
// with its target, the bar's fill, which of the three controls a row shows, whether a saved
// mission still has a template to show, and the claim itself.
#include <string>

#include "game/data/DataContext.h"

namespace fz {

class DataManager;
class MissionDetail;

class MissionRules {
 public:
  enum class RowState { Finished, Progress, Claim };

  // Every literal "{0}" becomes the target; nothing else in the text is read as a format.
  static std::string Describe(const std::string& description, int target);
  // current / max, clamped to 0..1; a target of 0 or less reads as full.
  static float Fill(int current, int max);
  static RowState StateOf(const MissionDetail& mission);
  static bool CanClaim(const MissionDetail& mission);
  // A saved mission whose kind the catalog no longer has is not shown.
  static bool Shown(const MissionDetail& mission, const DataContext& ctx = DataContext::Current());
  // Marks a completed, unclaimed mission received and pays its reward (a missing reward pays
  // nothing); false, changing nothing, for any other mission.
  static bool Claim(MissionDetail& mission, DataManager& data);
};

}  // namespace fz
