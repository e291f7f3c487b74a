#pragma once
// The creature side of a play screen (CreatureScreen), and a rig that stands it on a plain
// engine without the machine (CreatureRig): the test player on its own manual clock with the
// real catalog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Layouts.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupCatchController.h"
#include "game/creatures/PopupRemoveConfirmController.h"
#include "game/creatures/PopupRemoveController.h"
#include "game/creatures/PopupUnlockFuzzletSlotController.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/PopupRig.h"
#include "support/TestCatalog.h"

namespace fz::test {

// The creature side of a play screen on any engine: three slots, the catch, replace,
// confirmation and purchase popups, and stand-ins for the HUD and the reward effects that
// note what they were asked (calls) and land their flights after fixed times. The player data
// must be set up first.
class CreatureScreen {
 public:
  // Seconds a stand-in flight takes to land.
  static constexpr float kItemFlight = 1.0f;
  static constexpr float kCarrotFlight = 2.1f;
  static constexpr float kBagFlight = 2.0f;

  void BuildCreatures(Engine& e, Transform* parent = nullptr) {
    engine_ = &e;
    data = &DataManager::Instance();
    Layouts& layouts = e.Service<Layouts>();
    layouts.SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    std::string error;
    for (int i = 0; i < 3; ++i) {
      slots[i] = layouts.BuildWith<FuzzletInGameController>(FuzzletInGameController::kLayout, parent, &error);
      EXPECT_TRUE(slots[i]) << error;
      slots[i]->gameObject().SetName("fuzzlet" + std::to_string(i + 1));
      slots[i]->transform().SetPosition({-2.9f + 2.9f * static_cast<float>(i), -6.1f, 0});
      slots[i]->gameObject().SetActive(false);
    }
    catchPopup = layouts.BuildWith<PopupCatchController>("popup_catch", parent, &error);
    EXPECT_TRUE(catchPopup) << error;
    removePopup = layouts.BuildWith<PopupRemoveController>("popup_remove", parent, &error);
    EXPECT_TRUE(removePopup) << error;
    confirmPopup = layouts.BuildWith<PopupRemoveConfirmController>("popup_remove_confirm", parent, &error);
    EXPECT_TRUE(confirmPopup) << error;
    unlockPopup = layouts.BuildWith<PopupUnlockFuzzletSlotController>("popup_unlock_fuzzlet_slot", parent, &error);
    EXPECT_TRUE(unlockPopup) << error;
    WirePorts();
  }

  // Creature id in slot index (unlocked), at a level.
  FuzzletData& Put(int index, int id, int level = 1) {
    FuzzletData& f = *data->fuzzletDatas[static_cast<size_t>(index)];
    Random& random = DataManager::Context().Rng();
    f.Reset();
    f.isUnlocked = true;
    f.fuzzletId = id;
    f.RandomAttackAndHp(random);
    f.SetLevel(level, random);
    return f;
  }
  void FillBagExcept(int emptyCell) {
    auto& cells = data->fuzzletBagData->slotDatas;
    for (size_t i = 0; i < cells.size(); ++i) {
      FuzzletData& f = *cells[i]->fuzzletData;
      f.Reset();
      if (static_cast<int>(i) != emptyCell) {
        f.fuzzletId = 9;
        f.RandomAttackAndHp(DataManager::Context().Rng());
      }
    }
  }
  const FuzzletInfo& Info(int id) { return *DataManager::Context().Catalog().fuzzletInfos.Find(id); }
  FuzzletInGameController& Slot(int index) { return *slots[index]; }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  // Position of the first call that starts with prefix, or -1.
  int IndexOf(const std::string& prefix) const {
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }

  DataManager* data = nullptr;
  FuzzletInGameController* slots[3] = {};
  PopupCatchController* catchPopup = nullptr;
  PopupRemoveController* removePopup = nullptr;
  PopupRemoveConfirmController* confirmPopup = nullptr;
  PopupUnlockFuzzletSlotController* unlockPopup = nullptr;
  std::vector<std::string> calls;  // what the HUD and the effects were asked, in order
  bool bagOpen = false;
  bool clawBusy = false;

