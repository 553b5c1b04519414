// When this program was built, as the compiler recorded it.
#pragma once

extern const char kBuildDate[];  // "Dec 20 2026"
extern const char kBuildTime[];  // "23:45:10"
