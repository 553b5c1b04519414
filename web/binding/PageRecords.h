// The plain records the page's calls into the core answer with, beside the values they carry.
#pragma once

#include <cstdint>
#include <string>

// A file (or a member file) taken, or refused and why, in Japanese as the core words it.
struct CVerdict {
  bool done = false;
  std::string reason;
};

// What storing the page's edits came to: whether a byte changed, or which of the edits the core
// refused (and then nothing was stored) with the catalogue's line.
struct CStoreOutcome {
  bool changed = false;
  int32_t refused = -1;  // the refused edit's place in the list handed in; -1 for none
  std::string message;
};
