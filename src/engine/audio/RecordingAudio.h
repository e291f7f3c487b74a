#pragma once
// A test double for game tests: silent like NullAudio, and it keeps every play and stop in
// order, with the volume asked for and the volume that would be heard.
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"

namespace fz {

class RecordingAudio : public NullAudio {
 public:
  struct Entry {
    enum class Kind { Play, Music, Stop, StopMusic } kind;
    std::string clip;
    float volume = 0;   // asked for
    float audible = 0;  // times the category volume
  };

  const char* name() const override { return "recording"; }
  void Play(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, float volume) override;
  void Stop(const std::string& clip) override;
  void StopMusic() override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const { return paused_; }

  const std::vector<Entry>& entries() const { return entries_; }
  // The clips started (effects and music), in order.
  std::vector<std::string> played() const;
  int CountPlayed(const std::string& clip) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  bool paused_ = false;
};

}  // namespace fz
