#pragma once
// A playable character. The figure is drawn from sprite names: `figure` stands on the
// claw and the island, `skydive` and `happy` are the onboarding poses.
#include <string>

#include "game/data/CharacterLook.h"

namespace fz {

struct CharacterInfo {
  int id = 0;
  std::string icon;     // "character/<i>_icon"
  std::string figure;   // "character/<i>"
  std::string skydive;  // "character/<i>_skydive"
  std::string happy;    // "character/<i>_happy"
  std::string characterName;
  std::string characterStory;
  CharacterLook look;
};

}  // namespace fz
