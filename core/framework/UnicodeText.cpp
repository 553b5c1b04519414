/*
 * Converts between UTF-8 and UTF-16 and finds where UTF-8 may be cut. Utf8SequenceAt does the
 * validation: Utf16FromUtf8 walks the bytes with it, advancing by the length it reports and
 * replacing a byte when that length is 0. The way back pairs surrogates and hands each code point
 * to AppendUtf8. Malformed input is replaced, so neither conversion fails.
 */
#include "framework/UnicodeText.h"

#include <cstddef>
#include <cstdint>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void AppendUtf8(std::string& text, char32_t codePoint) {
  const auto put = [&](uint32_t value) { text.push_back(static_cast<char>(value)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// Requires at < bytes.size(), because the lead byte is read before any length check.
CUtf8Sequence Utf8SequenceAt(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  size_t length;
  char32_t codePoint;
  // The second byte's range is narrower than a plain continuation byte's after these
  // leads: that is what excludes the overlong forms, the surrogates and the code points
  // above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of code points below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  // Must come before the reads of the following bytes, which would otherwise run past the end of
  // the text.
  if (bytes.size() - at < length) return {0, 0};
  if (byte(1) < low || byte(1) > high) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return {0, 0};
    // Each continuation byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  return {codePoint, length};
}

size_t Utf8CutLength(std::string_view text, size_t room) {
  if (text.size() <= room) return text.size();
  // The text is longer than room here, so text[length] is a valid read. With room 3, "a" followed
  // by a three-byte character steps back from 3 to 1.
  size_t length = room;
  while (length > 0 && IsContinuation(static_cast<unsigned char>(text[length]))) --length;
  return length;
}

std::u16string Utf16FromUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const CUtf8Sequence decoded = Utf8SequenceAt(bytes, at);
    if (decoded.length == 0) {
      text.push_back(kReplacementCharacter);
      // Advances one byte only, so a well-formed sequence right behind a bad byte is still
      // decoded.
      ++at;
      continue;
    }
    if (decoded.codePoint < 0x10000) {
      text.push_back(static_cast<char16_t>(decoded.codePoint));
    } else {
      // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
      const char32_t above = decoded.codePoint - 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
    }
    at += decoded.length;
  }
  return text;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string bytes;
  // Three bytes per unit is the upper bound: a surrogate pair takes four bytes for its two units.
  bytes.reserve(text.size() * 3);
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
      AppendUtf8(bytes, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[at + 1]} - 0xDC00));
      ++at;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(bytes, kReplacementCharacter);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}
