/*
 * Runs SoundManager mostly on a backend that records plays, so a test can compare what the manager
 * reports with what reached the device. Tests on SoundManagerTest start with the standard set
 * loaded and the manager registered as an engine service, and step frames to let delays and effect
 * lengths run out. Tests on SoundFixture build their own manager because they need another index
 * or device. Times are counted in frames of 1/60 s.
 */
#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundFixture.h"
#include "engine/core/Math.h"

namespace fz {
namespace {

class SoundManagerTest : public SoundFixture {
 protected:
  void SetUp() override {
    // The base comes first: it makes the folder the next line writes into.
    SoundFixture::SetUp();
    WriteStandardSet();
    auto rec = std::make_unique<RecordingAudio>();
    // The pointer is taken before the move, which leaves rec empty. The recorder then belongs to
    // the manager and the manager to the engine, so both raw pointers hold as long as the
    // fixture's engine does.
    audio = rec.get();
    sound = &engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec)));
    // A failed ASSERT here keeps the test body from running without its sounds.
    ASSERT_EQ(sound->LoadIndex(dir.string()), 4);
  }
  RecordingAudio* audio = nullptr;
  SoundManager* sound = nullptr;
};

// What is heard is the category volume, clamped to 0..1, times the volume of the play. In the
// third row that is 0.5 * 0.5 = 0.25; in the fourth, 1.5 counts as 1 and -1 as 0.
TEST_F(SoundManagerTest, CategoryVolumesScaleWhatIsHeardAndStayWithinZeroToOne) {
  struct Case {
    float sfx, music, itemVolume;
    float heardSfx, heardMusic;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1}, {0.5f, 0.25f, 1, 0.5f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.25f, 0.25f},
      {1.5f, -1, 1, 1, 0}, {0, 1, 0.8f, 0, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sfx << " / " << c.music);
    // Clearing makes entries 0 and 1 this row's own effect and music. From the second row on
    // "tune" has been started before, so the count of two also needs PlayMusic to start it again
    // by default.
    audio->Clear();
    sound->SetCategoryVolume("SFX", c.sfx);
    sound->SetCategoryVolume("Music", c.music);
    EXPECT_EQ(sound->GetCategoryVolume("SFX"), math::Clamp01(c.sfx));
    EXPECT_EQ(sound->GetCategoryVolume("Music"), math::Clamp01(c.music));
    sound->Play("pop", c.itemVolume);
    sound->PlayMusic("tune", c.itemVolume);
    ASSERT_EQ(audio->entries().size(), 2u);
    EXPECT_FLOAT_EQ(audio->entries()[0].audible, c.heardSfx);
    EXPECT_FLOAT_EQ(audio->entries()[1].audible, c.heardMusic);
  }
}

TEST_F(SoundManagerTest, ChangingACategoryReachesWhatIsAlreadyPlaying) {
  sound->PlayMusic("tune");
  sound->SetCategoryVolume("Music", 0.3f);
  // Read from the backend, not the manager: a new volume has to be passed on at once, without a
  // new play.
  EXPECT_FLOAT_EQ(audio->musicCategory(), 0.3f);
  sound->SetCategoryVolume("SFX", 0.6f);
  EXPECT_FLOAT_EQ(audio->sfxCategory(), 0.6f);
  EXPECT_FLOAT_EQ(sound->GetCategoryVolume("Music"), 0.3f);
}

TEST_F(SoundManagerTest, AnUnknownCategoryIsReportedAndChangesNothing) {
  sound->SetCategoryVolume("Voice", 0.1f);
  EXPECT_EQ(CountWarnings("'Voice'"), 1);
  // Both known categories stay at their starting volume of 1.
  EXPECT_EQ(sound->GetCategoryVolume("SFX"), 1.0f);
  EXPECT_EQ(sound->GetCategoryVolume("Music"), 1.0f);
}

TEST_F(SoundManagerTest, AnEffectPlaysForItsLengthAndMusicUntilStopped) {
  sound->Play("pop");
  sound->PlayMusic("tune");
  EXPECT_TRUE(sound->IsPlaying("pop"));
  // The 0.5 s effect lasts 30 frames: still playing after 29, over after one more.
  Frames(29);
  EXPECT_TRUE(sound->IsPlaying("pop"));
  Frames(1);  // 0.5 s
  EXPECT_FALSE(sound->IsPlaying("pop"));
  Frames(600);  // far past the music file's length: it loops
  EXPECT_TRUE(sound->IsPlaying("tune"));
  sound->StopMusic();
  EXPECT_FALSE(sound->IsPlaying("tune"));
  EXPECT_EQ(sound->currentMusic(), "");
}

