#pragma once
// The recipes of the game's sound effects, one per sound item: short, bright and musical.
// Each recipe is a fixed score of tones and noise with its own seed, so the output is the
// same on every run.
#include <string>
#include <vector>

#include "Synth.h"

namespace sfx {

class SoundBook {
 public:
  // The effect for a sound item; false for a name without a recipe.
  static bool Render(const std::string& name, Buffer* out);
  static std::vector<std::string> Names();
};

}  // namespace sfx
