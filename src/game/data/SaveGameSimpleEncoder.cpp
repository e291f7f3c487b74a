/*
 * XORs save text with a repeating pass phrase, by a fast byte path or a slower character path.
 * When text and pass phrase are both ASCII, a byte is a character and the text is XORed directly.
 * Otherwise the UTF-8 is decoded to 16-bit codes, XORed there and encoded again, since the key
 * position counts codes, not bytes. Both paths give the same result for ASCII, so the choice never
 * shows in the file.
 */
#include "game/data/SaveGameSimpleEncoder.h"

#include <algorithm>
#include <cstring>

namespace fz {

std::u16string SaveGameSimpleEncoder::EncryptDecrypt(std::u16string_view data, std::u16string_view password) {
  std::u16string out(data);
  if (password.empty()) return out;
  // With a 3-code password, code 4 of the text meets password[1].
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ password[i % password.size()]);
  return out;
}

bool SaveGameSimpleEncoder::IsAscii(std::string_view text) {
  // No early exit: the loop is then a plain OR over the bytes, which vectorizes.
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

namespace {
// text[i] ^= key[i mod key length] for an ASCII key, over a block of the key repeated a
// whole number of times, so the inner loop is a plain XOR of two arrays. True when the text
// was ASCII: an ASCII key leaves each byte's top bit alone, so the result tells, and one
// pass does both.
bool XorAscii(char* text, size_t size, std::string_view password) {
  char block[1024 + 64];
  size_t blockSize = 0;
  // Whole repeats only: a 10-byte key stops at 1030 bytes, so each block of text starts again at
  // key byte 0. The caller rules out an empty key, which would never fill the block.
  while (blockSize + password.size() <= sizeof block && blockSize < 1024) {
    std::memcpy(block + blockSize, password.data(), password.size());
    blockSize += password.size();
  }
  auto* out = reinterpret_cast<unsigned char*>(text);
  const auto* key = reinterpret_cast<const unsigned char*>(block);
  unsigned char seen = 0;
  for (size_t i = 0; i < size; i += blockSize) {
    size_t m = std::min(blockSize, size - i);
    unsigned char* __restrict o = out + i;
    unsigned char any = 0;
    for (size_t j = 0; j < m; ++j) {
      o[j] = static_cast<unsigned char>(o[j] ^ key[j]);
      any |= o[j];
    }
    seen |= any;
  }
  // False means the text has already been altered; the caller must undo it or drop it.
  return seen < 0x80;
}
}  // namespace

bool SaveGameSimpleEncoder::EncryptDecryptInPlace(std::string& utf8, std::string_view password, std::string* error) {
  if (!password.empty() && IsAscii(password)) {
    if (XorAscii(utf8.data(), utf8.size(), password)) return true;
    // XOR with the same key a second time restores the bytes, which the decoding below needs.
    XorAscii(utf8.data(), utf8.size(), password);  // not ASCII: back as it was
  }
  auto out = EncryptDecryptText(utf8, password, error);
  if (!out) return false;
  // Assigned only after success, so a failure leaves the caller's text intact.
  utf8 = std::move(*out);
  return true;
}

std::optional<std::string> SaveGameSimpleEncoder::EncryptDecryptText(std::string_view utf8, std::string_view password,
                                                                     std::string* error) {
  auto fail = [&](const char* why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (password.empty()) return fail("the pass phrase is empty");
  if (IsAscii(password)) {
    std::string out(utf8);
    // For other text the altered copy is dropped and the original decoded. In "éa" the "a" is byte
    // 2 but code 1, so a byte-wise XOR would pair it with the wrong key character.
    if (XorAscii(out.data(), out.size(), password)) return out;
  }
  auto data16 = Utf8ToUtf16(utf8);
  if (!data16) return fail("the file is not UTF-8 text");
  auto pass16 = Utf8ToUtf16(password);
  if (!pass16 || pass16->empty()) return fail("the pass phrase is not UTF-8 text");
  auto out = Utf16ToUtf8(EncryptDecrypt(*data16, *pass16));
  // Only a non-ASCII pass phrase can get here: code 0xD000 XOR 0x0800 gives 0xD800, a lone
  // surrogate. An ASCII one changes just the low 7 bits, which never moves a code into or out of a
  // surrogate range.
  if (!out) return fail("the unscrambled text is not valid text");
  return out;
}

std::optional<std::u16string> SaveGameSimpleEncoder::Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    size_t len;
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else return std::nullopt;
    // Checked before the continuation bytes are read, so a sequence cut off at the end is refused.
    if (i + len > s.size()) return std::nullopt;
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (C0 80 decodes to 0, below the 0x80 minimum for two bytes), values
    // past Unicode's end and encoded surrogates. An overlong form would not come back as the same
    // bytes.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += len;
  }
  return out;
}

std::optional<std::string> SaveGameSimpleEncoder::Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  // Only a starting size: one code can take up to three bytes.
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return std::nullopt;
      // The reverse of the split: 0xD83D and 0xDE00 give 0x1F600. The extra step of i then skips
      // the low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      return std::nullopt;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      // U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace fz
