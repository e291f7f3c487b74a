#pragma once
// The play screen with its tutorial at a chosen stage, the fake machine standing in for the
// claw machine (its fills only note the call and fill an empty machine), and helpers that play
// it as a player would: wait for the focus guide and tap where it points, press the back key,
// read the save file as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/creatures/PopupCatchController.h"
#include "game/data/GameCatalog.h"
#include "game/data/SaveFile.h"
#include "game/machine/PlayScreenRig.h"
#include "game/tutorial/ForceClickController.h"
#include "game/tutorial/GamePlayTutorialController.h"

namespace fz::test {

class TutorialRig : public PlayScreenRig {
 public:
  explicit TutorialRig(TutorialStage stage, int prizes = 0) {
    data().tutorialStage = stage;
    machine->prizes = prizes;
  }

  GamePlayTutorialController* tutorial() { return GamePlayTutorialController::Instance(); }
  ForceClickController* guide() { return engine.FindObjectOfType<ForceClickController>(true); }
  PopupCatchController* catchPopup() { return engine.FindObjectOfType<PopupCatchController>(true); }

  // Frames until done() holds; false when it did not within the time.
  bool Until(const std::function<bool()>& done, double seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  bool GuideReady() {
    ForceClickController* g = guide();
    return g && g->isShown() && !g->isAppearing;
  }
  // What the guide points at now ("" when it is not shown).
  std::string GuideTarget() {
    ForceClickController* g = guide();
    GameObject* t = g && g->isShown() ? g->target() : nullptr;
    return t ? t->path() : "";
  }
  // Waits for the guide to take taps; what it points at, or "" when it never did.
  std::string WaitGuide(double seconds = 5) {
    return Until([this] { return GuideReady(); }, seconds) ? GuideTarget() : "";
  }
  // Waits for the guide to take taps and taps its hot spot; the target it pointed at, or "".
  std::string TapGuide(double seconds = 5) {
    std::string pointed = WaitGuide(seconds);
    if (pointed.empty()) return "";
    Vec2 c = guide()->hotSpotOnScreen().Center();
    engine.Service<Input>().InjectPointerDown(c);
    Frames(1);
    engine.Service<Input>().InjectPointerUp(c);
    Frames(1);
    return pointed;
  }
  void BackKey() {
    engine.Service<Input>().InjectKey(Key::Escape, true);
    Frames(1);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(15);
  }
  std::string Text() {
    GamePlayTutorialController* t = tutorial();
    return t && t->tutorialTextPanel->activeInHierarchy() ? t->tutorialText->text() : "";
  }
  int Calls(const std::string& call) {
    return static_cast<int>(std::count(machine->calls.begin(), machine->calls.end(), call));
  }
  // The save file as it stands, read back as the game would.
  nlohmann::json Saved() {
    std::string text = SaveFile::Scramble(dir.Read("PlayerInfo.dat"), DataManager::PassPhrase());
    return nlohmann::json::parse(text, nullptr, false);
  }
  const FuzzletInfo& Starter() { return catalog->fuzzletInfos.fuzzletInfos.front(); }
  // The middle slot holds a creature of this id at this level.
  void Holds(int id, int level) {
    auto& slot = *data().fuzzletDatas[1];
    slot.fuzzletId = id;
    slot.SetLevel(level);
  }
};

}  // namespace fz::test
