#pragma once
// Writes 16-bit PCM WAVE files at 44.1 kHz, mono or stereo (interleaved left, right).
#include <string>

#include "Synth.h"

namespace sfx {

class WavWriter {
 public:
  // False when the file cannot be written. Samples beyond [-1, 1] are clipped.
  static bool Write(const std::string& path, const Buffer& left, const Buffer* right = nullptr);
};

}  // namespace sfx
