#pragma once
// What the player bot knows of each screen and popup, keyed by the names the state dump
// reports: a popup's name in "popups", else the scene's name. An entry lists the buttons a
// player presses there, in order of preference (the first one shown and pressable is
// tapped), or names a routine for a screen that needs judgement (the machine, catching,
// evolving, picking a fighter). A screen missing here is unknown: after a few seconds the
// bot logs what it sees and presses the back key. A new screen is taught with one line.
#include <string>
#include <vector>

namespace fz {

class BotContext;
class BotView;

// What came of one look.
enum class BotResult {
  Acted,    // pressed, dragged or moved the clock
  Waiting,  // a known screen with nothing to press yet (an animation, a claw on its way)
  Unknown,  // nothing known, or what was pressed did nothing
};

struct BotScreen;
using BotRoutine = BotResult (*)(BotContext& bot, const BotView& view, const BotScreen& screen);

struct BotScreen {
  std::string name;
  std::vector<std::string> press;  // buttons by name or path tail, tried in order
  BotRoutine routine = nullptr;    // null: press the first of `press` that can be pressed
  bool video = false;              // the first button of `press` plays a video (at most one a minute)
};

class BotTable {
 public:
  // The game's screens and popups as the bot knows them.
  static const std::vector<BotScreen>& Screens();
  // The entry for a popup or scene name, or null.
  static const BotScreen* Find(const std::string& name);
  // Presses the first button of the entry's list that can be pressed in that popup or scene.
  static BotResult Press(BotContext& bot, const BotView& view, const BotScreen& screen);
  // Known, nothing to do but wait (an effect, a loading screen).
  static BotResult Wait(BotContext& bot, const BotView& view, const BotScreen& screen);
};

}  // namespace fz
