#pragma once
// The game's keys of the scripted state: UI objects, popups, ads, the player data (settable),
// the play mode, the claw, the prizes, notifications, volumes, the loader, animators and bus
// traffic, the reset widget; and the game's side of the set-up commands (a save written as the game writes one,
// a catalog value changed in memory).
#include <string>

namespace fz {

class AppHost;
class Engine;

class GameStateKeys {
 public:
  static void Add(AppHost& host, Engine& engine, const std::string& assetDir);
};

}  // namespace fz
