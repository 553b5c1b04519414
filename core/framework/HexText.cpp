/*
 * Builds hex text one four-bit digit at a time, lowercase for bytes and uppercase for checksums.
 */
#include "framework/HexText.h"

namespace {

constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr char kUpperDigits[] = "0123456789ABCDEF";

}  // namespace

std::string HexBytes(const unsigned char* bytes, size_t count, const char* separator) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) text += separator;
    text += kLowerDigits[bytes[i] >> 4];
    text += kLowerDigits[bytes[i] & 0xF];
  }
  return text;
}

std::string ChecksumHex(uint32_t checksum) {
  std::string text(8, '0');
  // Fills from the last digit backwards, lowest four bits first, so leading zeros stay: 0x1F gives
  // "0000001F".
  for (int i = 7; i >= 0; --i, checksum >>= 4) text[static_cast<size_t>(i)] = kUpperDigits[checksum & 0xF];
  return text;
}
