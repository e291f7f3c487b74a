/*
 * Answers one popup per call: a routine reads the view's JSON state, picks a button by a fixed
 * order of preference and taps it through BotContext, mostly falling back on the popup's close or
 * cancel button. Nothing is kept here between calls; what must outlast a popup goes into
 * BotMemory. That is how Remove and SelectFighter steer the next Catch: they set noRoom or
 * noFighter, and BotMachine::Play clears both once it runs outside a battle.
 */
#include "app/BotRoutines.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/BotContext.h"
#include "app/BotView.h"

namespace fz {

namespace {
// A popup without details or a button list offers nothing, so callers fall through to their next
// choice.
bool Offers(const BotView& view, const std::string& popup, const std::string& button) {
  const nlohmann::json& d = view.PopupDetails(popup);
  if (!d.is_object() || !d.contains("buttons")) return false;
  for (const auto& b : d["buttons"])
    if (b == button) return true;
  return false;
}

// The search stays below this popup's path, and the tap is named "popup/button" so that the repeat
// check in BotContext::Tap keeps same-named buttons of two popups apart.
BotResult TapIn(BotContext& bot, const BotView& view, const BotScreen& screen, const std::string& button) {
  if (auto at = view.Button(button, view.PopupPath(screen.name))) return bot.Tap(*at, screen.name + "/" + button);
  return BotResult::Waiting;
}

// Gives an empty string when the popup or the text is absent, which Evolve takes as nothing to
// evolve. The entry itself must be a JSON string, or get throws.
std::string Text(const BotView& view, const std::string& popup, const std::string& inside) {
  const nlohmann::json& d = view.PopupDetails(popup);
  if (!d.is_object() || !d.contains("texts") || !d["texts"].contains(inside)) return {};
  return d["texts"][inside].get<std::string>();
}

// The fallback is static because a reference to it is returned; being an empty array, it makes
// callers' loops run zero times.
const nlohmann::json& Creatures(const BotView& view) {
  static const nlohmann::json kNone = nlohmann::json::array();
  auto it = view.state().find("creatures");
  return it != view.state().end() && it->is_array() ? *it : kNone;
}
}  // namespace

// An open slot holding id 0 (or no id) is room at once.
bool BotRoutines::HasRoom(const BotView& view) {
  auto it = view.state().find("data");
  if (it == view.state().end() || !it->is_object()) return false;
  const nlohmann::json& data = *it;
  bool allOpen = true;
  for (const auto& slot : data.value("fuzzletDatas", nlohmann::json::array())) {
    bool open = slot.value("isUnlocked", false);
    if (open && slot.value("fuzzletId", 0) == 0) return true;
    allOpen = allOpen && open;
  }
  // The bag counts only when every slot is open: with one slot locked and the others filled the
  // answer is false, however many bag cells are empty.
  if (!allOpen || !data.contains("fuzzletBagData")) return false;
  for (const auto& cell : data["fuzzletBagData"].value("slotDatas", nlohmann::json::array()))
    if (cell.contains("fuzzletData") && cell["fuzzletData"].value("fuzzletId", 0) == 0) return true;
  return false;
}

// Returns the index of the highest-level undefeated slot creature, the first one listed among
// equals, or -1 when there is none.
int BotRoutines::HealthyFighter(const BotView& view) {
  int best = -1, bestLevel = -1;
  for (const auto& c : Creatures(view)) {
    if (c.value("where", "") != "slot" || c.value("defeated", false)) continue;
    if (c.value("level", 0) > bestLevel) {
      bestLevel = c.value("level", 0);
      best = c.value("index", -1);
    }
  }
  return best;
}

// Pairs are (stoneType, quantity). Empty stacks are dropped and record order is kept; Evolve
// relies on both to work out which bag item to tap.
std::vector<std::pair<int, int>> BotRoutines::Stones(const BotView& view) {
  std::vector<std::pair<int, int>> out;
  auto it = view.state().find("data");
  if (it == view.state().end() || !it->is_object()) return out;
  for (const auto& s : it->value("stoneDatas", nlohmann::json::array()))
    if (s.value("quantity", 0) > 0) out.push_back({s.value("stoneType", 0), s.value("quantity", 0)});
  return out;
}

// Only the three largest stacks count. With stacks of 5, 1, 2 and 4 the sum is 5 + 4 + 2 = 11, so
// a need of 11 passes and 12 fails although 12 stones are owned.
bool BotRoutines::EnoughStones(const std::vector<std::pair<int, int>>& stones, int needed) {
  if (stones.size() < 3) return false;
  std::vector<int> q;
  for (auto& s : stones) q.push_back(s.second);
  std::sort(q.rbegin(), q.rend());
  return q[0] + q[1] + q[2] >= needed;
}

BotResult BotRoutines::Catch(BotContext& bot, const BotView& view, const BotScreen& screen) {
  BotMemory& m = bot.memory();
  if (Offers(view, screen.name, "btnOkey")) return TapIn(bot, view, screen, "btnOkey");
  // Without the noRoom test, a catch that Remove has just backed out of would be pressed again and
  // reopen the replace step; noFighter does the same for btnBattle.
  if (Offers(view, screen.name, "btnCatch") && !m.noRoom && HasRoom(view)) return TapIn(bot, view, screen, "btnCatch");
  if (Offers(view, screen.name, "btnBattle") && !m.noFighter && HealthyFighter(view) >= 0)
    return TapIn(bot, view, screen, "btnBattle");
  if (Offers(view, screen.name, "btnRelease")) return TapIn(bot, view, screen, "btnRelease");
  return BotResult::Waiting;
}

BotResult BotRoutines::Remove(BotContext& bot, const BotView& view, const BotScreen& screen) {
  // No slot creature is given up for a new one: back to the catch popup, which fights or lets go.
  bot.memory().noRoom = true;
  return TapIn(bot, view, screen, "btnClose");
}

BotResult BotRoutines::SelectFighter(BotContext& bot, const BotView& view, const BotScreen& screen) {
  std::string path = view.PopupPath(screen.name);
  std::vector<std::pair<int, int>> healthy;  // (level, slot)
  for (const auto& c : Creatures(view))
    if (c.value("where", "") == "slot" && !c.value("defeated", false))
      healthy.push_back({c.value("level", 0), c.value("index", 0)});
  // Descending by level, then by slot, so among equal levels the higher slot is tried first.
  std::sort(healthy.rbegin(), healthy.rend());
  // One with the advantage first, else the strongest.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& [level, slot] : healthy) {
      std::string button = fmt::format("btnRemove{}", slot + 1);
      // Slots count from 0 and widgets from 1. If slot 2 has level 7 and slot 0 level 5, but only
      // effective1 is shown, the first pass skips slot 2 and taps btnRemove1; the second pass
      // takes any button found.
      if (pass == 0 && !view.Shown(fmt::format("{}/{}/effective{}", path, button, slot + 1))) continue;
      if (auto at = view.Button(button, path)) {
        // BotMachine's SettleBattle later looks at this slot's creature to tell a win from a loss.
        bot.memory().fighterSlot = slot;
        bot.Note(fmt::format("fights with the creature of slot {} (level {})", slot + 1, level));
        return bot.Tap(*at, screen.name + "/" + button);
      }
    }
  // Makes the next Catch pass over btnBattle and go on to btnRelease.
  bot.memory().noFighter = true;
  std::string seen;
  for (const auto& b : view.Buttons(path)) seen += " " + b;
  bot.Note("finds no fighter to send:" + seen);
  return TapIn(bot, view, screen, "btnClose");
}

