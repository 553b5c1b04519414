// The run-length code of no$gba's compressed save files (method 1). A stream of blocks, each
// led by a code byte: 0 ends the stream; 1 to 0x7F copy that many bytes that follow; 0x81 to
// 0xFF repeat the next byte (code - 0x80) times; 0x80 repeats the next byte as often as the
// 16-bit count after it says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nocash {

struct CDecoded {
  bool ok = false;          // the stream ended with its end code, inside the input
  bool pastLimit = false;   // it stopped because it would have given more than the limit
  size_t streamLength = 0;  // bytes of input up to and with the end code
  std::vector<unsigned char> bytes;
};

// Decodes from the start of input; never reads past size nor writes more than limit bytes
// (a stream that would is not ok).
CDecoded Decode(const unsigned char* input, size_t size, size_t limit);

// The stream for bytes, end code included; Decode gives the bytes back.
std::vector<unsigned char> Encode(const unsigned char* bytes, size_t size);

}  // namespace nocash
