/*
 * Derives a mission's state from its received flag and its progress against the target, and pays
 * its reward at most once. StateOf and CanClaim compare the same values, so the row state that
 * offers a claim is the one Claim accepts.
 */
#include "game/economy/MissionRules.h"

#include <algorithm>
#include <string_view>

#include "game/data/DataManager.h"
#include "game/data/MissionDetail.h"

namespace fz {

std::string MissionRules::Describe(const std::string& description, int target) {
  static constexpr std::string_view kSlot = "{0}";
  const std::string value = std::to_string(target);
  std::string out;
  size_t from = 0;
  for (size_t at = description.find(kSlot); at != std::string::npos; at = description.find(kSlot, from)) {
    // The search resumes behind the slot in the source text, so inserted digits are not scanned
    // again: "Win {0} of {0}" with 5 gives "Win 5 of 5".
    out.append(description, from, at - from).append(value);
    from = at + kSlot.size();
  }
  return out.append(description, from, std::string::npos);
}

float MissionRules::Fill(int current, int max) {
  if (max <= 0) return 1;
  // Both sides are cast first, since 3 / 4 as integers would give 0 and not 0.75.
  return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}

bool MissionRules::CanClaim(const MissionDetail& m) { return !m.isReceived && m.currentValue >= m.valueTarget; }

MissionRules::RowState MissionRules::StateOf(const MissionDetail& m) {
  if (m.isReceived) return RowState::Finished;
  return m.currentValue < m.valueTarget ? RowState::Progress : RowState::Claim;
}

bool MissionRules::Shown(const MissionDetail& m, const DataContext& ctx) { return m.myInfo(ctx) != nullptr; }

bool MissionRules::Claim(MissionDetail& m, DataManager& data) {
  if (!CanClaim(m)) return false;
  // Marked before paying, so a repeated call finds the mission already received and returns false.
  m.isReceived = true;
  if (m.reward && m.reward->quantity > 0) data.AddItem(*m.reward);
  return true;
}

}  // namespace fz
