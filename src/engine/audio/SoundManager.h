#pragma once
// The game's sound service: plays sound items and music by name, with the category volumes
// "SFX" and "Music" (0..1) applied on top of each item's own volume. Items come from
// <assetDir>/sfx/index.json. One music item plays at a time and loops. Delays are seconds
// of real time. When the device cannot be opened, it says so once and stays silent; every
// call keeps working. Unknown names are reported once each.
//
//   auto& sound = engine.Service<SoundManager>();
//   sound.Play("popupOpen");
//   sound.PlayMusic("BGMusic");                // volume 1, no delay, from the start
//   sound.SetCategoryVolume("Music", 0.5f);
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace fz {

class SoundManager : public EngineService {
 public:
  static constexpr const char* kSfx = "SFX";
  static constexpr const char* kMusic = "Music";

  // Silent (NullAudio) until given a backend.
  explicit SoundManager(Engine& engine);
  SoundManager(Engine& engine, std::unique_ptr<AudioBackend> backend);
  ~SoundManager() override;

  // Reads <assetDir>/sfx/index.json and loads every item; returns how many loaded.
  int LoadIndex(const std::string& assetDir);
  // One item by hand; false when its file cannot be read. Its length comes from the WAV
  // header unless given (seconds; an index gives "frames" and "rate" for compressed files).
  bool AddItem(const std::string& name, const std::string& path, bool music,
               std::optional<double> seconds = std::nullopt);
  bool Has(const std::string& name) const { return items_.count(name) > 0; }
  bool IsMusic(const std::string& name) const;
  std::vector<std::string> itemNames() const;  // sorted

  // A music item given to Play plays as music.
  void Play(const std::string& name, float volume = 1, float delay = 0);
  // Replaces the music playing. fromStart false keeps the same music going if it already
  // plays (only its volume changes).
  void PlayMusic(const std::string& name, float volume = 1, float delay = 0, bool fromStart = true);
  // Stops an item (and its delayed plays).
  void Stop(const std::string& name);
  void StopMusic();
  // Playing now, or waiting out its delay.
  bool IsPlaying(const std::string& name) const;
  const std::string& currentMusic() const { return music_; }

  void SetCategoryVolume(std::string_view category, float volume);
  float GetCategoryVolume(std::string_view category) const;
  // Silences both categories without changing their volumes; unmuting brings them back.
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

  AudioBackend& backend() { return *backend_; }
  // True when the device could not be opened and the game runs silent.
  bool fellBackToSilence() const { return silent_; }

  // Engine side: starts delayed plays and keeps the backend's time (FrameStart hook).
  void Update();
  // Engine side: a paused application holds what plays; delayed plays wait with it.
  void OnApplicationPause(bool paused) override { backend_->SetPaused(paused); }

 private:
  struct Pending {
    std::string name;
    float volume;
    double remaining;
    bool music;
    bool fromStart;
  };
  const SoundClip* Find(const std::string& name);
  void StartNow(const std::string& name, float volume, bool music, bool fromStart);
  void PushVolumes();

  Engine& engine_;
  int hook_ = 0;
  std::unique_ptr<AudioBackend> backend_;
  bool silent_ = false;
  std::unordered_map<std::string, SoundClip> items_;
  std::unordered_set<std::string> warned_;
  std::vector<Pending> pending_;
  std::string music_;
  float sfxVolume_ = 1, musicVolume_ = 1;
  bool muted_ = false;
};

}  // namespace fz