BotResult BotRoutines::Evolve(BotContext& bot, const BotView& view, const BotScreen& screen) {
  BotMemory& m = bot.memory();
  std::string path = view.PopupPath(screen.name);
  std::string description = Text(view, screen.name, "Window/InfoRow/txtDescription");
  int chosen = 0, needed = 0;
  // A text such as "0/10" sets needed to 10; a missing one leaves it 0, and the popup is closed
  // below.
  std::sscanf(Text(view, screen.name, "Window/InfoRow/txtStoneValue").c_str(), "%d/%d", &chosen, &needed);
  // Back after an evolution that did not go (its notice answered), or nothing to evolve.
  if (m.evolving || description != "Stones:" || needed <= 0) {
    m.evolving = false;
    return TapIn(bot, view, screen, "btnClose");
  }
  auto stones = Stones(view);
  // Passing this also guarantees three stacks of at least one stone each, which resize(3) and the
  // starting take of one apiece depend on.
  if (!EnoughStones(stones, needed)) return TapIn(bot, view, screen, "btnClose");
  // The bag shows the owned stones in record order: the three most plentiful, one of each
  // first, then the largest until the count is reached.
  std::vector<size_t> order(stones.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts positions rather than the stones, since the position is what names the bag item.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return stones[a].second > stones[b].second; });
  order.resize(3);
  std::vector<int> take(3, 1);
  int total = 3;
  // Stacks of 6, 3 and 2 with 10 needed: take starts at 1, 1, 1 (total 3), the first stack adds
  // min(5, 7) = 5, the second min(2, 2) = 2, and the result is 6, 3, 1.
  for (int k = 0; k < 3 && total < needed; ++k) {
    int more = std::min(stones[order[k]].second - 1, needed - total);
    take[k] += more;
    total += more;
  }
  for (int k = 0; k < 3; ++k) {
    auto at = view.Button(fmt::format("stoneBagItem{}", order[k] + 1), path);
    if (!at) return TapIn(bot, view, screen, "btnClose");
    for (int n = 0; n < take[k]; ++n) {
      // Goes straight to the hands, past the repeat check, because one stack may rightly need more
      // taps than that check allows.
      bot.hands().Tap(*at);
      bot.hands().Frames(2);
    }
  }
  auto evolve = view.Button("btnEvovle", path);
  if (!evolve) return TapIn(bot, view, screen, "btnClose");
  bot.Note(fmt::format("evolves with {} stones of three kinds", needed));
  // If the next look still finds this popup, the flag makes Evolve close it instead of putting the
  // stones in again.
  m.evolving = true;
  return bot.Tap(*evolve, screen.name + "/btnEvovle");
}

