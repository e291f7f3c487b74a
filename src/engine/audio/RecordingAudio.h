#pragma once
// Silent like NullAudio, and it keeps the plays and stops in order, with the volume asked
// for and the volume that would be heard: for tests and the headless run's state dump.
// Only the newest kCapacity entries are kept, so a long headless run does not grow.
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"
#include "engine/core/Ring.h"

namespace fz {

class RecordingAudio : public NullAudio {
 public:
  struct Entry {
    enum class Kind { Play, Music, Stop, StopMusic } kind;
    std::string clip;
    float volume = 0;   // asked for
    float audible = 0;  // times the category volume
  };

  static constexpr size_t kCapacity = 4096;

  const char* name() const override { return "recording"; }
  void Play(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, float volume) override;
  void Stop(const std::string& clip) override;
  void StopMusic() override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const { return paused_; }

  const Ring<Entry>& entries() const { return entries_; }
  // The clips started (effects and music), in order.
  std::vector<std::string> played() const;
  int CountPlayed(const std::string& clip) const;
  void Clear() { entries_.clear(); }

 private:
  Ring<Entry> entries_{kCapacity};
  bool paused_ = false;
};

}  // namespace fz
