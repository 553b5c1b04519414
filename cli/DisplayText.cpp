/*
 * Measures a UTF-8 text in terminal columns by decoding it one sequence at a time and testing each
 * code point against a table of wide ranges.
 */
#include "DisplayText.h"

#include <cstdint>

#include "framework/UnicodeText.h"

namespace {

// Both ends of each range are included.
bool IsWide(uint32_t code) {
  return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0x303E) ||
         (code >= 0x3041 && code <= 0x33FF) || (code >= 0x3400 && code <= 0x4DBF) ||
         (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xA000 && code <= 0xA4CF) ||
         (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
         (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
}

}  // namespace

size_t DisplayWidth(const std::string& utf8) {
  size_t width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const CUtf8Sequence sequence = Utf8SequenceAt(utf8, i);
    // A length of 0 means no sequence could be decoded here: the byte counts as one column and is
    // stepped over alone, so the loop still moves on.
    width += sequence.length != 0 && IsWide(sequence.codePoint) ? 2 : 1;
    i += sequence.length == 0 ? 1 : sequence.length;
  }
  return width;
}
