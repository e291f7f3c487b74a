/*
 * Stands in for a device with a clock of its own: Play notes when a loaded clip would end, and
 * Advance moves the clock and drops what has ended. Music is a single name without an end time, so
 * it reads as playing until it is stopped or replaced.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>

namespace fz {

bool NullAudio::Load(const SoundClip& clip, std::string*) {
  lengths_[clip.name] = clip.seconds;
  return true;
}

void NullAudio::Play(const std::string& clip, float) {
  auto it = lengths_.find(clip);
  if (it == lengths_.end()) return;
  // A clip of 0.5 s played at 2.0 is held until 2.5; playing it again adds a second entry with its
  // own end.
  playing_.push_back({clip, now_ + it->second});
}

void NullAudio::PlayMusic(const std::string& clip, float volume) {
  music_ = clip;
  musicVolume_ = volume;
}

void NullAudio::Stop(const std::string& clip) {
  std::erase_if(playing_, [&](const Playing& p) { return p.clip == clip; });
  if (music_ == clip) music_.clear();
}

bool NullAudio::IsPlaying(const std::string& clip) const {
  if (!clip.empty() && music_ == clip) return true;
  return std::any_of(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.clip == clip; });
}

void NullAudio::Advance(double seconds) {
  now_ += seconds;
  std::erase_if(playing_, [&](const Playing& p) { return p.endsAt <= now_ + 1e-9; });
}

}  // namespace fz
