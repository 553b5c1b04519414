/*
 * Turns raw bytes into printable text and back. Utf8SequenceAt judges one position at a time;
 * EscapeBytes copies what it accepts and escapes the rest, and UnescapeBytes undoes both escapes.
 * Backslashes are doubled so that a typed \x41 and an escaped byte can't be confused.
 */
#include "fields/EscapedText.h"

#include <cstdio>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Needs i < text.size(). On a return of 0, code may hold a partial value.
size_t Utf8SequenceAt(const std::string& text, size_t i, uint32_t& code) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  uint32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // minimum is the smallest code point that needs this length; 0xC0 and 0xC1 could only start
    // overlong forms.
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past U+10FFFF: E0 80 80 decodes to 0, below
  // 0x800.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::string EscapeBytes(const std::string& bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size();) {
    uint32_t code = 0;
    const size_t length = Utf8SequenceAt(bytes, i, code);
    if (length == 0 || code < 0x20 || code == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(bytes[i]));
      text += escaped;
      // Only one byte is skipped, so a valid sequence right after a broken lead is still found.
      ++i;
    } else {
      if (code == '\\') text += '\\';
      text.append(bytes, i, length);
      i += length;
    }
  }
  return text;
}

bool UnescapeBytes(const std::string& text, std::string& bytes) {
  // bytes must not be the same string as text. After a false return it holds what was decoded
  // before the bad backslash.
  bytes.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes.push_back(text[i]);
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      bytes.push_back('\\');
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
               HexDigit(text[i + 3]) >= 0) {
      bytes.push_back(static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3])));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}
