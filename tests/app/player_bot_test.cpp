// The player bot's judgement, on small states of the game's own form: which popup it
// answers, which buttons it can press, what it wants from the machine and where it aims,
// and that it never stands still (an unknown screen is logged and left with the back key).
// The whole bot on the real game is in bot_play_test.cpp.
#include "app/PlayerBot.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/AppHost.h"
#include "app/BotMachine.h"
#include "app/BotRoutines.h"
#include "app/BotTable.h"
#include "app/BotView.h"
#include "app/BotContext.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

using nlohmann::json;

json Object(const std::string& path, std::vector<float> rect, bool visible = true, bool interactable = true,
            int sorting = 0) {
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  return {{"name", name},   {"path", path},         {"rect", rect},
          {"visible", visible}, {"interactable", interactable}, {"sortingOrder", sorting}};
}

json Popup(const std::string& name, bool hiding = false) {
  return {{"path", name}, {"hiding", hiding}, {"texts", json::object()}, {"buttons", json::array()}};
}

TEST(BotView, TheLastOpenedPopupOfTheHighestCanvasIsInFront) {
  json state = {{"popups", {"PopupRewardController", "PopupCatch", "PopupReward", "PopupTip"}},
                {"objects",
                 {Object("PopupCatch", {0, 0, 1080, 1920}, true, true, 100),
                  Object("PopupReward", {0, 0, 1080, 1920}, true, true, 200),
                  Object("PopupTip", {0, 0, 1080, 1920}, true, true, 200)}}};
  BotView view(state);
  // The shared reward dialog is listed by kind and by object: one entry.
  EXPECT_EQ(view.popups(), (std::vector<std::string>{"PopupTip", "PopupReward", "PopupCatch"}));
}

TEST(BotView, AButtonIsPressableWhenItOrWhatItHoldsShowsAndItTakesTouches) {
  json state = {{"objects",
                 {Object("PopupA", {0, 0, 1080, 1920}), Object("PopupA/Window/btnClose", {900, 100, 100, 100}),
                  // A clear button with its label on it.
                  Object("PopupB/btnGo", {100, 1000, 200, 80}, false),
                  Object("PopupB/btnGo/Label", {100, 1000, 200, 80}),
                  Object("PopupB/btnClose", {0, 0, 10, 10}, true, false),  // greyed out
                  Object("PopupB/btnHidden", {0, 0, 10, 10}, false)}}};
  BotView view(state);
  auto close = view.Button("btnClose", "PopupA");
  ASSERT_TRUE(close);
  EXPECT_FLOAT_EQ(close->x, 950);
  EXPECT_FLOAT_EQ(close->y, 150);
  // The one under the other popup is not its.
  EXPECT_FALSE(view.Button("btnClose", "PopupB"));
  auto go = view.Button("btnGo", "PopupB");
  ASSERT_TRUE(go);
  EXPECT_FLOAT_EQ(go->y, 1040);
  EXPECT_FALSE(view.Button("btnHidden", "PopupB"));
  EXPECT_EQ(view.Buttons("PopupB"), std::vector<std::string>{"PopupB/btnGo"});
}

// A slot creature, as the "creatures" key gives it.
json Creature(int level, int maxLevel, int stonesNeeded = 5, bool canEvolve = true) {
  return {{"where", "slot"}, {"index", 1},   {"id", 1},           {"level", level},
          {"maxLevel", maxLevel}, {"canEvolve", canEvolve}, {"stonesNeeded", stonesNeeded}, {"defeated", false}};
}

json Stones(std::vector<int> quantities) {
  json list = json::array();
  for (size_t i = 0; i < quantities.size(); ++i) list.push_back({{"stoneType", i}, {"quantity", quantities[i]}});
  return list;
}

TEST(BotMachine, WantsEggsAndCarrotsToGrowStonesToEvolveAndCoinsOtherwise) {
  using Tiers = BotMachine::Tiers;
  struct Case {
    const char* what;
    json creatures;
    std::vector<int> stones;
    Tiers wants;
  };
  const Case cases[] = {
      {"no creature yet", json::array(), {}, {{"MEgg"}, {"MCoin", "MGem"}, {"*"}}},
      {"one can grow", json::array({Creature(3, 5)}), {}, {{"MEgg", "MCarrot"}, {"MCoin", "MGem"}, {"*"}}},
      {"at its highest level, stones short", json::array({Creature(5, 5, 5)}), {2, 1, 1}, {{"MStone"}, {"MCoin", "MGem"}, {"*"}}},
      {"two kinds of stones are not enough", json::array({Creature(5, 5, 2)}), {4, 4}, {{"MStone"}, {"MCoin", "MGem"}, {"*"}}},
      {"stones enough: it evolves instead", json::array({Creature(5, 5, 5)}), {3, 1, 1}, {{"MCoin", "MGem"}, {"*"}}},
      {"nothing left to evolve into", json::array({Creature(40, 40, 0, false)}), {}, {{"MCoin", "MGem"}, {"*"}}},
  };
  for (const Case& c : cases) {
    json state = {{"creatures", c.creatures}, {"data", {{"stoneDatas", Stones(c.stones)}}}};
    EXPECT_EQ(BotMachine::Wants(BotView(state)), c.wants) << c.what;
  }
}

