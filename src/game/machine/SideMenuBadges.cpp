/*
 * Condenses the player's progress into a few counts and flags, then decides from them alone which
 * badges show. Read takes the snapshot from the data and Compute is a pure function of it, so a
 * caller can adjust the input in between.
 */
#include "game/machine/SideMenuBadges.h"

#include "game/data/DataManager.h"

namespace fz {

SideMenuBadges::Input SideMenuBadges::Read(const DataManager& data) {
  // The fold state and the wired flags keep their defaults here; the caller sets them before
  // Compute.
  Input in;
  in.unlockedCharacters = data.characterData->unlockedCharacter.count();
  in.viewedCharacters = data.characterData->viewedCharacter.count();
  in.unlockedFuzzlets = data.unlockedFuzzlets.count();
  in.viewedFuzzlets = data.viewedFuzzlets.count();
  in.spinnedCount = data.spinnerData->spinnedCount;
  in.haveNewSpinVideo = data.spinnerData->haveNewSpinVideo;
  // One finished, unclaimed mission is enough; null entries are skipped.
  for (const auto& m : data.missionData->missions)
    if (m && m->currentValue >= m->valueTarget && !m->isReceived) in.missionClaimable = true;
  return in;
}

SideMenuBadges SideMenuBadges::Compute(const Input& in) {
  SideMenuBadges out;
  const bool freeSpinToday = in.spinnerWired && in.spinnedCount == 0;
  const bool videoSpin = in.spinnerWired && in.haveNewSpinVideo;
  const bool newCharacter = in.characterWired && in.viewedCharacters < in.unlockedCharacters;
  const bool mission = in.missionWired && in.missionClaimable;
  if (in.unfolded) {
    out.spinNoti = freeSpinToday || videoSpin;
    out.characterNoti = newCharacter;
    out.missionNoti = mission;
  } else {
    out.freeSpin = freeSpinToday;
    // The free spin outranks the video spin, so the folded menu shows at most one of these two
    // badges.
    out.showMenuNoti = !freeSpinToday && videoSpin;
    out.hasNewCharacter = newCharacter;
    out.missionAvailable = mission;
  }
  out.galleryNoti = in.galleryWired && in.viewedFuzzlets < in.unlockedFuzzlets;
  return out;
}

}  // namespace fz
