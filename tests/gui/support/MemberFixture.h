// Party members written into a save image, for the tests of the member editors.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gui {

constexpr uint32_t kSuspendBase = 32768;

// File position of member k's record in the area at areaBase behind a header.
inline size_t MemberPosition(uint32_t header, uint32_t areaBase, uint32_t k) {
  return header + areaBase + 136 + 572 * k;
}

// Gives member k a name (up to 10 raw bytes, zero-padded) and a sex (bit 0 of byte +372).
inline void PutMember(std::vector<unsigned char>& bytes, uint32_t k, const std::string& name, bool female,
                      uint32_t header = 0, uint32_t areaBase = 0) {
  const size_t base = MemberPosition(header, areaBase, k);
  std::memset(bytes.data() + base + 320, 0, 10);
  std::memcpy(bytes.data() + base + 320, name.data(), name.size() < 10 ? name.size() : 10);
  bytes[base + 372] = static_cast<unsigned char>((bytes[base + 372] & 0xFE) | (female ? 1 : 0));
}

// Ends the member list after member k - 1: record k gets an empty name.
inline void EndMembers(std::vector<unsigned char>& bytes, uint32_t k, uint32_t header = 0, uint32_t areaBase = 0) {
  if (k < 13) bytes[MemberPosition(header, areaBase, k) + 320] = 0;
}

}  // namespace gui
