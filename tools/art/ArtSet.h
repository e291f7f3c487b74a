#pragma once
// Every sprite of the game, gathered from the drawing families in one fixed order.
#include <vector>

#include "ArtCatalog.h"
#include "Sprite.h"

namespace art {

class ArtSet {
 public:
  static SpriteList Build(const std::vector<CreatureSpec>& creatures, const std::vector<CharacterSpec>& characters);
};

// The drawing families; each adds its sprites to the list.
struct CreatureArt { static void Add(SpriteList& list, const std::vector<CreatureSpec>& creatures); };
struct ElementArt { static void Add(SpriteList& list); };
struct PrizeArt { static void Add(SpriteList& list); };
struct MachineArt { static void Add(SpriteList& list); };
struct CharacterArt { static void Add(SpriteList& list, const std::vector<CharacterSpec>& characters); };
struct UiArt { static void Add(SpriteList& list); };
struct DailyArt { static void Add(SpriteList& list); };
struct EvolveArt { static void Add(SpriteList& list); };
struct BagArt { static void Add(SpriteList& list); };
struct IconArt { static void Add(SpriteList& list); };
struct BattleArt { static void Add(SpriteList& list); };
struct TutorialArt { static void Add(SpriteList& list); };
struct SceneArt { static void Add(SpriteList& list, const std::vector<CreatureSpec>& creatures); };

}  // namespace art
