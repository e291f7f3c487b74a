// The real device backend, on SDL's dummy audio driver (the test environment sets it).
#include "engine/audio/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SoundFixture.h"
#include "engine/audio/SoundManager.h"

namespace fz {
namespace {

using SdlMixer = SoundFixture;

TEST_F(SdlMixer, OpensLoadsAndReportsMusicPlayingUntilStopped) {
  WriteStandardSet();
  SoundManager sound(engine, std::make_unique<SdlMixerAudio>());
  // A machine whose SDL cannot open a device ends up on the silent backend, where passing would
  // say nothing about the real one.
  if (sound.fellBackToSilence()) GTEST_SKIP() << "no SDL audio driver here";
  EXPECT_EQ(sound.LoadIndex(dir.string()), 4);
  sound.SetCategoryVolume("Music", 0.4f);
  sound.PlayMusic("tune");
  EXPECT_TRUE(sound.IsPlaying("tune"));
  sound.PlayMusic("fight");
  EXPECT_FALSE(sound.IsPlaying("tune"));
  EXPECT_TRUE(sound.IsPlaying("fight"));
  sound.StopMusic();
  EXPECT_FALSE(sound.IsPlaying("fight"));
  sound.Play("pop");
  sound.Stop("pop");
  EXPECT_FALSE(sound.IsPlaying("pop"));
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SdlMixer, ADriverThatCannotOpenFallsBackToSilenceWithOneWarning) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may invalidate the pointer getenv returned.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    WriteStandardSet();
    SoundManager sound(engine, std::make_unique<SdlMixerAudio>());
    EXPECT_TRUE(sound.fellBackToSilence());
    EXPECT_EQ(sound.LoadIndex(dir.string()), 4);
    sound.PlayMusic("tune");
    sound.Play("pop");
    // Music still counts as playing without a device, so game code that asks gets the same answer
    // as with sound.
    EXPECT_TRUE(sound.IsPlaying("tune"));
  }
  // A variable that was unset before is removed again, not left empty, so later tests in this
  // process find the environment as it was.
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(CountWarnings("no audio device"), 1);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace fz
