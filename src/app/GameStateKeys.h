#pragma once
// The game's keys of the scripted state: UI objects, popups, ads, the player data (settable),
// the play mode, the claw, the prizes and the reset widget.
namespace fz {

class AppHost;
class Engine;

class GameStateKeys {
 public:
  static void Add(AppHost& host, Engine& engine);
};

}  // namespace fz
