#pragma once
// The sound device through SDL_mixer: 44.1 kHz stereo, a few dozen effect channels, and
// music streamed from its file and looped by the mixer without a gap.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace fz {

class SdlMixerAudio : public AudioBackend {
 public:
  SdlMixerAudio();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  const char* name() const override { return "SDL_mixer"; }
  bool Open(std::string* why) override;
  bool Load(const SoundClip& clip, std::string* why) override;
  void Play(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, float volume) override;
  void SetMusicVolume(float volume) override;
  void Stop(const std::string& clip) override;
  void StopMusic() override;
  bool IsPlaying(const std::string& clip) const override;
  void SetCategoryVolumes(float sfx, float music) override;
  void SetPaused(bool paused) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fz
