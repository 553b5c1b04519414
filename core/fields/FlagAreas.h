// The flag areas of the save: the titles, the catalogue, the collection and the destination
// flags are single bits; the encyclopedia and the alchemy recipes are entries whose first
// byte is not 0 once the entry is known. Every region comes from the save map, so the bulk
// commands that clear and fill these areas and the diff that reports them agree on each bit.
#pragma once

#include <cstddef>
#include <cstdint>

// The bits of mask in every byte from first to last, both included.
struct CFlagBytes {
  uint32_t first;
  uint32_t last;
  unsigned char mask;
};

// An area of flags. Bit areas number their flags from 0 in file order: byte by byte, bit 0
// first, counting only the bits of each run's mask. Entry areas number their entries; entry
// k is the byte at entryFirst + entrySize * k.
struct CFlagArea {
  const char* name;  // the stem of its settings commands: "titles" for "titles-max"
  const CFlagBytes* runs;
  size_t runCount;
  uint32_t entryFirst;
  uint32_t entryCount;  // 0 for a bit area
  uint32_t entrySize;

  bool IsEntryArea() const { return entryCount > 0; }
  // How many flags or entries the area holds.
  uint32_t Count() const;
};

extern const CFlagArea kFlagAreas[];
extern const size_t kFlagAreaCount;
