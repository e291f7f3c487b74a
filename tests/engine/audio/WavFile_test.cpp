/*
 * Writes WAV files to disk and reads them back to check both outcomes: usable 16-bit PCM gives its
 * format, length and samples, while unusable input gives an empty result plus a reason text.
 * Several refused files are made by cutting or patching the bytes of one good file.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/SoundFixture.h"

namespace fz {
namespace {

using WavFileTest = SoundFixture;

TEST_F(WavFileTest, ReadsTheLengthAndTheSamplesOfSixteenBitPcm) {
  WriteWav("half.wav", 0.5);
  std::string path = (dir / "sfx" / "half.wav").string();
  auto header = WavFile::ReadHeader(path);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->channels, 1);
  EXPECT_EQ(header->sampleRate, 44100);
  EXPECT_DOUBLE_EQ(header->seconds(), 0.5);
  EXPECT_TRUE(header->samples.empty());
  auto full = WavFile::Read(path);
  ASSERT_TRUE(full);
  ASSERT_EQ(full->samples.size(), 22050u);
  EXPECT_EQ(full->samples[3], 150);
}

TEST_F(WavFileTest, FilesThatAreNotUsableAreRefusedWithAReason) {
  WriteWav("good.wav", 0.1);
  std::ifstream in(dir / "sfx" / "good.wav", std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    std::string bytes;
    const char* reason;
    // Format faults must already be refused from the header alone; the other cases go through the
    // full read.
    bool headerOnly;
  };
  std::string notPcm = good;
  notPcm[20] = 3;  // float samples
  std::string eightBit = good;
  // In the usual 44-byte header this is the low byte of the bits per sample, so 16 becomes 8.
  eightBit[34] = 8;
  const Case cases[] = {
      {"", "not a WAVE", false},
      {"RIFF\x10\0\0\0WAVEjunk", "not a WAVE", false},
      {good.substr(0, 12), "no sound data", false},
      {notPcm, "not PCM", true},
      {eightBit, "16-bit", true},
      {good.substr(0, good.size() - 100), "shorter", false},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the reader opens the file.
    std::ofstream(dir / "bad.wav", std::ios::binary | std::ios::trunc) << c.bytes;
    std::string why;
    auto w = c.headerOnly ? WavFile::ReadHeader((dir / "bad.wav").string(), &why) : WavFile::Read((dir / "bad.wav").string(), &why);
    EXPECT_FALSE(w) << c.reason;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  std::string why;
  EXPECT_FALSE(WavFile::Read((dir / "missing.wav").string(), &why));
  EXPECT_NE(why.find("cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace fz
