#pragma once
// The sound clips, by name: each field holds the name of the sound item the sound manager
// plays for it, which is the field's own name unless the catalog says otherwise.
// BGMusic and BattleBGMusic are music.
#include <array>
#include <string>
#include <utility>

namespace fz {

struct SoundCollection {
  std::string popupOpen = "popupOpen";
  std::string popupClose = "popupClose";
  std::string buttonClick = "buttonClick";
  std::string petLevelUp = "petLevelUp";
  std::string receiveCoin = "receiveCoin";
  std::string receiveGem = "receiveGem";
  std::string receiveStone = "receiveStone";
  std::string petReceiveStar = "petReceiveStar";
  std::string petMaxLevel = "petMaxLevel";
  std::string characterCatIdle = "characterCatIdle";
  std::string characterCatTap = "characterCatTap";
  std::string characterCatMove = "characterCatMove";
  std::string clawDrop1 = "clawDrop1";
  std::string clawDrop2 = "clawDrop2";
  std::string clawClose = "clawClose";
  std::string spinning = "spinning";
  std::string BGMusic = "BGMusic";
  std::string congrats = "congrats";
  std::string tapOnEgg = "tapOnEgg";
  std::string fuzzletEvolve = "fuzzletEvolve";
  std::string fuzzletEvolveSuccess = "fuzzletEvolveSuccess";
  std::string fuzzletEvolveFailed = "fuzzletEvolveFailed";
  std::string skyDive = "skyDive";
  std::string BattleBGMusic = "BattleBGMusic";
  std::string fuzzletAttack1 = "fuzzletAttack1";
  std::string fuzzletAttack2 = "fuzzletAttack2";
  std::string fuzzletAttack3 = "fuzzletAttack3";
  std::string fuzzletAttackImpact1 = "fuzzletAttackImpact1";
  std::string fuzzletAttackImpact2 = "fuzzletAttackImpact2";
  std::string fuzzletAttackImpact3 = "fuzzletAttackImpact3";
  std::string fuzzletDie = "fuzzletDie";

  // Every clip field with its name, in declaration order (loading and checks walk these).
  std::array<std::pair<const char*, std::string*>, 31> clips() {
    return {{
        {"popupOpen", &popupOpen},
        {"popupClose", &popupClose},
        {"buttonClick", &buttonClick},
        {"petLevelUp", &petLevelUp},
        {"receiveCoin", &receiveCoin},
        {"receiveGem", &receiveGem},
        {"receiveStone", &receiveStone},
        {"petReceiveStar", &petReceiveStar},
        {"petMaxLevel", &petMaxLevel},
        {"characterCatIdle", &characterCatIdle},
        {"characterCatTap", &characterCatTap},
        {"characterCatMove", &characterCatMove},
        {"clawDrop1", &clawDrop1},
        {"clawDrop2", &clawDrop2},
        {"clawClose", &clawClose},
        {"spinning", &spinning},
        {"BGMusic", &BGMusic},
        {"congrats", &congrats},
        {"tapOnEgg", &tapOnEgg},
        {"fuzzletEvolve", &fuzzletEvolve},
        {"fuzzletEvolveSuccess", &fuzzletEvolveSuccess},
        {"fuzzletEvolveFailed", &fuzzletEvolveFailed},
        {"skyDive", &skyDive},
        {"BattleBGMusic", &BattleBGMusic},
        {"fuzzletAttack1", &fuzzletAttack1},
        {"fuzzletAttack2", &fuzzletAttack2},
        {"fuzzletAttack3", &fuzzletAttack3},
        {"fuzzletAttackImpact1", &fuzzletAttackImpact1},
        {"fuzzletAttackImpact2", &fuzzletAttackImpact2},
        {"fuzzletAttackImpact3", &fuzzletAttackImpact3},
        {"fuzzletDie", &fuzzletDie},
    }};
  }
  std::array<std::pair<const char*, const std::string*>, 31> clips() const {
    auto all = const_cast<SoundCollection*>(this)->clips();
    std::array<std::pair<const char*, const std::string*>, 31> out;
    for (size_t i = 0; i < all.size(); ++i) out[i] = {all[i].first, all[i].second};
    return out;
  }
};

}  // namespace fz
