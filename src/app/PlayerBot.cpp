/*
 * Plays the game in a loop of looking, acting and waiting, all timed in game frames. Run takes a
 * state dump, updates its records from it, lets Look choose at most one action, and uses the
 * result to decide whether to look again, wait or press the back key. Two clocks, lastKnown_ and
 * lastActed_, tell a screen that is merely waiting from one the bot is stuck on. Timeline lines
 * are written from the frame callback, so they also appear in the middle of a wait or an action.
 */
#include "app/PlayerBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/BotTable.h"
#include "app/BotView.h"
#include "game/data/StoneType.h"

namespace fz {

namespace {
// Run turns seconds into frames at 60 a second, so a minute is 60 * 60 frames.
constexpr long long kFramesPerMinute = 3600;

// What a decision depends on, in a quick look: when none of it changes there is nothing new
// to decide.
nlohmann::json Signature(ScriptHost& host) {
  nlohmann::json s = host.StateOf(BotView::QuickKeys());
  nlohmann::json sig = {{"scene", s["scene"]}, {"backKeys", s["backKeys"]}, {"mode", s["mode"]}};
  // The value() call of the JSON library throws on anything but an object, hence the check before
  // each one.
  if (s["loader"].is_object()) sig["loading"] = s["loader"].value("loading", false);
  if (s["ads"].is_object()) sig["card"] = s["ads"].value("card", nlohmann::json());
  if (s["claw"].is_object()) sig["ready"] = s["claw"].value("ready", false);
  sig["mask"] = host.IsActive("BlockInteractionMask");
  return sig;
}

std::string List(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : ", ") + i;
  return "[" + out + "]";
}
}  // namespace

// The context is built on hands_, so hands_ must stay declared before it. The callback holds this,
// so the bot must stay at its address while frames run. With nextMinute_ at 1 the first line is
// due at frame 3600.
PlayerBot::PlayerBot(ScriptHost& host) : host_(host), hands_(host), context_(hands_) {
  hands_.onFrame = [this] {
    if (timeline_ && hands_.frames() >= nextMinute_ * kFramesPerMinute) WriteMinute();
  };
}

void PlayerBot::Run(double seconds, std::ostream* timeline) {
  timeline_ = timeline;
  // The limit is counted from the present frame, so a second Run gets its full span: 90 seconds is
  // 5400 more frames.
  hands_.StopAfter(hands_.frames() + std::llround(seconds * 60));
  while (!hands_.quit()) {
    // The splash reads the player's data: a look at it waits until the game has.
    std::string scene = host_.StateOf({"scene"}).value("scene", "");
    if (scene.empty() || scene == "SplashScreen") {
      hands_.Frames(6);
      // Both clocks move along, so time spent on the splash does not count towards being stuck.
      lastKnown_ = lastActed_ = hands_.seconds();
      continue;
    }
    BotView view(host_.StateOf(BotView::Keys()));
    // Both go before Look: Look reads the popup times that Noticed records, and Spent needs
    // actedOn_ to name the previous action, not the next one.
    Noticed(view);
    Spent(view);
    // Taken before Look, which may itself let time pass, so the limits count from the start of the
    // look.
    double now = hands_.seconds();
    BotResult r = Look(view);
    if (hands_.quit()) break;  // time ran out in the middle of it
    switch (r) {
      case BotResult::Acted: lastKnown_ = lastActed_ = now; break;
      case BotResult::Waiting:
        // Only lastKnown_ moves here. lastActed_ stays, which lets the long limit on a known but
        // idle screen run out.
        lastKnown_ = now;
        if (now - lastActed_ > kWaitingSeconds) Stuck(view, "nothing to press for a long time");
        else WaitForChange(settleLeft_ > 0 ? settleLeft_ : kLongestWait);
        break;
      case BotResult::Unknown:
        // Neither clock moves on an unknown screen, so repeated looks half a second apart add up
        // to the limit.
        if (now - lastKnown_ > kUnknownSeconds) Stuck(view, "nothing known on screen");
        else WaitForChange(0.5);
        break;
    }
  }
}

