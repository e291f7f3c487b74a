/*
 * Walks the chunks of a RIFF file held in memory until it meets the sound data. ReadHeader and
 * Read differ in how much Slurp loads and in whether Parse copies the samples; all failures come
 * back as nullopt with a short reason that completes a sentence starting with the file's name.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>

namespace fz {

namespace {
// Little-endian. The bytes pass through uint8_t because a plain char may be negative and would
// spread its sign: 44 AC 00 00 in hex gives 44100. The caller makes sure that four bytes are
// there.
uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
// The reason is optional, so callers may pass null.
bool Fail(std::string* why, const char* what) {
  if (why) *why = what;
  return false;
}

// The first bytes of the file: enough for the header chunks of anything we write.
std::optional<std::string> Slurp(const std::string& path, bool all, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(why, "cannot be opened");
    return std::nullopt;
  }
  std::string bytes;
  if (all) {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    // The data chunk has to begin within these bytes for ReadHeader to find it. The string is then
    // cut to what was read, as a short file gives less.
    bytes.resize(4096);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
  }
  return bytes;
}
}  // namespace

std::optional<WavFile> WavFile::ReadHeader(const std::string& path, std::string* why) {
  auto bytes = Slurp(path, false, why);
  if (!bytes) return std::nullopt;
  return Parse(*bytes, false, why);
}

std::optional<WavFile> WavFile::Read(const std::string& path, std::string* why) {
  auto bytes = Slurp(path, true, why);
  if (!bytes) return std::nullopt;
  return Parse(*bytes, true, why);
}

std::optional<WavFile> WavFile::Parse(const std::string& b, bool withSamples, std::string* why) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    Fail(why, "is not a WAVE file");
    return std::nullopt;
  }
  WavFile w;
  bool haveFormat = false;
  size_t at = 12;
  // A chunk needs its 4-byte name and 4-byte size; fewer bytes left end the walk.
  while (at + 8 <= b.size()) {
    std::string id = b.substr(at, 4);
    uint32_t size = U32(b, at + 4);
    size_t body = at + 8;
    if (id == "fmt ") {
      // A format chunk cut short ends the walk and is reported as having no sound data.
      if (body + 16 > b.size()) break;
      if (U16(b, body) != 1) {
        Fail(why, "is not PCM");
        return std::nullopt;
      }
      w.channels = U16(b, body + 2);
      w.sampleRate = static_cast<int>(U32(b, body + 4));
      w.bitsPerSample = U16(b, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // The format has to come first, as the frame count depends on it; this also keeps the
      // division below from meeting zero channels.
      if (!haveFormat || w.channels <= 0 || w.bitsPerSample != 16 || w.sampleRate <= 0) {
        Fail(why, "is not 16-bit PCM with a format chunk first");
        return std::nullopt;
      }
      // Taken from the size field, so the length is known without the samples: 88200 bytes of
      // stereo are 22050 frames of 4 bytes.
      w.frames = static_cast<long long>(size) / (2 * w.channels);
      if (withSamples) {
        size_t avail = b.size() > body ? b.size() - body : 0;
        if (avail < size) {
          Fail(why, "is shorter than its header says");
          return std::nullopt;
        }
        // Sized by whole frames, so leftover bytes of an incomplete last frame are not copied.
        w.samples.resize(static_cast<size_t>(w.frames) * static_cast<size_t>(w.channels));
        std::memcpy(w.samples.data(), b.data() + body, w.samples.size() * 2);
      }
      return w;
    }
    // A chunk of 5 bytes with its body at 20 is followed by one at 26, not 25.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  Fail(why, "has no sound data");
  return std::nullopt;
}

}  // namespace fz
