#pragma once
// Every sound item of the game, once: SoundCollection's fields, the list the build hands the
// sound generator (tools/sfx/CMakeLists.txt reads the EFFECT(...) and MUSIC(...) lines, one a
// line) and the checks of the generated and loaded sounds all come from this list.
#include <array>
#include <string_view>

// clang-format off
#define FZ_SOUND_ITEMS(EFFECT, MUSIC) \
  EFFECT(popupOpen) \
  EFFECT(popupClose) \
  EFFECT(buttonClick) \
  EFFECT(petLevelUp) \
  EFFECT(receiveCoin) \
  EFFECT(receiveGem) \
  EFFECT(receiveStone) \
  EFFECT(petReceiveStar) \
  EFFECT(petMaxLevel) \
  EFFECT(characterCatIdle) \
  EFFECT(characterCatTap) \
  EFFECT(characterCatMove) \
  EFFECT(clawDrop1) \
  EFFECT(clawDrop2) \
  EFFECT(clawClose) \
  EFFECT(spinning) \
  MUSIC(BGMusic) \
  EFFECT(congrats) \
  EFFECT(tapOnEgg) \
  EFFECT(fuzzletEvolve) \
  EFFECT(fuzzletEvolveSuccess) \
  EFFECT(fuzzletEvolveFailed) \
  EFFECT(skyDive) \
  MUSIC(BattleBGMusic) \
  EFFECT(fuzzletAttack1) \
  EFFECT(fuzzletAttack2) \
  EFFECT(fuzzletAttack3) \
  EFFECT(fuzzletAttackImpact1) \
  EFFECT(fuzzletAttackImpact2) \
  EFFECT(fuzzletAttackImpact3) \
  EFFECT(fuzzletDie)
// clang-format on

namespace fz {

struct SoundItem {
  std::string_view name;
  bool music;
};

#define FZ_SOUND_ITEM_EFFECT(n) SoundItem{#n, false},
#define FZ_SOUND_ITEM_MUSIC(n) SoundItem{#n, true},
inline constexpr std::array kSoundItems{FZ_SOUND_ITEMS(FZ_SOUND_ITEM_EFFECT, FZ_SOUND_ITEM_MUSIC)};
#undef FZ_SOUND_ITEM_EFFECT
#undef FZ_SOUND_ITEM_MUSIC

}  // namespace fz
