/*
 * Builds the whole file in memory, header first and then the samples, and writes it in one go. The
 * bytes are put out one by one, low byte first, so the result does not depend on the machine's
 * byte order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {

namespace {
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
int16_t Sample(float x) {
  double v = std::clamp(static_cast<double>(x), -1.0, 1.0);
  // Scaling by 32767 on both sides keeps +1 within 16 bits; -1 becomes -32767.
  return static_cast<int16_t>(std::lround(v * 32767));
}
}  // namespace

bool WavWriter::Write(const std::string& path, const Buffer& left, const Buffer* right) {
  uint16_t channels = right ? 2 : 1;
  // Stereo stops at the shorter channel, so neither is read past its end.
  size_t frames = right ? std::min(left.size(), right->size()) : left.size();
  uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The size counts what follows this field: 36 more header bytes plus the samples.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kRate);
  Put32(out, kRate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (size_t i = 0; i < frames; ++i) {
    Put16(out, static_cast<uint16_t>(Sample(left[i])));
    if (right) Put16(out, static_cast<uint16_t>(Sample((*right)[i])));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

}  // namespace sfx
