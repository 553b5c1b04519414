/*
 * Parses typed text into a saturating signed number, then clamps its unsigned reading to a field's
 * range.
 */
#include "framework/NumberEntry.h"

#include <cctype>
#include <limits>

int32_t ParseEntry(const char* text) {
  if (text == nullptr) return 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t magnitude = 0;
  // One more than the largest int32_t, so that "-2147483648" is still exact; the positive side is
  // cut back by one after the sign is applied.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; *p >= '0' && *p <= '9'; ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > kLimit) magnitude = kLimit;  // saturate; further digits change nothing
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

uint32_t ClampEntry(const char* text, uint32_t minimum, uint32_t maximum) {
  const uint32_t value = static_cast<uint32_t>(ParseEntry(text));
  // The maximum is tested first: "-1" becomes 4294967295 and yields the maximum, not the minimum.
  if (value > maximum) return maximum;
  if (value < minimum) return minimum;
  return value;
}
