#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "game/core/SoundMuteKey.h"
#include "support/TempDir.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// One run of the game as far as the M key goes: the build's layouts, a sound manager that
// records what would be heard, and the settings file of the data directory.
struct MuteRun {
  explicit MuteRun(const std::string& settingsFile) : settings(settingsFile) {
    settings.Load();
    ui.engine().Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    auto rec = std::make_unique<RecordingAudio>();
    audio = rec.get();
    auto& sound = ui.engine().AddService(std::make_unique<SoundManager>(ui.engine(), std::move(rec)));
    sound.LoadIndex(FUZZLET_ASSET_DIR);
    key = SoundMuteKey::Install(ui.engine(), settings);
  }
  void PressM() {
    ui.input().InjectKey(Key::M, true);
    ui.Frames(1);
    ui.input().InjectKey(Key::M, false);
    ui.Frames(1);
  }
  // How loud a click would be heard now.
  float Heard() {
    audio->Clear();
    ui.engine().Service<SoundManager>().Play("buttonClick");
    ui.Frames(1);
    return audio->entries().empty() ? -1 : audio->entries()[audio->entries().size() - 1].audible;
  }
  SettingsStore settings;
  test::UiTestScene ui;
  RecordingAudio* audio = nullptr;
  SoundMuteKey* key = nullptr;
};

TEST(SoundMuteKeyTest, MuteIsShownBrieflyAndKeptAcrossARestart) {
  test::TempDir dir;
  {
    MuteRun first(dir.File("settings.json"));
    ASSERT_NE(first.key, nullptr);
    EXPECT_GT(first.Heard(), 0.0f);
    EXPECT_FALSE(first.key->noticeShown());
    first.PressM();
    EXPECT_EQ(first.Heard(), 0.0f);
    ASSERT_TRUE(first.key->noticeShown());
    EXPECT_EQ(first.key->txtNotice->text(), SoundMuteKey::kMutedText);
    first.ui.Frames(static_cast<int>(SoundMuteKey::kShowSeconds * 60) + 2);
    EXPECT_FALSE(first.key->noticeShown()) << "the notice goes by itself";
  }  // the run ends without flushing anything else: the key stored its choice at once
  {
    MuteRun second(dir.File("settings.json"));
    EXPECT_TRUE(second.ui.engine().Service<SoundManager>().muted());
    EXPECT_EQ(second.Heard(), 0.0f);
    EXPECT_FALSE(second.key->noticeShown()) << "nothing pressed yet";
    second.PressM();
    EXPECT_GT(second.Heard(), 0.0f);
    EXPECT_EQ(second.key->txtNotice->text(), SoundMuteKey::kUnmutedText);
  }
  MuteRun third(dir.File("settings.json"));
  EXPECT_FALSE(third.ui.engine().Service<SoundManager>().muted());
}

// Muting keeps the category volumes the player set, so unmuting restores them.
TEST(SoundMuteKeyTest, UnmutingBringsBackTheVolumesSetMeanwhile) {
  test::TempDir dir;
  MuteRun run(dir.File("settings.json"));
  auto& sound = run.ui.engine().Service<SoundManager>();
  run.PressM();
  sound.SetCategoryVolume(SoundManager::kSfx, 0.25f);
  EXPECT_EQ(run.Heard(), 0.0f);
  EXPECT_FLOAT_EQ(sound.GetCategoryVolume(SoundManager::kSfx), 0.25f);
  run.PressM();
  EXPECT_FLOAT_EQ(run.Heard(), 0.25f * run.audio->entries()[run.audio->entries().size() - 1].volume);
}

}  // namespace
}  // namespace fz