// Goes from the most to the least pressing: things that must finish, the guide, the popup in
// front, then the scene. A successful tap records its target in actedOn_, which Spent uses at the
// next look.
BotResult PlayerBot::Look(const BotView& view) {
  // A video plays to its end; pages finish their slide before anything on them is pressed.
  if (view.loading() || !view.adCard().empty() || view.turningPages()) return BotResult::Waiting;
  // The tutorial's focus guide takes taps on its hot spot only: it goes first.
  bool appearing = false;
  if (auto at = view.Guide(&appearing)) {
    std::string target = view.state()["guide"].value("target", "");
    BotResult r = context_.Tap(*at, "guide/" + target);
    if (r == BotResult::Acted) actedOn_ = "guide";
    if (r == BotResult::Acted) hands_.Wait(0.25);
    return r;
  }
  if (appearing) return BotResult::Waiting;
  // A popup hides the scene's own entry: the scene is looked up only when no popup is open.
  std::string name = view.popups().empty() ? view.scene() : view.popups().front();
  const BotScreen* screen = BotTable::Find(name);
  if (!screen) return BotResult::Unknown;
  settleLeft_ = 0;
  if (!view.popups().empty()) {
    // A popup coming in or going away is watched, not pressed.
    auto seen = open_.find(name);
    // A popup first seen at 10.0 and looked at again at 10.2 leaves 0.3 seconds, which Run then
    // waits instead of the longest wait.
    if (seen != open_.end() && hands_.seconds() - seen->second < kPopupSettleSeconds) {
      settleLeft_ = kPopupSettleSeconds - (hands_.seconds() - seen->second);
      return BotResult::Waiting;
    }
    const nlohmann::json& d = view.PopupDetails(name);
    if (d.is_object() && d.value("hiding", false)) return BotResult::Waiting;
  }
  BotResult r = screen->routine ? screen->routine(context_, view, *screen) : BotTable::Press(context_, view, *screen);
  if (r == BotResult::Acted) actedOn_ = name;
  // What a tap on a popup or a screen's button does shows a moment later.
  if (r == BotResult::Acted && (!view.popups().empty() || !screen->routine)) hands_.Wait(0.25);
  return r;
}

// Compares the open popups with those of the last look. One still open keeps its first time, and
// one that has gone is dropped, so it counts as new when it opens again.
void PlayerBot::Noticed(const BotView& view) {
  std::map<std::string, double> open;
  BotCounts& c = context_.counts();
  for (const auto& p : view.popups()) {
    auto seen = open_.find(p);
    open[p] = seen == open_.end() ? hands_.seconds() : seen->second;
    // What follows runs once per opening; without this an evolution would be counted again at each
    // look.
    if (seen != open_.end()) continue;
    if (p == "PopupEvolve") context_.memory().evolveAsked = 0;
    if (p == "PopupEvolveEffect") {
      ++c.evolutions;
      // A negative time means that none has been seen yet.
      if (c.firstEvolution < 0) c.firstEvolution = hands_.seconds();
      context_.memory().evolving = false;
      context_.Note("sees its creature evolve");
    }
  }
  open_ = std::move(open);
}

void PlayerBot::Stuck(const BotView& view, const char* why) {
  context_.Note(fmt::format("{}: scene {}, popups {}, buttons {}; presses the back key", why, view.scene(),
                            List(view.popups()), List(view.Buttons())));
  hands_.Press(Key::Escape);
  ++context_.counts().backPresses;
  // Restarting both clocks gives the game the full limit again before another back press.
  lastKnown_ = lastActed_ = hands_.seconds();
  hands_.Frames(30);
}

// Only a fall since the last look is booked: gold going from 500 to 380 adds 120 to actedOn_.
// Income between two looks hides an equal amount of spending.
void PlayerBot::Spent(const BotView& view) {
  auto found = view.state().find("data");
  // Without data the old amounts stay, to be compared with the next ones that arrive.
  if (found == view.state().end() || !found->is_object()) return;
  const nlohmann::json& data = *found;
  long long gold = data.value("gold", 0LL), diamonds = data.value("diamond", 0LL);
  BotCounts& c = context_.counts();
  // The -1 at the start keeps the first reading from being compared with anything.
  if (gold_ >= 0 && gold < gold_) c.goldSpent[actedOn_] += gold_ - gold;
  if (diamonds_ >= 0 && diamonds < diamonds_) c.diamondsSpent[actedOn_] += diamonds_ - diamonds;
  gold_ = gold;
  diamonds_ = diamonds;
}

