#include "app/BotMachine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/BotContext.h"
#include "app/BotRoutines.h"
#include "app/BotView.h"

namespace fz {

namespace {
// Where a drag of the claw runs: across the empty glass between the claw and the prizes.
constexpr float kDragY = 880;
constexpr float kDragMargin = 60;
// Prizes this close to a wall lie beyond the claw's reach.
constexpr float kReach = 4.9f;
// Where the claw may be aimed without its arms meeting a wall.
constexpr float kAimLimit = 4.5f;
// Near enough: the claw's hooks open wider than this on either side.
constexpr float kAimSlack = 0.25f;

bool Matches(const std::string& kind, const std::string& want) {
  if (want == "*") return true;
  if (want == "MEgg" || want == "MStone") return kind.rfind(want, 0) == 0;
  return kind == want;
}

const nlohmann::json& Part(const BotView& view, const char* key) {
  static const nlohmann::json kNone;
  auto it = view.state().find(key);
  return it == view.state().end() ? kNone : *it;
}

nlohmann::json Claw(BotContext& bot) {
  nlohmann::json s = bot.hands().host().StateOf({"claw"});
  return s.value("claw", nlohmann::json::object());
}

// Seconds of a countdown text "m:ss" or "h:mm:ss"; none for anything else.
std::optional<int> Countdown(const std::string& text) {
  int a = 0, b = 0, c = 0;
  int n = std::sscanf(text.c_str(), "%d:%d:%d", &a, &b, &c);
  if (n == 3) return a * 3600 + b * 60 + c;
  if (n == 2) return a * 60 + b;
  return std::nullopt;
}

// Drags the claw from where it is to x, in as few strokes across the glass as it takes.
void DragClawTo(BotContext& bot, float from, float to) {
  float dx = (to - from) * BotMachine::kPixelsPerUnit;
  float lo = kDragMargin + std::max(0.0f, -dx), hi = 1080 - kDragMargin - std::max(0.0f, dx);
  float start = std::clamp(540 - dx / 2, lo, std::max(lo, hi));
  bot.hands().Drag({start, kDragY}, {start + dx, kDragY}, 0.4);
}

// Aims at x and grabs: drags until the claw is over it, presses GRAB as the sway passes its
// middle, and waits for the grab to end (the claw back at rest, or a popup).
BotResult AimAndGrab(BotContext& bot, const BotView& view, float x) {
  BotMemory& m = bot.memory();
  x = std::clamp(x, -kAimLimit, kAimLimit);
  const nlohmann::json& claw = Part(view, "claw");
  float at = claw.value("x", 0.0f);
  if (std::fabs(at - x) > kAimSlack && m.aimDrags < 3) {
    if (std::fabs(m.aimX - x) > kAimSlack) m.aimDrags = 0;
    m.aimX = x;
    ++m.aimDrags;
    DragClawTo(bot, at, x);
    bot.hands().Frames(6);
    return BotResult::Acted;
  }
  auto grab = view.Button("btnGrab");
  if (!grab) {
    // No GRAB yet (the tutorial's first step asks for a swipe): a stroke across the glass.
    if (!view.Active("BlockInteractionMask") && bot.now() - m.lastSwipe >= 3) {
      m.lastSwipe = bot.now();
      DragClawTo(bot, at, std::fabs(at - x) > kAimSlack ? x : (x > 0 ? x - 1.5f : x + 1.5f));
      return BotResult::Acted;
    }
    return BotResult::Waiting;
  }
  // The sway swings one way and back in about two seconds: wait for its downward pass.
  float last = Claw(bot).value("swing", 0.0f);
  for (int i = 0; i < 180 && !bot.hands().quit(); ++i) {
    bot.hands().Frames(1);
    float now = Claw(bot).value("swing", 0.0f);
    if (last > 0 && now <= 0) break;
    last = now;
  }
  m.aimDrags = 0;
  long long grabs = claw.value("grabs", 0LL);
  BotResult pressed = bot.Tap(*grab, "btnGrab");
  if (pressed != BotResult::Acted) return pressed;
  // A grab that never starts means something covers the button.
  bool started = false;
  for (int i = 0; i < 30 && !started && !bot.hands().quit(); ++i) {
    nlohmann::json c = Claw(bot);
    started = !c.value("ready", true) || c.value("grabs", 0LL) != grabs;
    if (!started) bot.hands().Frames(2);
  }
  if (!started) return BotResult::Unknown;
  ++bot.counts().grabs;
  // Back at rest, or a popup (the catch, a reward) took the back key.
  nlohmann::json backKeys = Part(view, "backKeys");
  bool held = false;
  for (int i = 0; i < 400 && !bot.hands().quit(); ++i) {
    bot.hands().Frames(4);
    nlohmann::json s = bot.hands().host().StateOf({"claw", "backKeys"});
    held = held || (s["claw"]["held"].is_array() && !s["claw"]["held"].empty());
    if (s["claw"].value("ready", false) || s["backKeys"] != backKeys) break;
  }
  m.emptyGrabs = held ? 0 : m.emptyGrabs + 1;
  m.lastPress.clear();
  return BotResult::Acted;
}

int TutorialStage(const BotView& view) {
  const nlohmann::json& data = Part(view, "data");
  return data.is_object() ? data.value("tutorialStage", 0) : 0;
}

// A slot creature at its highest level with stones enough for it, not tried with these.
BotResult TryEvolve(BotContext& bot, const BotView& view) {
  BotMemory& m = bot.memory();
  if (m.evolveAsked) {
    // The tap opened nothing (the tutorial holds the slots): not again in this stage.
    m.evolveRefused[m.evolveAsked] = TutorialStage(view);
    bot.Note(fmt::format("a tap on the slot opened no evolution (tutorial stage {})", TutorialStage(view)));
    m.evolveAsked = 0;
  }
  auto stones = BotRoutines::Stones(view);
  int total = 0;
  for (auto& s : stones) total += s.second;
  for (const auto& c : Part(view, "creatures")) {
    if (c.value("where", "") != "slot" || !c.value("canEvolve", false)) continue;
    if (c.value("level", 0) < c.value("maxLevel", 1)) continue;
    if (!BotRoutines::EnoughStones(stones, c.value("stonesNeeded", 0))) continue;
    int id = c.value("id", 0);
    if (auto refused = m.evolveRefused.find(id); refused != m.evolveRefused.end() && refused->second == TutorialStage(view))
      continue;
    auto tried = bot.memory().evolveTried.find(id);
    if (tried != bot.memory().evolveTried.end() && tried->second >= total) continue;
    bot.memory().evolveTried[id] = total;
    std::string slot = fmt::format("fuzzletContainer/fuzzlet{}", c.value("index", 0) + 1);
    const nlohmann::json* o = view.Object(slot);
    if (!o || !o->contains("rect")) continue;
    const auto& r = (*o)["rect"];
    bot.Note(fmt::format("opens the evolution of {} (level {})", c.value("name", "?"), c.value("level", 0)));
    m.evolveAsked = id;
    return bot.Tap({r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2}, slot);
  }
  return BotResult::Waiting;
}

// A chore behind the side menu (a free spin, a mission to claim), at most once a minute
// each: the button's own badge once the menu is open, the menu button's badge before.
BotResult TryMenuChore(BotContext& bot, const BotView& view, const char* menuBadge, const char* button,
                       const char* badge, double* last) {
  if (bot.now() - *last < 60) return BotResult::Waiting;
  std::string inMenu = std::string("PlayScreenHud/leftButtons/hiddenButtons/") + button;
  if (view.Shown(inMenu + "/" + badge))
    if (auto at = view.Button(inMenu)) {
      *last = bot.now();
      return bot.Tap(*at, button);
    }
  if (view.Shown(std::string("PlayScreenHud/leftButtons/btnShowMenu/") + menuBadge))
    if (auto at = view.Button("btnShowMenu")) return bot.Tap(*at, "btnShowMenu");
  return BotResult::Waiting;
}

// How the battle just ended, read off the fighter's heart.
void SettleBattle(BotContext& bot, const BotView& view) {
  BotMemory& m = bot.memory();
  if (!m.inBattle) return;
  m.inBattle = false;
  bool lost = false;
  for (const auto& c : Part(view, "creatures"))
    if (c.value("where", "") == "slot" && c.value("index", -1) == m.fighterSlot) lost = c.value("defeated", false);
  ++(lost ? bot.counts().battlesLost : bot.counts().battlesWon);
  bot.Note(lost ? "lost the battle" : "won the battle");
  m.fighterSlot = -1;
}
}  // namespace

BotMachine::Tiers BotMachine::Wants(const BotView& view) {
  bool any = false, grow = false, waitsForStones = false;
  auto stones = BotRoutines::Stones(view);
  for (const auto& c : Part(view, "creatures")) {
    if (c.value("where", "") != "slot") continue;
    any = true;
    bool full = c.value("level", 0) >= c.value("maxLevel", 1);
    if (!full) grow = true;
    if (full && c.value("canEvolve", false) && !BotRoutines::EnoughStones(stones, c.value("stonesNeeded", 0)))
      waitsForStones = true;
  }
  Tiers t;
  if (!any) t.push_back({"MEgg"});
  else if (grow) t.push_back({"MEgg", "MCarrot"});
  if (waitsForStones) t.push_back({"MStone"});
  t.push_back({"MCoin", "MGem"});
  t.push_back({"*"});
  return t;
}

std::optional<float> BotMachine::Target(const BotView& view, const Tiers& wants) {
  const nlohmann::json& prizes = Part(view, "prizes");
  if (!prizes.is_array()) return std::nullopt;
  float clawX = Part(view, "claw").value("x", 0.0f);
  for (const auto& tier : wants) {
    std::optional<float> best;
    int bestCovered = 0;
    for (const auto& p : prizes) {
      std::string kind = p.value("kind", "");
      float x = p.value("x", 0.0f), y = p.value("y", 0.0f);
      if (std::fabs(x) > kReach) continue;
      if (std::none_of(tier.begin(), tier.end(), [&](const std::string& w) { return Matches(kind, w); })) continue;
      int covered = 0;
      for (const auto& q : prizes)
        if (&q != &p && std::fabs(q.value("x", 0.0f) - x) < 0.6f && q.value("y", 0.0f) > y + 0.2f) ++covered;
      if (!best || covered < bestCovered || (covered == bestCovered && std::fabs(x - clawX) < std::fabs(*best - clawX))) {
        best = x;
        bestCovered = covered;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

BotResult BotMachine::Play(BotContext& bot, const BotView& view, const BotScreen&) {
  if (view.mode() == "Battle") return Battle(bot, view, BotScreen{});
  BotMemory& m = bot.memory();
  m.noRoom = m.noFighter = false;
  m.evolving = false;
  SettleBattle(bot, view);
  const nlohmann::json& claw = Part(view, "claw");
  if (!claw.value("ready", false) || view.Active("BlockInteractionMask")) return BotResult::Waiting;
  if (BotResult r = TryEvolve(bot, view); r != BotResult::Waiting) return r;
  if (BotResult r = TryMenuChore(bot, view, "btnFreeSpin", "btnSpinner", "btnSpinNoti", &m.lastSpinLook);
      r != BotResult::Waiting)
    return r;
  if (BotResult r = TryMenuChore(bot, view, "btnMissionAvalable", "btnMission", "btnMissionNoti", &m.lastMissionLook);
      r != BotResult::Waiting)
    return r;
  // A locked slot: its price is looked at now and then (bought when the diamonds suffice).
  if (bot.now() - m.lastSlotLook >= 300)
    if (auto at = view.Button("btnUnlock")) {
      m.lastSlotLook = bot.now();
      return bot.Tap(*at, "btnUnlock");
    }
  // Grabs that bring nothing up, again and again, leave only prizes out of reach.
  if (m.emptyGrabs < 3)
    if (auto x = Target(view, Wants(view))) return AimAndGrab(bot, view, *x);
  // Nothing worth a grab: the refill popup is looked at now and then (free, a video or gold
  // to spare buys it now), else the refill comes with the clock.
  if (bot.now() - m.lastResetLook >= 60)
    if (auto at = view.Button("btnReset")) {
      m.lastResetLook = bot.now();
      return bot.Tap(*at, "btnReset");
    }
  const nlohmann::json& widget = Part(view, "resetWidget");
  if (auto left = Countdown(widget.value("text", "")); left && *left > 0 && widget.value("shown", false)) {
    bot.Note(fmt::format("waits out the machine's refill: the clock moves on {} s", *left + 1));
    bot.hands().host().AdvanceClocks(*left + 1);
    bot.counts().clockSkipped += *left + 1;
    bot.hands().Frames(90);
    m.emptyGrabs = 0;
    return BotResult::Acted;
  }
  if (auto at = view.Button("btnReset")) {
    m.emptyGrabs = 0;
    return bot.Tap(*at, "btnReset");
  }
  return BotResult::Waiting;
}

BotResult BotMachine::Battle(BotContext& bot, const BotView& view, const BotScreen&) {
  bot.memory().inBattle = true;
  const nlohmann::json& claw = Part(view, "claw");
  if (!claw.value("ready", false) || view.Active("BlockInteractionMask")) return BotResult::Waiting;
  // Grabs of one kind in a row make a combo: the kind the machine holds most of.
  std::map<std::string, int> kinds;
  for (const auto& p : Part(view, "prizes"))
    if (p.value("kind", "").rfind("MStone", 0) == 0 && std::fabs(p.value("x", 0.0f)) <= kReach) ++kinds[p.value("kind", "")];
  std::string most;
  for (auto& [k, n] : kinds)
    if (most.empty() || n > kinds[most]) most = k;
  Tiers wants;
  if (!most.empty()) wants.push_back({most});
  wants.push_back({"MStone"});
  wants.push_back({"*"});
  if (auto x = Target(view, wants)) return AimAndGrab(bot, view, *x);
  return BotResult::Waiting;
}

}  // namespace fz