TEST_F(SoundManagerTest, StopEndsEveryCopyOfAnEffect) {
  sound->Play("pop");
  sound->Play("pop");
  // The arguments after the name are the volume and a delay in seconds; 0.2 s is 12 frames.
  sound->Play("tick", 1, 0.2f);
  sound->Stop("pop");
  sound->Stop("tick");  // still waiting out its delay: cancelled too
  EXPECT_FALSE(sound->IsPlaying("pop"));
  // Well past the delay, so a play that had only been kept waiting would have started by now.
  Frames(30);
  EXPECT_FALSE(sound->IsPlaying("tick"));
  EXPECT_EQ(audio->CountPlayed("tick"), 0);
}

TEST_F(SoundManagerTest, OneMusicAtATimeAndFromStartDecidesWhetherItRestarts) {
  sound->PlayMusic("tune");
  sound->PlayMusic("fight");
  EXPECT_EQ(sound->currentMusic(), "fight");
  EXPECT_FALSE(sound->IsPlaying("tune"));
  EXPECT_TRUE(sound->IsPlaying("fight"));
  // The last argument says whether music that is already playing starts over. With false the
  // recorder sees no second play, with true below it does.
  sound->PlayMusic("fight", 0.5f, 0, false);  // already playing: only its volume changes
  EXPECT_EQ(audio->CountPlayed("fight"), 1);
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.5f);
  sound->PlayMusic("fight", 1, 0, true);
  EXPECT_EQ(audio->CountPlayed("fight"), 2);
  sound->Play("tune");  // a music item given to Play plays as music
  EXPECT_EQ(sound->currentMusic(), "tune");
}

TEST_F(SoundManagerTest, DelayedPlaysStartAfterTheirDelayInRealTimeAndCountAsPlaying) {
  // With a time scale of 0 game time stands still, so a delay counted in it would not run out.
  engine.time().SetTimeScale(0);  // a paused game still hears its delayed sounds
  sound->Play("tick", 1, 0.25f);
  sound->PlayMusic("tune", 1, 0.5f);
  EXPECT_TRUE(sound->IsPlaying("tick"));
  // The delays are 15 and 30 frames: nothing has reached the backend after 14, "tick" has after 15
  // and "tune" after 30.
  Frames(14);
  EXPECT_TRUE(audio->played().empty());
  Frames(1);
  EXPECT_EQ(audio->played(), (std::vector<std::string>{"tick"}));
  Frames(15);
  EXPECT_EQ(audio->played(), (std::vector<std::string>{"tick", "tune"}));
}

TEST_F(SoundManagerTest, UnknownItemsAreReportedOnceEach) {
  // Each name is asked for three times but may be reported only once, so a sound missing from the
  // set does not fill the log.
  for (int i = 0; i < 3; ++i) {
    sound->Play("boing");
    sound->PlayMusic("anthem");
  }
  EXPECT_EQ(CountWarnings("'boing'"), 1);
  EXPECT_EQ(CountWarnings("'anthem'"), 1);
  EXPECT_FALSE(sound->IsPlaying("boing"));
  EXPECT_TRUE(audio->played().empty());
}

// Regression: a long headless run without a state dump kept every sound it ever played.
TEST_F(SoundManagerTest, TheRecorderKeepsOnlyTheNewestPlays) {
  const size_t total = RecordingAudio::kCapacity + 300;
  // The last play is the only "tune", so finding it at the back shows that the 300 entries dropped
  // were old ones and not the latest.
  for (size_t i = 0; i < total; ++i) sound->Play(i + 1 == total ? "tune" : "tick");
  EXPECT_EQ(audio->entries().size(), RecordingAudio::kCapacity);
  EXPECT_EQ(audio->entries().dropped(), 300u);
  EXPECT_EQ(audio->played().back(), "tune");
  audio->Clear();
  EXPECT_TRUE(audio->played().empty());
}

