// Byte fixtures for the core tests: a save file image with the magic behind a header of
// the given size, the rest filled with a repeatable pseudo-random pattern so that a test
// sees when a byte it did not mean to touch changes.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace fixture {

constexpr uint32_t kSaveSize = 65536;  // save data and suspend data, 32768 bytes each

inline std::vector<unsigned char> RandomBytes(size_t size, uint32_t seed = 12345) {
  std::vector<unsigned char> bytes(size);
  uint32_t x = seed;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<unsigned char>(x >> 16);
  }
  return bytes;
}

// A file of header + size bytes, magic at the start of the game data (and of the suspend
// area, as the game writes it).
inline std::vector<unsigned char> SaveImage(uint32_t header = 0, uint32_t size = kSaveSize,
                                            uint32_t seed = 12345) {
  std::vector<unsigned char> bytes = RandomBytes(header + size, seed);
  std::memcpy(bytes.data() + header, savemap::kMagic, savemap::kMagicLength);
  if (size >= savemap::kSuspendAreaBase + savemap::kMagicLength)
    std::memcpy(bytes.data() + header + savemap::kSuspendAreaBase, savemap::kMagic, savemap::kMagicLength);
  return bytes;
}

constexpr SaveArea kOpenSave = SaveArea::kSave1;
constexpr SaveArea kOpenSuspend = SaveArea::kSuspend;

// A loaded document over SaveImage(header), the given area open.
inline CSaveData Loaded(uint32_t header = 0, SaveArea area = kOpenSave, uint32_t size = kSaveSize) {
  CSaveData doc;
  doc.Adopt(SaveImage(header, size), area);
  return doc;
}

inline std::vector<unsigned char> Snapshot(const CSaveData& doc) {
  if (!doc.IsLoaded()) return {};
  return std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize());
}

}  // namespace fixture
