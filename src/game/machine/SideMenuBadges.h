#pragma once
// Which badges the side menu shows: the folded menu gathers the spinner, character and
// mission news on its own button; the unfolded menu puts each on its feature's button; the
// gallery's badge shows either way. A feature that is not wired shows no badge.
namespace fz {

class DataManager;

struct SideMenuBadges {
  struct Input {
    bool unfolded = false;
    int unlockedCharacters = 0, viewedCharacters = 0;
    int unlockedFuzzlets = 0, viewedFuzzlets = 0;
    int spinnedCount = 0;  // spins made today
    bool haveNewSpinVideo = false;
    bool missionClaimable = false;
    bool spinnerWired = true, missionWired = true, characterWired = true, galleryWired = true;
  };

  // Folded menu.
  bool freeSpin = false, showMenuNoti = false, hasNewCharacter = false, missionAvailable = false;
  // Unfolded menu.
  bool spinNoti = false, characterNoti = false, missionNoti = false;
  // Both.
  bool galleryNoti = false;

  // The player's side of the input: characters, creatures, spins and missions (folded,
  // every feature wired).
  static Input Read(const DataManager& data);
  static SideMenuBadges Compute(const Input& in);
};

}  // namespace fz
