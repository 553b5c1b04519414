/*
 * Converts between raw bytes and printable text, walking the input once in each direction;
 * UnescapeBytes undoes what EscapeBytes writes.
 */
#include "fields/EscapedText.h"

#include <cstdio>

#include "framework/UnicodeText.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapeBytes(const std::string& bytes) {
  std::string text;
  // The step is made inside the loop: one byte after an escape, otherwise the whole sequence.
  for (size_t i = 0; i < bytes.size();) {
    const CUtf8Sequence sequence = Utf8SequenceAt(bytes, i);
    const size_t length = sequence.length;
    const char32_t code = sequence.codePoint;
    if (length == 0 || code < 0x20 || code == 0x7F) {
      char escaped[5];
      // Without the cast a negative char would widen to eight hex digits.
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(bytes[i]));
      text += escaped;
      ++i;
    } else {
      if (code == '\\') text += '\\';
      text.append(bytes, i, length);
      i += length;
    }
  }
  return text;
}

// On false, bytes holds what was decoded before the bad backslash.
bool UnescapeBytes(const std::string& text, std::string& bytes) {
  bytes.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes.push_back(text[i]);
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      bytes.push_back('\\');
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
               HexDigit(text[i + 3]) >= 0) {
      // For \x41 this is 4 * 16 + 1 = 65.
      bytes.push_back(static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3])));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}
