#pragma once
// Reads RIFF/WAVE files of 16-bit PCM, the format our sound generator writes: the header
// alone (for clip lengths) or the samples too (for checks of the generated sounds).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fz {

class WavFile {
 public:
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  long long frames = 0;         // samples per channel
  std::vector<int16_t> samples;  // interleaved; empty when only the header was read

  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }

  // nullopt, with the reason in *why, for a file that is missing, truncated or not 16-bit PCM.
  static std::optional<WavFile> ReadHeader(const std::string& path, std::string* why = nullptr);
  static std::optional<WavFile> Read(const std::string& path, std::string* why = nullptr);

 private:
  static std::optional<WavFile> Parse(const std::string& bytes, bool withSamples, std::string* why);
};

}  // namespace fz