TEST_F(SoundFixture, TheIndexIsReadWithItsMusicFlagsAndBadEntriesAreNamed) {
  WriteWav("a.wav", 0.2);
  WriteWav("m.wav", 1.0);
  // Two of the four entries are unusable: "gone" names a file that does not exist and "odd" names
  // none. They are left out one by one, and the other two still load.
  WriteIndex(R"({"items": {"a": {"file": "a.wav"}, "m": {"file": "m.wav", "music": true},
                 "gone": {"file": "gone.wav"}, "odd": {"music": true}}})");
  SoundManager sound(engine);
  std::vector<std::string> infos;
  // The fixture keeps only warnings and above, so the info line with the count needs a listener of
  // its own.
  int id = Log::AddListener([&](LogLevel l, std::string_view t) { if (l == LogLevel::Info) infos.emplace_back(t); });
  EXPECT_EQ(sound.LoadIndex(dir.string()), 2);
  Log::RemoveListener(id);
  EXPECT_EQ(sound.itemNames(), (std::vector<std::string>{"a", "m"}));
  EXPECT_TRUE(sound.IsMusic("m"));
  EXPECT_FALSE(sound.IsMusic("a"));
  EXPECT_EQ(CountWarnings("gone.wav"), 1);
  EXPECT_EQ(CountWarnings("'odd'"), 1);
  EXPECT_NE(std::find(infos.begin(), infos.end(), "sound items loaded: 2"), infos.end());
}

// Compressed sounds (the browser build's Ogg files) have no WAV header to time them by: the
// index gives their length in samples, and a listed file that is not there is still named.
TEST_F(SoundFixture, AnIndexThatGivesALengthInSamplesNeedsNoWavHeader) {
  // The content is deliberately no WAVE file, so a length can only come from the index.
  std::ofstream(dir / "sfx" / "pop.ogg", std::ios::binary) << "OggS, not a WAVE file";
  WriteIndex(R"({"items": {"pop": {"file": "pop.ogg", "frames": 11025, "rate": 22050},
                 "gone": {"file": "gone.ogg", "frames": 100, "rate": 22050}}})");
  auto rec = std::make_unique<RecordingAudio>();
  // Registered as a service so that stepping the engine moves the manager's time on.
  SoundManager& sound = engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec)));
  EXPECT_EQ(sound.LoadIndex(dir.string()), 1);
  EXPECT_EQ(CountWarnings("gone.ogg"), 1);
  sound.Play("pop");
  Frames(29);
  EXPECT_TRUE(sound.IsPlaying("pop"));
  Frames(1);  // 11025 samples at 22050 a second: 0.5 s
  EXPECT_FALSE(sound.IsPlaying("pop"));
}

TEST_F(SoundFixture, AMissingOrBrokenIndexLeavesTheGameWithoutSoundsButRunning) {
  struct Case {
    const char* index;  // nullptr: no file
    const char* message;
  };
  // The three ways an index can fail: no file, JSON that breaks off, and valid JSON without
  // "items". Each must load 0 sounds and give its own warning.
  for (const Case& c : {Case{nullptr, "no sound index"}, Case{"{\"items\": [", "cannot be used"},
                        Case{"{\"clips\": {}}", "\"items\""}}) {
    warnings.clear();
    // Removes the previous row's file, and makes sure the row with nullptr finds none.
    std::filesystem::remove(dir / "sfx" / "index.json");
    if (c.index) WriteIndex(c.index);
    SoundManager sound(engine);
    EXPECT_EQ(sound.LoadIndex(dir.string()), 0);
    EXPECT_EQ(CountWarnings(c.message), 1) << c.message;
    // A play with no sounds loaded must return normally; there is nothing further to check.
    sound.Play("anything");
  }
}

// A device that never opens, as on a machine without sound hardware.
class DeadDevice : public NullAudio {
 public:
  // Failure is told by the return value, with the reason in why. Everything else comes from
  // NullAudio.
  bool Open(std::string* why) override {
    *why = "no such device";
    return false;
  }
};

TEST_F(SoundFixture, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
  WriteStandardSet();
  SoundManager sound(engine, std::make_unique<DeadDevice>());
  EXPECT_TRUE(sound.fellBackToSilence());
  // The index still loads in full, so items stay known and the calls below behave as they would
  // with a device.
  EXPECT_EQ(sound.LoadIndex(dir.string()), 4);
  sound.Play("pop");
  sound.PlayMusic("tune");
  Frames(5);
  EXPECT_TRUE(sound.IsPlaying("tune"));
  EXPECT_EQ(CountWarnings("no audio device"), 1);
  // No other warning may follow: loading and playing on the silent backend add nothing to the log.
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace fz