TEST(BotMachine, AimsAtTheWantedPrizeWithTheFewestOnTopNearestTheClaw) {
  json prizes = {{{"kind", "MCoin"}, {"x", 0.0}, {"y", -4.0}},     // under the carrot
                 {{"kind", "MCarrot"}, {"x", 0.2}, {"y", -3.0}},   // on top
                 {{"kind", "MEgg2"}, {"x", -3.0}, {"y", -4.0}},    // free
                 {{"kind", "MEgg3"}, {"x", 3.5}, {"y", -4.0}},     // free, farther
                 {{"kind", "MStone4"}, {"x", 4.95}, {"y", -4.0}}}; // beyond reach
  json state = {{"prizes", prizes}, {"claw", {{"x", -1.0}}}};
  BotView view(state);
  struct Case {
    BotMachine::Tiers wants;
    std::optional<float> x;
  };
  const Case cases[] = {
      {{{"MEgg"}}, -3.0f},
      {{{"MCoin"}}, 0.0f},
      {{{"MStone"}, {"MCoin", "MCarrot"}}, 0.2f},  // no stone in reach: the next tier
      {{{"MGem"}}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BotMachine::Target(view, c.wants), c.x);
}

TEST(BotRoutines, RoomForACreatureIsAnOpenEmptySlotOrWithAllOpenABagCell) {
  auto slot = [](bool open, int id) { return json{{"isUnlocked", open}, {"fuzzletId", id}}; };
  auto bag = [](int id) { return json{{"fuzzletData", {{"fuzzletId", id}}}}; };
  struct Case {
    json slots, cells;
    bool room;
  };
  const Case cases[] = {
      {{slot(false, 0), slot(true, 1), slot(true, 0)}, json::array(), true},
      {{slot(false, 0), slot(true, 1), slot(false, 0)}, {bag(0)}, false},  // a locked slot keeps the bag shut
      {{slot(true, 2), slot(true, 1), slot(true, 3)}, {bag(4), bag(0)}, true},
      {{slot(true, 2), slot(true, 1), slot(true, 3)}, {bag(4)}, false},
  };
  for (const Case& c : cases) {
    json state = {{"data", {{"fuzzletDatas", c.slots}, {"fuzzletBagData", {{"slotDatas", c.cells}}}}}};
    EXPECT_EQ(BotRoutines::HasRoom(BotView(state)), c.room) << c.slots.dump();
  }
}

// The bot over a bare engine whose state is a fixture: what it presses goes to the input.
class BotOnAFixture : public ::testing::Test {
 protected:
  BotOnAFixture() : engine(clock), host(engine, {}) {
    for (const char* key : {"scene", "popupDetails", "objects", "mode", "claw", "backKeys"})
      host.dump().Add(key, [this, key] { return state.value(key, json()); });
    engine.Service<Input>().SetListener([this](const InputEvent& e) {
      events.push_back({engine.time().frameCount(), e});
    });
  }
  struct Seen {
    long long frame;
    InputEvent event;
  };
  std::vector<Seen> Keys(Key k) const {
    std::vector<Seen> out;
    for (auto& s : events)
      if (s.event.kind == InputEvent::Kind::KeyDown && s.event.key == k) out.push_back(s);
    return out;
  }
  ManualTimeSource clock;
  Engine engine;
  AppHost host;
  json state = {{"scene", "PlayScreen"}, {"mode", "Normal"}};
  std::vector<Seen> events;
};

TEST_F(BotOnAFixture, AnUnknownPopupIsLoggedAndLeftWithTheBackKeyAfterAFewSeconds) {
  state["popupDetails"] = {{"open", {"PopupMystery"}}, {"PopupMystery", Popup("PopupMystery")}};
  state["objects"] = {Object("PopupMystery", {0, 0, 1080, 1920}), Object("PopupMystery/btnWhat", {10, 10, 50, 50})};
  test::LogCapture log;
  PlayerBot bot(host);
  bot.Run(5);
  auto backs = Keys(Key::Escape);
  ASSERT_EQ(backs.size(), 1u);
  EXPECT_GE(backs[0].frame, static_cast<long long>(PlayerBot::kUnknownSeconds * 60));
  EXPECT_EQ(log.Count(LogLevel::Info, "nothing known on screen: scene PlayScreen, popups [PopupMystery], "
                                      "buttons [PopupMystery/btnWhat]; presses the back key"),
            1);
  EXPECT_EQ(bot.counts().backPresses, 1);
}

TEST_F(BotOnAFixture, AKnownPopupIsAnsweredOnceItHasSettledAndNotWhileItHides) {
  state["popupDetails"] = {{"open", {"PopupTip"}}, {"PopupTip", Popup("PopupTip", true)}};
  state["objects"] = {Object("PopupTip", {0, 0, 1080, 1920}), Object("PopupTip/Window/btnOkay", {440, 1200, 200, 80})};
  PlayerBot hiding(host);
  hiding.Run(2);
  EXPECT_TRUE(events.empty());

  state["popupDetails"]["PopupTip"]["hiding"] = false;
  PlayerBot bot(host);
  bot.Run(2);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].event.kind, InputEvent::Kind::Down);
  EXPECT_FLOAT_EQ(events[0].event.pos.x, 540);
  EXPECT_FLOAT_EQ(events[0].event.pos.y, 1240);
  // Not before its opening animation could be over.
  EXPECT_GE(events[0].frame - 120, static_cast<long long>(PlayerBot::kPopupSettleSeconds * 60));
  EXPECT_TRUE(Keys(Key::Escape).empty());
}

