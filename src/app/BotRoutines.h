#pragma once
// The popups where the player bot judges instead of pressing a fixed button: a hatched
// creature (catch it where there is room, else fight it with a healthy creature, else let it
// go), the replace step (back out), the fighter (the strongest healthy one, one with the
// advantage first), the evolution (three kinds of stones, the most plentiful, up to the
// count needed, then evolve), missions (claim each reward), the spinner (the free spin,
// a video spin now and then), priced dialogs (pay what it can, else watch, else cancel)
// the notice (acknowledged; a question answered by its words) and a new slot (bought when
// affordable), a refill (free, a video, or gold to spare).
#include <utility>
#include <vector>

#include "app/BotTable.h"

namespace fz {

class BotRoutines {
 public:
  static BotResult Catch(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult Remove(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult SelectFighter(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult Evolve(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult Missions(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult Spinner(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult PricedNotice(BotContext& bot, const BotView& view, const BotScreen& screen);
  // The shared notice: a message is acknowledged; a question is answered by its words (the
  // game is never quit), else with its first button.
  static BotResult Notice(BotContext& bot, const BotView& view, const BotScreen& screen);
  // A new slot beside the machine: bought when its price shows affordable (white).
  static BotResult UnlockSlot(BotContext& bot, const BotView& view, const BotScreen& screen);
  // The refill popup: free, else a video, else gold when twice its price is in the purse,
  // else closed (the refill then comes with the clock).
  static BotResult ResetMachine(BotContext& bot, const BotView& view, const BotScreen& screen);

  // Whether the player's data has a place for one more creature (an open slot, or with every
  // slot open a free cell of the bag).
  static bool HasRoom(const BotView& view);
  // The slot creature a battle would send (healthy, highest level), or -1.
  static int HealthyFighter(const BotView& view);
  // The stones owned, by element, in the order of the player's records.
  static std::vector<std::pair<int, int>> Stones(const BotView& view);
  // Whether these stones let a creature needing `needed` evolve (three kinds at least, the
  // three largest adding up to it).
  static bool EnoughStones(const std::vector<std::pair<int, int>>& stones, int needed);
};

}  // namespace fz
