// Bytes and checksums as the program shows them in hex, for every front end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Two lowercase digits per byte, separated by separator: "8e 00 ff" (or "8e00ff").
std::string HexBytes(const unsigned char* bytes, size_t count, const char* separator = " ");
// Any bytes that lie together: a vector, a diff's run.
template <typename Bytes>
std::string HexBytes(const Bytes& bytes, const char* separator = " ") {
  return HexBytes(bytes.data(), bytes.size(), separator);
}
// A CRC-32 as eight uppercase digits: "00827714".
std::string ChecksumHex(uint32_t checksum);
