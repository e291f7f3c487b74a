#pragma once
// What the sound manager asks of a sound device: load named clips, play them (sound
// effects may overlap; one music clip loops at a time), stop them and say what is playing.
// Volumes are 0..1: the item volume asked for, scaled by its category's volume, which the
// manager hands over whenever it changes (clips already playing follow it).
#include <string>

namespace fz {

struct SoundClip {
  std::string name;
  std::string path;
  bool music = false;
  double seconds = 0;  // length read from the file
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // False, with the reason, when no device can be used.
  virtual bool Open(std::string* why) = 0;
  virtual bool Load(const SoundClip& clip, std::string* why) = 0;
  virtual void Play(const std::string& clip, float volume) = 0;
  // Starts music from its beginning, looping, in place of any other music.
  virtual void PlayMusic(const std::string& clip, float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;  // of the music playing
  virtual void Stop(const std::string& clip) = 0;  // every copy of it, music included
  virtual void StopMusic() = 0;
  virtual bool IsPlaying(const std::string& clip) const = 0;
  virtual void SetCategoryVolumes(float sfx, float music) = 0;
  // Holds every channel and the music where they are while the application is paused.
  virtual void SetPaused(bool paused) { (void)paused; }
  // Real seconds since the last call (backends without a device keep time this way).
  virtual void Advance(double seconds) { (void)seconds; }
};

}  // namespace fz
