#pragma once
// The save file's scrambling: a repeating-key XOR of the text's 16-bit character codes with
// the pass phrase. It only keeps the file from being read or edited as plain text; it is
// not encryption. Applying it twice with the same pass phrase gives the input back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fz {

class SaveGameSimpleEncoder {
 public:
  // Character i of the result is data[i] XOR password[i mod password length]. The pass
  // phrase must not be empty (an empty one returns data unchanged).
  static std::u16string EncryptDecrypt(std::u16string_view data, std::u16string_view password);

  // The same on UTF-8 text, as the file holds it: ASCII text with an ASCII pass phrase
  // stays ASCII byte for byte; other text is decoded to 16-bit codes first. None, with the
  // reason in *error, for an empty pass phrase or bytes that are not UTF-8.
  static std::optional<std::string> EncryptDecryptText(std::string_view utf8, std::string_view password,
                                                       std::string* error = nullptr);

  // The same, in place; false (text unchanged, reason in *error) where the copying form
  // would fail.
  static bool EncryptDecryptInPlace(std::string& utf8, std::string_view password, std::string* error = nullptr);

  static std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
  // None when the codes hold a lone surrogate.
  static std::optional<std::string> Utf16ToUtf8(std::u16string_view text);
  static bool IsAscii(std::string_view text);
};

}  // namespace fz