void PlayerBot::WaitForChange(double seconds) {
  nlohmann::json before = Signature(host_);
  // Rounded, and at least a frame: a wait a rounding error short of a frame must still
  // let the game move on.
  long long until = hands_.frames() + std::max<long long>(1, std::llround(seconds * 60));
  while (hands_.frames() < until && !hands_.quit()) {
    // Looks six frames apart, a tenth of a second, keep the dumps few. The wait can therefore run
    // up to five frames past its end.
    hands_.Frames(6);
    if (Signature(host_) != before) return;
  }
}

void PlayerBot::WriteMinute() {
  std::string scene = host_.StateOf({"scene"}).value("scene", "");
  // On the splash the player's data is not asked for, for the reason given in Run; the line is
  // still written, with zeros and nulls.
  bool haveData = !scene.empty() && scene != "SplashScreen";
  nlohmann::json s = haveData ? host_.StateOf({"scene", "mode", "data", "creatures"}) : host_.StateOf({"scene", "mode"});
  const BotCounts& c = context_.counts();
  nlohmann::json line;
  line["minute"] = nextMinute_;
  line["scene"] = s["scene"];
  line["mode"] = s["mode"];
  // Indexing a JSON object that is not const adds a null for an absent key, so the type checks
  // below also cover keys that were not asked for.
  const nlohmann::json& data = s["data"];
  haveData = haveData && data.is_object();
  line["tutorialStage"] = haveData ? nlohmann::json(data.value("tutorialStage", 0)) : nlohmann::json();
  line["gold"] = haveData ? data.value("gold", 0) : 0;
  line["diamonds"] = haveData ? data.value("diamond", 0) : 0;
  nlohmann::json creatures = nlohmann::json::array();
  if (s["creatures"].is_array())
    for (const auto& k : s["creatures"])
      creatures.push_back({{"name", k.value("name", "?")}, {"level", k.value("level", 0)}, {"maxLevel", k.value("maxLevel", 0)},
                           {"form", k.value("form", "")}, {"where", k.value("where", "")}, {"defeated", k.value("defeated", false)}});
  line["creatures"] = std::move(creatures);
  nlohmann::json stones = nlohmann::json::object();
  int total = 0;
  if (haveData)
    for (const auto& st : data.value("stoneDatas", nlohmann::json::array())) {
      int q = st.value("quantity", 0);
      // Kinds the player has none of are left out of the list.
      if (q <= 0) continue;
      stones[std::string(NameOf(static_cast<StoneType>(st.value("stoneType", 0))))] = q;
      total += q;
    }
  line["stones"] = std::move(stones);
  int slots = 0;
  if (haveData)
    for (const auto& slot : data.value("fuzzletDatas", nlohmann::json::array()))
      if (slot.is_object() && slot.value("isUnlocked", false)) ++slots;
  line["slotsOpen"] = slots;
  // Forms met so far, as the gallery counts them.
  line["formsOwned"] = haveData ? data.value("unlockedFuzzlets", nlohmann::json::array()).size() : 0;
  line["clockSkippedSeconds"] = c.clockSkipped;
  line["goldSpent"] = c.goldSpent;
  line["diamondsSpent"] = c.diamondsSpent;
  line["stonesTotal"] = total;
  line["grabs"] = c.grabs;
  line["evolutions"] = c.evolutions;
  // Null until the first evolution; 90 seconds gives 1.5.
  line["firstEvolutionMinute"] = c.firstEvolution < 0 ? nlohmann::json() : nlohmann::json(c.firstEvolution / 60.0);
  line["battlesWon"] = c.battlesWon;
  line["battlesLost"] = c.battlesLost;
  line["missionsClaimed"] = c.missionsClaimed;
  line["spins"] = c.spins;
  line["videos"] = c.videos;
  line["backPresses"] = c.backPresses;
  *timeline_ << line.dump() << "\n";
  // Flushed line by line, so the timeline can be followed during a long run.
  timeline_->flush();
  // Moved on last, since the line above carries the old number. It also arms the callback for the
  // next minute.
  ++nextMinute_;
}

}  // namespace fz
