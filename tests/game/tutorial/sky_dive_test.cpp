// The sky dive: the equipped character's look, the fall after the load with the camera
// following, the landing, and the start button that leads to the play screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/tutorial/CharacterSkyDiveController.h"
#include "game/tutorial/CharacterSkyDiveScreenController.h"
#include "game/tutorial/OnboardingRig.h"

namespace fz {
namespace {

// Runs the scene in two phases: while the loader's cover is up the character must hang still, and
// once it is gone the character falls, lands and the screen offers its start button. StartLoading
// stops in the first phase; rig.Open runs on into the second, and Landed continues from there
// until the button can be used. The character and the screen are looked up at each call, because a
// scene load builds new ones.
class SkyDive : public ::testing::Test {
 protected:
  CharacterSkyDiveController* character() { return rig.engine.FindObjectOfType<CharacterSkyDiveController>(); }
  CharacterSkyDiveScreenController* screen() { return rig.engine.FindObjectOfType<CharacterSkyDiveScreenController>(); }
  float CameraY() { return Camera::main(rig.engine)->transform().position().y; }
  float CharacterY() { return character()->transform().position().y; }
  // Starts the scene's load; returns once the scene is built but the loader still covers it.
  void StartLoading() {
    SceneLoader::LoadLevel(rig.engine, Constants::kCharacterSkyDive);
    // rig.Open would return too late, after the cover has gone, so the built character is the sign
    // to stop at.
    ASSERT_TRUE(rig.Until([&] { return character() != nullptr; }));
    ASSERT_TRUE(SceneLoader::isLoading());
  }
  // The wait gives up after 900 frames, 15 seconds at the rig's 60 frames a second, which leaves
  // room for a whole fall.
  void Landed() { ASSERT_TRUE(rig.Until([&] { return screen()->waitingForGo(); })); }

