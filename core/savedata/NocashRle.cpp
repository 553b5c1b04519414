/*
 * Decode walks the stream block by block until the end code, the input's end or the limit; in the
 * last two cases ok stays false and the bytes decoded so far remain in the result. Encode works
 * greedily from the front, writing runs of three or more equal bytes as runs and gathering the
 * rest into copies.
 */
#include "savedata/NocashRle.h"

#include <algorithm>

namespace nocash {

namespace {

constexpr unsigned char kEnd = 0x00;
constexpr unsigned char kLongRun = 0x80;
constexpr size_t kLongestShortBlock = 0x7F;  // of a copy or a short run
constexpr size_t kLongestRun = 0xFFFF;
// A run shorter than this costs more as a run than inside a copy.
constexpr size_t kShortestRun = 3;

size_t RunAt(const unsigned char* bytes, size_t size, size_t at) {
  // Counting starts at 1, so at must be below size.
  size_t length = 1;
  while (at + length < size && length < kLongestRun && bytes[at + length] == bytes[at]) ++length;
  return length;
}

}  // namespace

CDecoded Decode(const unsigned char* input, size_t size, size_t limit) {
  CDecoded decoded;
  size_t at = 0;
  auto emit = [&](const unsigned char* from, size_t count, bool repeat) {
    // The bytes held never exceed limit, so this subtraction cannot wrap below zero.
    if (count > limit - decoded.bytes.size()) {
      decoded.pastLimit = true;
      return false;
    }
    if (repeat)
      decoded.bytes.insert(decoded.bytes.end(), count, *from);
    else
      decoded.bytes.insert(decoded.bytes.end(), from, from + count);
    return true;
  };
  while (at < size) {
    const unsigned char code = input[at++];
    if (code == kEnd) {
      decoded.ok = true;
      decoded.streamLength = at;
      return decoded;
    }
    if (code == kLongRun) {
      if (size - at < 3) return decoded;
      const size_t count = input[at + 1] | size_t{input[at + 2]} << 8;
      if (!emit(input + at, count, true)) return decoded;
      at += 3;
    } else if (code > kLongRun) {
      if (size - at < 1) return decoded;
      // Code 0x85 gives 5 copies of the next byte.
      if (!emit(input + at, code - kLongRun, true)) return decoded;
      at += 1;
    } else {
      if (size - at < code) return decoded;
      if (!emit(input + at, code, false)) return decoded;
      at += code;
    }
  }
  return decoded;  // no end code
}

std::vector<unsigned char> Encode(const unsigned char* bytes, size_t size) {
  std::vector<unsigned char> out;
  size_t at = 0;
  while (at < size) {
    const size_t run = RunAt(bytes, size, at);
    if (run >= kShortestRun) {
      if (run <= kLongestShortBlock) {
        out.push_back(static_cast<unsigned char>(kLongRun + run));
        out.push_back(bytes[at]);
      } else {
        out.push_back(kLongRun);
        out.push_back(bytes[at]);
        // Low byte first, as Decode reads it: a run of 300 (0x012C) ends in 2C 01.
        out.push_back(static_cast<unsigned char>(run));
        out.push_back(static_cast<unsigned char>(run >> 8));
      }
      at += run;
      continue;
    }
    // Copy up to the next run worth coding as one.
    size_t end = at;
    while (end < size && end - at < kLongestShortBlock && RunAt(bytes, size, end) < kShortestRun) ++end;
    // At least 1, since the run at the block's start was too short to code as one; a 0 here would
    // read as the end code.
    out.push_back(static_cast<unsigned char>(end - at));
    out.insert(out.end(), bytes + at, bytes + end);
    at = end;
  }
  out.push_back(kEnd);
  return out;
}

}  // namespace nocash
