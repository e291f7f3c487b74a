/*
 * Lets PlayScreenScene register first, then gives each listed scene name that is still free a
 * scene whose setup does nothing.
 */
#include "game/Game.h"

#include "engine/core/Engine.h"
#include "game/machine/PlayScreenScene.h"

namespace fz {

void Game::RegisterScenes(Engine& engine) {
  auto& scenes = engine.scenes();
  PlayScreenScene::Register(engine);
  for (const char* name : {"SplashScreen", "StoryScreen", "CharacterSkyDiveScreen", "MenuScreen", "PlayScreen"}) {
    if (!scenes.Has(name)) scenes.Register(name, [](Scene&) {});
  }
}

}  // namespace fz
