// The machine behind a pause and a quit: what is on screen is what the save file holds and
// what the next start shows, and a paused machine does not move or sound.
#include <gtest/gtest.h>

#include <vector>

#include "MachineRig.h"
#include "game/data/SaveFile.h"
#include "game/data/SoundCollection.h"
#include "support/TempDir.h"

namespace fz::test {
namespace {

struct Pose {
  ModelType kind;
  Vec3 position;
  float turn;
};

std::vector<Pose> OnScreen(MachineRig& rig) {
  std::vector<Pose> out;
  for (auto& m : rig.logic().activeModelList)
    out.push_back({m->modelType, m->transform().position(), m->transform().eulerAngles().z});
  return out;
}

// The prizes of the save file on disk, not of the player data in memory.
std::vector<Pose> InTheSaveFile() {
  std::string path = DataManager::GetApplicationPersistentPath() + DataManager::SAVE_FILE;
  std::string error;
  auto saved = SaveFile::Read(path, DataManager::PassPhrase(), &error);
  EXPECT_NE(saved, nullptr) << error;
  std::vector<Pose> out;
  if (saved)
    for (const PersistentModelData& p : saved->gamePlayItems) out.push_back({p.modelType, p.position, p.rotation.z});
  return out;
}

void ExpectSame(const std::vector<Pose>& want, const std::vector<Pose>& got, float tolerance) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_NEAR(got[i].position.x, want[i].position.x, tolerance);
    EXPECT_NEAR(got[i].position.y, want[i].position.y, tolerance);
    EXPECT_NEAR(got[i].turn, want[i].turn, tolerance * 10);
  }
}

// Two coins on the floor, saved where they lie; then the left one pushed right with taps
// until it has moved well away from its saved place.
void PushACoin(MachineRig& rig) {
  for (float x : {-2.0f, 2.5f})
    rig.logic().activeModelList.emplace_back(rig.logic().GetModelFromFactory(ModelType::MCoin, {x, -6.4f, 0}, {}));
  rig.Seconds(1.5);
  rig.logic().SaveOldData();
  DataManager::Save();
  ClampedModel* coin = rig.logic().activeModelList[0].get();
  const float start = coin->transform().position().x;
  for (int i = 0; i < 12 && coin->transform().position().x < start + 1.0f; ++i) {
    Vec3 at = coin->transform().position();
    rig.Press({at.x - 0.2f, at.y});
    rig.Release({at.x - 0.2f, at.y});
    rig.Seconds(0.4);
  }
  ASSERT_GT(coin->transform().position().x, start + 1.0f) << "the taps did not move the coin";
  rig.Seconds(1);
}

TEST(MachineSave, GoingToTheBackgroundWritesTheMachineAsItIsOnScreen) {
  MachineRig rig(RigOptions().Player());
  PushACoin(rig);
  std::vector<Pose> screen = OnScreen(rig);
  rig.engine().ApplicationPause(true);
  ExpectSame(screen, InTheSaveFile(), 1e-4f);
}

TEST(MachineSave, QuittingWritesTheMachineAndTheNextStartShowsIt) {
  TempDir home;
  std::vector<Pose> screen;
  {
    MachineRig rig(RigOptions().DataDir(home.path()));
    PushACoin(rig);
    screen = OnScreen(rig);
    rig.engine().Shutdown();  // closing the window
    ExpectSame(screen, InTheSaveFile(), 1e-4f);
  }
  MachineRig again(RigOptions().DataDir(home.path()));  // the next run reads the file
  ExpectSame(screen, OnScreen(again), 0.05f);
}

TEST(MachineSave, APauseBeforeThePlayScreenStartedKeepsTheSavedMachine) {
  TempDir home;
  {
    MachineRig rig(RigOptions().DataDir(home.path()));
    PushACoin(rig);
  }
  std::vector<Pose> saved;
  {
    MachineRig rig(RigOptions().DataDir(home.path()).BeforeStart([](PSGameManager& gm) {
      // Paused while the scene is still being built: the list is not the machine yet.
      gm.engine().ApplicationPause(true);
      gm.engine().ApplicationPause(false);
    }));
    saved = InTheSaveFile();
  }
  EXPECT_EQ(saved.size(), 2u);
}

// The claw once went on moving behind another window and closed with its sound.
TEST(MachinePause, APausedClawStaysWhereItIsForAMinuteAndGoesOnAfterwards) {
  MachineRig rig(RigOptions().Player());
  SoundCollection sounds;
  const float x = rig.claw().transform().position().x;
  rig.logic().activeModelList.emplace_back(rig.logic().GetModelFromFactory(ModelType::MCoin, {x, -6.4f, 0}, {}));
  rig.Seconds(1.5);
  rig.PressGrab();
  rig.Seconds(0.5);
  UpdatedClawController& claw = rig.claw();
  const Vec3 body = claw.tfBody->transform().position();
  ASSERT_LT(body.y, rig.logic().deadLineY() - 0.2f) << "the claw should be on its way down";
  rig.engine().ApplicationPause(true);
  rig.audio().Clear();
  rig.Seconds(60);
  EXPECT_EQ(claw.tfBody->transform().position(), body);
  EXPECT_TRUE(rig.audio().played().empty()) << rig.audio().played().front();
  EXPECT_TRUE(rig.audio().paused());
  EXPECT_EQ(rig.logic().grabsFinished(), 0);
  rig.engine().ApplicationPause(false);
  EXPECT_FALSE(rig.audio().paused());
  rig.Frames(2);
  EXPECT_LT(claw.tfBody->transform().position().y, body.y) << "the descent goes on";
  ASSERT_TRUE(rig.FramesUntil([&] { return rig.logic().grabsFinished() == 1 && rig.logic().canMoveClaw; }, 30));
  EXPECT_GE(rig.audio().CountPlayed(sounds.clawClose), 1);
}

}  // namespace
}  // namespace fz::test
