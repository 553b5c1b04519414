// How typed text becomes a number in every editor: leading blanks skipped, one sign, digits
// up to the first other character, no digits giving 0, values beyond the signed 32-bit
// range saturating. The result is then taken as unsigned 32-bit, so a negative entry lands
// above every field maximum and clamps to it.
#pragma once

#include <cstdint>

int32_t ParseEntry(const char* text);
// ParseEntry taken as unsigned: above maximum gives maximum, else below minimum gives minimum.
uint32_t ClampEntry(const char* text, uint32_t minimum, uint32_t maximum);
