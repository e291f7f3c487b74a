#pragma once
// Silence: no device, but clips still "play" for their length in real time, so what is
// playing reads the same as on a device. Used headless and when no device opens.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace fz {

class NullAudio : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  bool Open(std::string*) override { return true; }
  bool Load(const SoundClip& clip, std::string* why) override;
  void Play(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, float volume) override;
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  void Stop(const std::string& clip) override;
  void StopMusic() override { music_.clear(); }
  bool IsPlaying(const std::string& clip) const override;
  void SetCategoryVolumes(float sfx, float music) override {
    sfxCategory_ = sfx;
    musicCategory_ = music;
  }
  void Advance(double seconds) override;

  const std::string& music() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  float sfxCategory() const { return sfxCategory_; }
  float musicCategory() const { return musicCategory_; }

 private:
  struct Playing {
    std::string clip;
    double endsAt;
  };
  std::unordered_map<std::string, double> lengths_;
  std::vector<Playing> playing_;
  std::string music_;
  float musicVolume_ = 1, sfxCategory_ = 1, musicCategory_ = 1;
  double now_ = 0;
};

}  // namespace fz
