#include "game/machine/SideMenuBadges.h"

namespace fz {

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
    out.showMenuNoti = !freeSpinToday && videoSpin;
    out.hasNewCharacter = newCharacter;
    out.missionAvailable = mission;
  }
  out.galleryNoti = in.galleryWired && in.viewedFuzzlets < in.unlockedFuzzlets;
  return out;
}

}  // namespace fz
