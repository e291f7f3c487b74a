#pragma once
// The sound clips, by name: each field holds the name of the sound item the sound manager
// plays for it, which is the field's own name unless the catalog says otherwise. The fields
// are the items of SoundItems.h.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "game/data/SoundItems.h"

namespace fz {

struct SoundCollection {
#define FZ_SOUND_FIELD(n) std::string n = #n;
  FZ_SOUND_ITEMS(FZ_SOUND_FIELD, FZ_SOUND_FIELD)
#undef FZ_SOUND_FIELD

  using Clips = std::array<std::pair<const char*, std::string*>, kSoundItems.size()>;
  using ConstClips = std::array<std::pair<const char*, const std::string*>, kSoundItems.size()>;

  // Every clip field with its name, in declaration order (loading and checks walk these).
  Clips clips() {
#define FZ_SOUND_CLIP(n) std::pair<const char*, std::string*>{#n, &n},
    return {{FZ_SOUND_ITEMS(FZ_SOUND_CLIP, FZ_SOUND_CLIP)}};
#undef FZ_SOUND_CLIP
  }
  ConstClips clips() const {
    auto all = const_cast<SoundCollection*>(this)->clips();
    ConstClips out;
    for (std::size_t i = 0; i < all.size(); ++i) out[i] = {all[i].first, all[i].second};
    return out;
  }
};

}  // namespace fz