  test::OnboardingRig rig;
};

TEST_F(SkyDive, TheFallingCharacterWearsTheLookOfTheEquippedCharacter) {
  struct Case {
    int equipped;
    const char* look;   // the one shown of each pair
    const char* other;
  };
  // An id that is neither 1 nor 2 is covered too: 37 has to show look 2.
  for (const Case& c : {Case{1, "1", "2"}, Case{2, "2", "1"}, Case{37, "2", "1"}}) {
    SCOPED_TRACE(c.equipped);
    rig.data().characterData->equipedCharacter = c.equipped;
    rig.Open(Constants::kCharacterSkyDive);
    EXPECT_TRUE(rig.Active(std::string("headSkyDive") + c.look));
    EXPECT_FALSE(rig.Active(std::string("headSkyDive") + c.other));
    EXPECT_FALSE(rig.Active("Happy")) << "the happy looks wait for the landing";
    // Height 1 is already below the landing height, so the long fall is skipped.
    character()->transform().SetPosition({0, 1, 0});
    Landed();
    EXPECT_TRUE(rig.Active(std::string("headHappy") + c.look));
    EXPECT_FALSE(rig.Active(std::string("headHappy") + c.other));
    EXPECT_FALSE(rig.Active("SkyDive"));
  }
}

TEST_F(SkyDive, TheCharacterFallsOnceTheLoaderIsDoneWithTheCameraFollowingAndLands) {
  StartLoading();
  const float start = CharacterY();
  const float gap = start - CameraY();
  EXPECT_FLOAT_EQ(gap, OnboardingScenes::kCameraBelowCharacter);
  // Until tests before each frame, so no further frame runs once the cover is gone, and the height
  // must still be the starting one.
  ASSERT_TRUE(rig.Until([&] { return !SceneLoader::isLoading(); }));
  EXPECT_FLOAT_EQ(CharacterY(), start) << "nothing falls under the cover";
  EXPECT_FALSE(screen()->btnGo->gameObject().activeInHierarchy());

  rig.Seconds(1);
  EXPECT_LT(CharacterY(), start - 10);
  EXPECT_NEAR(CharacterY() - CameraY(), gap, 0.3f) << "the camera keeps its distance";
  EXPECT_EQ(rig.Played("skyDive"), 1);
  EXPECT_FALSE(character()->landed());

  ASSERT_TRUE(rig.Until([&] { return character()->landed(); }));
  EXPECT_LT(CharacterY(), character()->landBelowY);
  EXPECT_EQ(rig.Played("popupOpen"), 1);
  int stops = 0;
  for (const auto& e : rig.audio->entries())
    if (e.kind == RecordingAudio::Entry::Kind::Stop && e.clip == "skyDive") ++stops;
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(rig.Played("congrats"), 0) << "the fanfare waits for the end of the landing";
  // The landing brings the character to its resting height while the camera is held at its lowest
  // point, so the starting gap no longer applies.
  rig.Seconds(1);
  EXPECT_NEAR(CharacterY(), character()->landingY, 1e-4f);
  EXPECT_FLOAT_EQ(CameraY(), OnboardingScenes::kCameraMinY) << "the camera stops above the island";
  // landed() turns true at touchdown, waitingForGo() at the end of the landing, when the fanfare
  // and the button come.
  Landed();
  EXPECT_EQ(rig.Played("congrats"), 1);
  EXPECT_TRUE(screen()->btnGo->gameObject().activeInHierarchy());
  EXPECT_TRUE(screen()->imgPointer->activeInHierarchy());
}

TEST_F(SkyDive, ACharacterAlreadyBelowTheLandingHeightLandsAsSoonAsTheLoaderIsDone) {
  StartLoading();
  character()->transform().SetPosition({0, 1.5f, 0});
  // Stepped by hand instead of with Until, so that the check runs on every covered frame.
  while (SceneLoader::isLoading()) {
    ASSERT_FALSE(character()->landed()) << "not while the loader covers the scene";
    rig.Frames();
  }
  rig.Frames(2);
  EXPECT_TRUE(character()->landed());
}

// The landing clip's end could call back twice; the screen must go on once.
TEST_F(SkyDive, TheLandingCallbackRunsOnce) {
  rig.Open(Constants::kCharacterSkyDive);
  int finished = 0;
  character()->onFinished = [&] { ++finished; };
  // Called directly, with no fall; the fanfare count below shows that the second call is ignored
  // as a whole, not just its callback.
  character()->OnLandingFinished();
  character()->OnLandingFinished();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(rig.Played("congrats"), 1);
}

TEST_F(SkyDive, GoWaitsForTheLandingThenPressesAndStartsThePlayScreenAtTheFirstEgg) {
  rig.data().tutorialStage = TutorialStage::FlyToRabbitIsland;
  rig.Open(Constants::kCharacterSkyDive);
  // Enter presses the button later on, so before the landing it must leave the stage alone.
  rig.Key(Key::Enter);
  EXPECT_FALSE(screen()->waitingForGo());
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::FlyToRabbitIsland);
  Landed();

  rig.Tap("btnGo");
  rig.Frames(2);
  Animator* press = screen()->btnGo->gameObject().GetComponent<Animator>();
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->currentStateName(), "Pressed");
  // The stage moves on with the press, while the load is still running, so it is already set when
  // the play screen starts.
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::Grab1stEgg);
  EXPECT_TRUE(SceneLoader::isLoading());
  ASSERT_TRUE(rig.Until([&] { return rig.engine.scenes().activeSceneName() == Constants::kGamePlayScene; }));
}

TEST_F(SkyDive, EnterPressesGoOnceTheCharacterHasLanded) {
  rig.Open(Constants::kCharacterSkyDive);
  character()->transform().SetPosition({0, 1, 0});
  Landed();
  rig.Key(Key::Enter);
  rig.Frames(2);
  EXPECT_EQ(rig.data().tutorialStage, TutorialStage::Grab1stEgg);
  EXPECT_TRUE(SceneLoader::isLoading());
}

}  // namespace
}  // namespace fz