TEST_F(BotOnAFixture, AnEmptyMachinesRefillIsBoughtFreeThenByVideoThenWithGoldToSpare) {
  // Buttons side by side: which one was tapped shows in the tap's x.
  struct Case {
    bool free, video;
    int gold, price;
    const char* priceColor;
    float tappedX;  // btnFree 100, btnVideo 300, btnGold 500, btnClose 700
  };
  const Case cases[] = {
      {true, true, 0, 100, "#FF5F00", 100},
      {false, true, 0, 100, "#FF5F00", 300},
      {false, false, 200, 100, "#FFFFFF", 500},
      {false, false, 199, 100, "#FFFFFF", 700},  // less than twice the price: the gold is kept
      {false, false, 90, 100, "#FF5F00", 700},
  };
  for (const Case& c : cases) {
    events.clear();
    state["popupDetails"] = {{"open", {"PopupResetMachine"}}, {"PopupResetMachine", Popup("PopupResetMachine")}};
    json price = Object("PopupResetMachine/Window/btnGold/txtGold", {480, 1000, 40, 40});
    price["text"] = std::to_string(c.price);
    price["color"] = c.priceColor;
    // A button the popup does not offer is switched off: not among the objects at all.
    state["objects"] = {Object("PopupResetMachine", {0, 0, 1080, 1920}),
                        Object("PopupResetMachine/Window", {40, 400, 1000, 1000}),
                        Object("PopupResetMachine/Window/btnGold", {460, 1000, 80, 80}), price,
                        Object("PopupResetMachine/Window/btnClose", {660, 1000, 80, 80})};
    if (c.free) state["objects"].push_back(Object("PopupResetMachine/Window/btnFree", {60, 1000, 80, 80}));
    if (c.video) state["objects"].push_back(Object("PopupResetMachine/Window/btnVideo", {260, 1000, 80, 80}));
    state["data"] = {{"gold", c.gold}};
    host.dump().Add("data", [this] { return state["data"]; });
    BotHands hands(host);
    BotContext bot(hands);
    BotView view(host.StateOf(BotView::Keys()));
    EXPECT_EQ(BotRoutines::ResetMachine(bot, view, *BotTable::Find("PopupResetMachine")), BotResult::Acted);
    ASSERT_FALSE(events.empty()) << c.gold;
    EXPECT_FLOAT_EQ(events[0].event.pos.x, c.tappedX) << "gold " << c.gold << ", free " << c.free;
  }
}

// Regression: the wait for a popup to settle was cut to whole frames by truncation, so a
// remainder a rounding error short of one frame became no frame at all and the bot looked
// at the same frame forever (a session that never ended).
TEST_F(BotOnAFixture, APopupSettlingAnyFrameAfterTheStartNeverStallsTheBot) {
  state["claw"] = {{"ready", false}};  // the machine is busy: only the popup is answered
  state["objects"] = {Object("PopupTip", {0, 0, 1080, 1920}), Object("PopupTip/Window/btnOkay", {440, 1200, 200, 80})};
  long long appearAt = 0, lookedFrame = -1;
  int looks = 0;
  bool stalled = false;
  engine.AddHook(FramePhase::FrameStart, [&] {
    // With a change the bot's quick looks notice, so it looks again at once.
    if (engine.time().frameCount() == appearAt) {
      state["popupDetails"] = {{"open", {"PopupTip"}}, {"PopupTip", Popup("PopupTip")}};
      state["backKeys"] = 1;
    }
  });
  // Many looks with no frame between them is the stall: it ends the run instead of hanging.
  host.dump().Add("guide", [&] {
    long long f = engine.time().frameCount();
    looks = f == lookedFrame ? looks + 1 : 0;
    lookedFrame = f;
    if (looks > 1000) {
      stalled = true;
      engine.RequestQuit();
    }
    return json::object();
  });
  for (long long delay = 1; delay <= 40 && !stalled; ++delay) {
    state["popupDetails"] = {{"open", json::array()}};
    state["backKeys"] = 0;
    events.clear();
    appearAt = engine.time().frameCount() + delay;
    PlayerBot bot(host);
    bot.Run(5);
    EXPECT_FALSE(stalled) << "the popup came " << delay << " frames in";
    EXPECT_FALSE(events.empty()) << "the popup that came " << delay << " frames in was never answered";
  }
}

}  // namespace
}  // namespace fz
