// The save's repeating-key XOR.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/data/SaveGameSimpleEncoder.h"

namespace fz::datatest {
namespace {

// The tests run the XOR at three depths: on UTF-16 units, on UTF-8 strings through the form that
// can fail, and on a whole generated save. XOR with the same key twice gives the input back, so
// one function both scrambles and restores, and each round trip rests on that.
TEST(SaveScramble, XorsEachCharacterWithTheRepeatingPassPhraseAndUndoesItself) {
  const std::u16string pass = u"PlushClaw#26";
  // The lengths sit around the key's 12 characters: 0, 1, 12, 13 and 14. At 13, index 12 wraps to
  // key position 0. The explicit 9 keeps the text after the leading NUL.
  const std::u16string cases[] = {u"", u"{", u"{\"tutorialSt", u"{\"tutorialSta", u"{\"tutorialStag",
                                  std::u16string(u"\0\x7f\x01 mixed", 9), u"\u00e9t\u00e9 \U0001F600"};
  for (const std::u16string& text : cases) {
    std::u16string once = SaveGameSimpleEncoder::EncryptDecrypt(text, pass);
    ASSERT_EQ(once.size(), text.size());
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(once[i], text[i] ^ pass[i % pass.size()]);
    EXPECT_EQ(SaveGameSimpleEncoder::EncryptDecrypt(once, pass), text);
  }
}

TEST(SaveScramble, TextFormKeepsAsciiByteForByteAndRoundTripsOtherText) {
  const std::string pass = DataManager::DEFAULT_PASS_PHRASE;
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"ascii json", R"({"tutorialStage":0,"gold":5})"},
      {"control characters", std::string("\0\x01\x1f", 3)},
      {"two-byte characters", "caf\xc3\xa9 na\xc3\xafve"},
      {"four-byte characters", "\xf0\x9f\x98\x80!"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto once = SaveGameSimpleEncoder::EncryptDecryptText(c.text, pass, &error);
    ASSERT_TRUE(once) << c.name << ": " << error;
    // ASCII XOR an ASCII key stays below 0x80, so one byte stays one byte.
    if (SaveGameSimpleEncoder::IsAscii(c.text)) {
      EXPECT_EQ(once->size(), c.text.size()) << c.name;
    }
    auto twice = SaveGameSimpleEncoder::EncryptDecryptText(*once, pass, &error);
    ASSERT_TRUE(twice) << c.name << ": " << error;
    EXPECT_EQ(*twice, c.text) << c.name;
  }
  std::string error;
  EXPECT_FALSE(SaveGameSimpleEncoder::EncryptDecryptText("abc", "", &error));
  // These bytes never occur in UTF-8. The message is checked after this call, which follows the
  // empty key's failure.
  EXPECT_FALSE(SaveGameSimpleEncoder::EncryptDecryptText("\xff\xfe", pass, &error));
  EXPECT_EQ(error, "the file is not UTF-8 text");
}

// Anyone who knows how a save starts can recover the pass phrase: the scrambling keeps
// the file from casual reading, no more. This is what a curious player would do.
TEST(SaveScramble, TheKeyComesBackFromTheKnownStartOfASave) {
  Random r(8);
  std::string json = FullPlayer(r)->ToJson();
  std::string file = SaveFile::Scramble(json, DataManager::DEFAULT_PASS_PHRASE);
  // These 12 characters cover one full period of the key: file[i] is json[i] ^ key[i], so XOR with
  // known[i] leaves key[i]. It needs ToJson to write this field first.
  const std::string known = R"({"tutorialSt)";
  std::string key;
  for (size_t i = 0; i < known.size(); ++i) key += static_cast<char>(file[i] ^ known[i]);
  EXPECT_EQ(key, DataManager::DEFAULT_PASS_PHRASE);
  EXPECT_EQ(SaveFile::Scramble(file, key), json);
}

}  // namespace
}  // namespace fz::datatest