 private:
  void Later(float seconds, CreaturePorts::Done done) {
    if (done) engine_->Service<TweenManager>().DelayedCall(seconds, std::move(done));
  }
  void WirePorts() {
    CreaturePorts& p = engine_->Service<CreaturePorts>();
    p.setHudInteractable = [this](bool on) { calls.push_back(on ? "hud on" : "hud off"); };
    p.refreshTopBar = [this](bool) { calls.push_back("top bar"); };
    p.refreshButtons = [this] { calls.push_back("buttons"); };
    p.refreshAnimOfResetMachine = [this] { calls.push_back("reset anim"); };
    p.refreshBagStoneIndicator = [this] { calls.push_back("stone badge"); };
    p.isCreatureBagOpen = [this] { return bagOpen; };
    p.isClawBusy = [this] { return clawBusy; };
    // The play screen's slot rule: a slot shows its record when it is open and holds one.
    p.refreshFuzzlet = [this] {
      calls.push_back("refresh slots");
      for (int i = 0; i < 3; ++i) {
        auto& record = data->fuzzletDatas[static_cast<size_t>(i)];
        bool shown = record->isUnlocked && record->hasFuzzlet();
        slots[i]->gameObject().SetActive(shown);
        if (shown) slots[i]->SetData(record);
      }
    };
    p.refreshFuzzletAtIndex = [this, &p](int i) {
      calls.push_back("refresh slot " + std::to_string(i));
      if (slots[i]->gameObject().activeInHierarchy()) slots[i]->HideThenRefresh();
      else p.refreshFuzzlet();
    };
    p.getFuzzletAtIndex = [this](int i) { return slots[i == 0 || i == 1 ? i : 2]; };
    p.showTextEffect = [this](const std::string& a, const std::string& b, Vec3) { calls.push_back("text " + a + " " + b); };
    p.showEffectItemFlying = [this](int q, ItemType t, Vec3, CreaturePorts::Done done) {
      calls.push_back(std::string(t == ItemType::Gold ? "gold " : "item ") + std::to_string(q));
      Later(kItemFlight, std::move(done));
    };
    p.showEffectGemFlying = [this](int q, Vec3, CreaturePorts::Done done) {
      calls.push_back("gem " + std::to_string(q));
      Later(kItemFlight, std::move(done));
    };
    p.showEffectStoneFlying = [this](int q, const std::string& icon, Vec3, CreaturePorts::Done done) {
      calls.push_back("stone " + std::to_string(q) + " " + icon);
      Later(kItemFlight, std::move(done));
    };
    // As the play screen's carrot: on landing the slot shows its gain unless it was full.
    p.showEffectCarrotFlying = [this](Vec3, int index, CreaturePorts::Done done, bool isMax) {
      calls.push_back("carrot " + std::to_string(index) + (isMax ? " full" : ""));
      Later(kCarrotFlight, [this, index, isMax, done] {
        if (!isMax) Slot(index).PlayEffectIncreaseLevel();
        if (done) done();
      });
    };
    p.showEffectFuzzletFlyToClawBag = [this](const FuzzletInfo& f, Vec3, CreaturePorts::Done done) {
      calls.push_back("to bag " + f.fuzzletNane);
      Later(kBagFlight, std::move(done));
    };
    p.showBlockInteractionMask = [this] { calls.push_back("mask on"); };
    p.hideBlockInteractionMask = [this] { calls.push_back("mask off"); };
    p.openShopGem = [this] { calls.push_back("diamond shop"); };
    p.openFuzzletInfo = [this](const CreaturePorts::Record& r, CreaturePorts::Done) {
      calls.push_back("info " + std::to_string(r->fuzzletId));
    };
    p.openEvolve = [this](const CreaturePorts::Record& r, CreaturePorts::Done) {
      calls.push_back("evolve " + std::to_string(r->fuzzletId));
    };
    p.openBagDetail = [this](const CreaturePorts::Record& r, CreaturePorts::Done) {
      calls.push_back("bag detail " + std::to_string(r->fuzzletId));
    };
  }
  Engine* engine_ = nullptr;
};

class CreatureRig : public PopupRig, public CreatureScreen {
 public:
  CreatureRig() {
    DataManagerSetup s = player.Setup(&random, &catalog);
    s.deviceClock = &now;  // one clock for both
    DataManager::SetUp(s);
    BuildCreatures(engine);
    Frames(1);
    audio->Clear();
  }

  // The objects go while the catalog and Random they read still live.
  ~CreatureRig() { engine.Shutdown(); }

  // A catch popup showing a hatched creature, with onFinished noting "finished".
  void Hatch(int id) {
    catchPopup->Show(Info(id), PopupCatchController::State::NewlyCatched, false);
    catchPopup->onFinished = [this] { calls.push_back("finished"); };
    Seconds(0.5);
  }

  ManualClock& now = player.now;
  Random random{20260314};
  GameCatalog catalog = RealCatalog();
};

}  // namespace fz::test
