#pragma once
// The two music loops, written as short scores: a light, happy tune for play and a faster
// one for battles. Everything that rings past the end of a loop is folded back onto its
// start (echo and reverb included), so the loop plays on without a seam.
#include <string>
#include <vector>

#include "Synth.h"

namespace sfx {

class MusicBox {
 public:
  // Left and right channels of a loop; false for a name that is not music.
  static bool Render(const std::string& name, Buffer* left, Buffer* right);
  static std::vector<std::string> Names();
};

}  // namespace sfx
