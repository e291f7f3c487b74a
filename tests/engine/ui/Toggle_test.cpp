// Toggles alone and in groups: a group without switch-off keeps exactly one on.
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Sets up three tabs in one toggle group and checks which are on after taps and direct calls. A
// tap goes through the scene's input to a toggle, the group settles the others, and listeners
// write each change into a shared string as the tab's index with + or -. The group picks its first
// tab only once frames have run, so the constructor runs them before any test looks.
class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() {
    canvas_ = scene_.MakeCanvas("Canvas");
    GameObject* g = scene_.MakeWidget("group", canvas_, {0, 0}, {900, 100});
    group_ = g->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject* t = scene_.MakeWidget("tab" + std::to_string(i), g, {-300.0f + 300 * i, 0}, {280, 100});
      t->AddComponent<Image>("");
      tabs_[i] = t->AddComponent<Toggle>();
      tabs_[i]->SetGroup(group_);
      tabs_[i]->onValueChanged.AddListener([this, i](bool on) { changes_ += std::to_string(i) + (on ? "+" : "-"); });
    }
    scene_.Frames();  // the group starts: one on
  }
  // One digit per tab in index order, so "001" means only the last is on.
  std::string States() const {
    std::string s;
    for (Toggle* t : tabs_) s += t->isOn() ? '1' : '0';
    return s;
  }
  void TapTab(int i) { scene_.Tap(scene_.CenterOf(&tabs_[i]->gameObject())); }
  test::UiTestScene scene_;
  GameObject* canvas_;
  ToggleGroup* group_;
  Toggle* tabs_[3];
  std::string changes_;
};

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
  EXPECT_EQ(States(), "100");
  struct Step {
    int tap;
    const char* states;
  } steps[] = {{2, "001"}, {2, "001"}, {1, "010"}, {0, "100"}};
  for (auto& s : steps) {
    TapTab(s.tap);
    EXPECT_EQ(States(), s.states) << "after tapping " << s.tap;
  }
  // The rule holds for calls from code as well as for taps.
  tabs_[0]->SetIsOn(false);  // the only one on cannot go off
  EXPECT_EQ(States(), "100");
}

TEST_F(ToggleTest, ChangesAreReportedOncePerToggle) {
  // Drops whatever the group's start reported.
  changes_.clear();
  TapTab(1);
  // The tab going off reports before the one coming on.
  EXPECT_EQ(changes_, "0-1+");
  changes_.clear();
  TapTab(1);
  EXPECT_EQ(changes_, "");
  // The silence covers the whole group: tab 1 goes off as a result and is not reported either.
  tabs_[2]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(changes_, "");
}

TEST_F(ToggleTest, WithSwitchOffAllMayBeOffAndAToggleAloneFlips) {
  group_->SetAllowSwitchOff(true);
  TapTab(0);
  EXPECT_EQ(States(), "000");
  TapTab(0);
  EXPECT_EQ(States(), "100");

  // This toggle has no group, so nothing stops it from flipping.
  GameObject* box = scene_.MakeWidget("sound", canvas_, {0, 500}, {100, 100});
  box->AddComponent<Image>("");
  GameObject* check = scene_.MakeWidget("check", box, {0, 0}, {80, 80});
  auto* sound = box->AddComponent<Toggle>();
  sound->SetGraphic(check);
  // Attaching the graphic applies the current state at once, without waiting for a change.
  EXPECT_FALSE(check->activeSelf());
  scene_.Tap(scene_.CenterOf(box));
  EXPECT_TRUE(sound->isOn());
  EXPECT_TRUE(check->activeSelf());
}

TEST_F(ToggleTest, AGroupStartingWithNoneOrSeveralOnKeepsTheFirst) {
  // Leaving the group first lets two tabs be on together; inside it, switching on tab 2 would
  // switch off tab 1.
  for (Toggle* t : tabs_) t->SetGroup(nullptr);
  tabs_[1]->SetIsOnWithoutNotify(true);
  tabs_[2]->SetIsOnWithoutNotify(true);
  // Tab 0 has been on since the start and would otherwise be the first one kept.
  tabs_[0]->SetIsOnWithoutNotify(false);
  for (Toggle* t : tabs_) group_->RegisterToggle(t);
  group_->EnsureValidState();
  EXPECT_EQ(States(), "010");
  for (Toggle* t : tabs_) t->SetIsOnWithoutNotify(false);
  group_->EnsureValidState();
  EXPECT_EQ(States(), "100");
}

}  // namespace
}  // namespace fz
