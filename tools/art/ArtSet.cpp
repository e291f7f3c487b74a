/*
 * Runs the drawing families one after another into a single list, then checks the result, throwing
 * at the first sprite whose name is already taken or whose width or height isn't positive.
 */
#include "ArtSet.h"

#include <set>
#include <stdexcept>

namespace art {

SpriteList ArtSet::Build(const std::vector<CreatureSpec>& creatures, const std::vector<CharacterSpec>& characters) {
  SpriteList list;
  CreatureArt::Add(list, creatures);
  ElementArt::Add(list);
  PrizeArt::Add(list);
  MachineArt::Add(list);
  CharacterArt::Add(list, characters);
  UiArt::Add(list);
  EvolveArt::Add(list);
  BagArt::Add(list);
  IconArt::Add(list);
  BattleArt::Add(list);
  DailyArt::Add(list);
  TutorialArt::Add(list);
  SceneArt::Add(list, creatures);
  // AtlasWriter keys its index by name, so a duplicate would replace the earlier entry there.
  std::set<std::string> seen;
  for (const Sprite& s : list.items()) {
    if (!seen.insert(s.name).second) throw std::runtime_error("sprite " + s.name + " is drawn twice");
    if (s.w <= 0 || s.h <= 0) throw std::runtime_error("sprite " + s.name + " has no size");
  }
  return list;
}

}  // namespace art
