/*
 * These empty Add bodies leave the list unchanged; link them instead of SceneArt.cpp and
 * UiArt.cpp, not alongside.
 */
#include "ArtSet.h"
namespace art {
void MachineArt::Add(SpriteList&) {}
void CharacterArt::Add(SpriteList&, const std::vector<CharacterSpec>&) {}
void UiArt::Add(SpriteList&) {}
void IconArt::Add(SpriteList&) {}
void SceneArt::Add(SpriteList&, const std::vector<CreatureSpec>&) {}
}