// Claims one reward per call and closes the popup when no claim button is found.
BotResult BotRoutines::Missions(BotContext& bot, const BotView& view, const BotScreen& screen) {
  if (auto at = view.Button("btnClaim", view.PopupPath(screen.name))) {
    ++bot.counts().missionsClaimed;
    bot.Note("claims a mission's reward");
    return bot.Tap(*at, screen.name + "/btnClaim");
  }
  return TapIn(bot, view, screen, "btnClose");
}

BotResult BotRoutines::Spinner(BotContext& bot, const BotView& view, const BotScreen& screen) {
  std::string path = view.PopupPath(screen.name);
  // The wheel turns for a few seconds after a spin, behind a touch blocker of its own.
  if (view.Active(path + "/blockInteractionMask")) return BotResult::Waiting;
  if (auto at = view.Button("btnSpin", path)) {
    ++bot.counts().spins;
    // Restarts the minute that BotMachine's menu chore waits before it looks for a spin again.
    bot.memory().lastSpinLook = bot.now();
    bot.Note("takes the free spin");
    return bot.Tap(*at, screen.name + "/btnSpin");
  }
  if (bot.VideoAllowed())
    if (auto at = view.Button("btnVideoSpin", path)) {
      // Noted before the tap, so the one-minute gap between videos starts here.
      bot.WatchedVideo();
      ++bot.counts().spins;
      bot.memory().lastSpinLook = bot.now();
      bot.Note("spins for a video");
      return bot.Tap(*at, screen.name + "/btnVideoSpin");
    }
  return TapIn(bot, view, screen, "btnClose");
}

BotResult BotRoutines::Notice(BotContext& bot, const BotView& view, const BotScreen& screen) {
  // Questions whose first answer would end what the bot is there for.
  static const std::pair<const char*, const char*> kAnswers[] = {
      {"quit the game", "_buttonCancel"},
  };
  const nlohmann::json& shared = view.PopupDetails("notice");
  std::string message = shared.is_object() ? shared.value("message", "") : "";
  for (auto& [words, button] : kAnswers)
    if (message.find(words) != std::string::npos) return TapIn(bot, view, screen, button);
  // Any other message gets the table's general handling.
  return BotTable::Press(bot, view, screen);
}

BotResult BotRoutines::UnlockSlot(BotContext& bot, const BotView& view, const BotScreen& screen) {
  std::string path = view.PopupPath(screen.name);
  const nlohmann::json* price = view.Object(path + "/Window/btnOk/txtPrice");
  // Affordability is read off the label's colour; a missing label or another colour closes the
  // popup.
  if (price && price->value("color", "") == "#FFFFFF") {
    bot.Note("buys a new slot for " + price->value("text", "?") + " diamonds");
    return TapIn(bot, view, screen, "btnOk");
  }
  return TapIn(bot, view, screen, "btnClose");
}

// Tries the cheapest way first: free, then a video if one is due, then gold, else close.
BotResult BotRoutines::ResetMachine(BotContext& bot, const BotView& view, const BotScreen& screen) {
  std::string under = view.PopupPath(screen.name);
  if (view.Button("btnFree", under, true)) return TapIn(bot, view, screen, "btnFree");
  if (bot.VideoAllowed() && view.Button("btnVideo", under, true)) {
    bot.WatchedVideo();
    return TapIn(bot, view, screen, "btnVideo");
  }
  // Gold to spare: the price shows affordable and as much again stays in the purse.
  const nlohmann::json* price = view.Object(under + "/Window/btnGold/txtGold");
  auto data = view.state().find("data");
  if (price && price->value("color", "") == "#FFFFFF" && data != view.state().end() && data->is_object() &&
      view.Button("btnGold", under, true)) {
    int cost = std::atoi(price->value("text", "0").c_str());
    // A price of 50 is paid only with 100 gold or more in the purse.
    if (data->value("gold", 0) >= 2 * cost) {
      bot.Note(fmt::format("pays {} gold for a refill", cost));
      return TapIn(bot, view, screen, "btnGold");
    }
  }
  return TapIn(bot, view, screen, "btnClose");
}

BotResult BotRoutines::PricedNotice(BotContext& bot, const BotView& view, const BotScreen& screen) {
  const nlohmann::json& shared = view.PopupDetails("price");
  // Here the colour is the word "white", not a hex code, and submit must be set too. Unlike
  // ResetMachine, no reserve is asked for before paying.
  bool affordable = shared.is_object() && shared.value("priceColor", "") == "white" && shared.value("submit", false);
  if (affordable) return TapIn(bot, view, screen, "btnSubmit");
  if (bot.VideoAllowed() && view.Button("btnVideo", view.PopupPath(screen.name))) {
    bot.WatchedVideo();
    return TapIn(bot, view, screen, "btnVideo");
  }
  return TapIn(bot, view, screen, "btnCancel");
}

}  // namespace fz
