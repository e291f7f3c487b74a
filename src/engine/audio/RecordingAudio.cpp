/*
 * Logs plays and stops as entries, then hands each call to NullAudio, which keeps what is playing.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>

namespace fz {

void RecordingAudio::Play(const std::string& clip, float volume) {
  // The category volume is applied as it stands now: 0.5 asked for at a category of 0.4 is logged
  // as audible 0.2, and later category changes leave the entry alone.
  entries_.push_back({Entry::Kind::Play, clip, volume, volume * sfxCategory()});
  NullAudio::Play(clip, volume);
}

void RecordingAudio::PlayMusic(const std::string& clip, float volume) {
  entries_.push_back({Entry::Kind::Music, clip, volume, volume * musicCategory()});
  NullAudio::PlayMusic(clip, volume);
}

void RecordingAudio::Stop(const std::string& clip) {
  entries_.push_back({Entry::Kind::Stop, clip, 0, 0});
  NullAudio::Stop(clip);
}

void RecordingAudio::StopMusic() {
  // The name has to be read before the base call clears it; it is empty when no music plays.
  entries_.push_back({Entry::Kind::StopMusic, music(), 0, 0});
  NullAudio::StopMusic();
}

std::vector<std::string> RecordingAudio::played() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_)
    if (e.kind == Entry::Kind::Play || e.kind == Entry::Kind::Music) out.push_back(e.clip);
  return out;
}

int RecordingAudio::CountPlayed(const std::string& clip) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return (e.kind == Entry::Kind::Play || e.kind == Entry::Kind::Music) && e.clip == clip;
  }));
}

}  // namespace fz
