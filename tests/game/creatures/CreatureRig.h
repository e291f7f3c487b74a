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
#include "game/ui/PopupPorts.h"
#include "game/ui/PopupRig.h"
#include "support/TestCatalog.h"

namespace fz::test {

// The creature side of a play screen on any engine: three slots, the catch, replace,
// confirmation and purchase popups, and stand-ins for the HUD and the reward effects that
// note what they were asked (calls) and land their flights after fixed times. The player data
// must be set up first.
class CreatureScreen : public HudPort,
                       public RewardFlightPort,
                       public SlotPort,
                       public ClawStatePort,
                       public FeaturePopupPort,
                       public InteractionMaskPort {
 public:
  using Callback = RewardFlightPort::Callback;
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
    AttachPorts();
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

 // The stand-in screen, as the ports see it.
  void SetInteractable(bool on) override { calls.push_back(on ? "hud on" : "hud off"); }
  void RefreshTopBar(bool) override { calls.push_back("top bar"); }
  void RefreshButtons() override { calls.push_back("buttons"); }
  void RefreshAnimOfResetMachine() override { calls.push_back("reset anim"); }
  void RefreshBagStoneIndicator() override { calls.push_back("stone badge"); }
  bool isCreatureBagOpen() override { return bagOpen; }
  bool isClawBusy() override { return clawBusy; }
  // The play screen's slot rule: a slot shows its record when it is open and holds one.
  void RefreshFuzzlet() override {
    calls.push_back("refresh slots");
    for (int i = 0; i < 3; ++i) {
      auto& record = data->fuzzletDatas[static_cast<size_t>(i)];
      bool shown = record->isUnlocked && record->hasFuzzlet();
      slots[i]->gameObject().SetActive(shown);
      if (shown) slots[i]->SetData(record);
    }
  }
  void RefreshFuzzletAtIndex(int i) override {
    calls.push_back("refresh slot " + std::to_string(i));
    if (slots[i]->gameObject().activeInHierarchy()) slots[i]->HideThenRefresh();
    else RefreshFuzzlet();
  }
  FuzzletInGameController* GetFuzzletAtIndex(int i) const override { return slots[i == 0 || i == 1 ? i : 2]; }
  void ShowTextEffect(std::string a, std::string b, Vec3) override { calls.push_back("text " + a + " " + b); }
  void ShowEffectItemFlying(int q, ItemType t, Vec3, Callback done) override {
    calls.push_back(std::string(t == ItemType::Gold ? "gold " : "item ") + std::to_string(q));
    Later(kItemFlight, std::move(done));
  }
  void ShowEffectGemFlying(int q, Vec3, Callback done) override {
    calls.push_back("gem " + std::to_string(q));
    Later(kItemFlight, std::move(done));
  }
  void ShowEffectStoneFlying(int q, std::string icon, Vec3, Callback done) override {
    calls.push_back("stone " + std::to_string(q) + " " + icon);
    Later(kItemFlight, std::move(done));
  }
  // As the play screen's carrot: on landing the slot shows its gain unless it was full.
  void ShowEffectCarrotFlying(Vec3, int index, Callback done, bool isMax) override {
    calls.push_back("carrot " + std::to_string(index) + (isMax ? " full" : ""));
    Later(kCarrotFlight, [this, index, isMax, done] {
      if (!isMax) Slot(index).PlayEffectIncreaseLevel();
      if (done) done();
    });
  }
  void ShowEffectFuzzletFlyToClawBag(const FuzzletInfo* f, Vec3, Callback done) override {
    calls.push_back("to bag " + f->fuzzletNane);
    Later(kBagFlight, std::move(done));
  }
  void ShowBlockInteractionMask() override { calls.push_back("mask on"); }
  void HideBlockInteractionMask() override { calls.push_back("mask off"); }
  void openShopGem() override { calls.push_back("diamond shop"); }
  void openFuzzletInfo(const Record& r, Callback) override { calls.push_back("info " + std::to_string(r->fuzzletId)); }
  void openEvolve(const Record& r, Callback) override { calls.push_back("evolve " + std::to_string(r->fuzzletId)); }
  // Notes the heal dialog and keeps its answers for the test to give.
  void showCountdownAndVideo(const std::string& message, long long, Callback watched, Callback cancel) override {
    calls.push_back("heal dialog " + message);
    healWatched = std::move(watched);
    healCancelled = std::move(cancel);
  }
  Callback healWatched, healCancelled;
  // Notes the gallery and closes it at once.
  void openGallery(int id, Callback onClosed) override {
    calls.push_back("gallery " + std::to_string(id));
    if (onClosed) onClosed();
  }
  void openBagDetail(const Record& r, Callback) override {
    calls.push_back("bag detail " + std::to_string(r->fuzzletId));
  }

  // Puts the stand-in on the ports (again, after a screen that attached itself later).
  void AttachPorts() {
    CreaturePorts& p = engine_->Service<CreaturePorts>();
    p.hud.Attach(*this);
    p.flights.Attach(*this);
    p.slots.Attach(*this);
    p.claw.Attach(*this);
    p.popups.Attach(*this);
    engine_->Service<PopupPorts>().mask.Attach(*this);
  }
  // Takes the stand-in off the ports; call while the engine still lives.
  void DetachPorts() {
    if (!engine_) return;
    CreaturePorts& p = engine_->Service<CreaturePorts>();
    p.hud.Detach(*this);
    p.flights.Detach(*this);
    p.slots.Detach(*this);
    p.claw.Detach(*this);
    p.popups.Detach(*this);
    engine_->Service<PopupPorts>().mask.Detach(*this);
    engine_ = nullptr;
  }

 private:
  void Later(float seconds, Callback done) {
    if (done) engine_->Service<TweenManager>().DelayedCall(seconds, std::move(done));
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

  // Off the ports first; then the objects go while the catalog and Random they read live.
  ~CreatureRig() {
    DetachPorts();
    engine.Shutdown();
  }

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
