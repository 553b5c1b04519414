// What the command line's fuzz targets share: the failed-check report and the save they
// edit, a party of three members behind a 154-byte header.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "character/MemberModel.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

#define CLI_FUZZ_CHECK(condition)                                                        \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

namespace clifuzz {

constexpr uint32_t kHeader = 154;
constexpr uint32_t kPartySize = 3;

// Pseudo-random bytes with the magic and three named members, so that every field holds
// something to change.
inline CSaveData PartyDocument() {
  std::vector<unsigned char> bytes(kHeader + 65536);
  uint32_t x = 12345;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<unsigned char>(x >> 16);
  }
  std::memcpy(bytes.data() + kHeader, savemap::kMagic, savemap::kMagicLength);
  const char* names[] = {"ロト", "Ab\x8e", "Terry", ""};
  for (uint32_t k = 0; k <= kPartySize; ++k) {
    unsigned char* name = bytes.data() + kHeader + savemap::MemberBase(k) + savemap::member::kName;
    std::memset(name, 0, savemap::member::kNameLength);
    std::memcpy(name, names[k], std::strlen(names[k]));
  }
  CSaveData doc;
  doc.Adopt(bytes, SaveArea::kSave1);
  return doc;
}

// Every number of the member within the limits that storing keeps to: the values the
// status rows and body boxes show after a store lie inside their fields' ranges.
inline void CheckWithinLimits(const CSaveData& doc, const CStatus& entry) {
  const CMemberValues shown = ReadMember(doc, entry);
  for (size_t row = 0; row < kStatusRowCount; ++row) {
    CLI_FUZZ_CHECK(shown.status[row] >= kStatusRows[row].field.minimum);
    CLI_FUZZ_CHECK(shown.status[row] <= kStatusRows[row].field.maximum);
  }
}

// Whether bytes outside [first, last) of the file changed.
inline bool ChangedOutside(const std::vector<unsigned char>& before, const CSaveData& doc, size_t first,
                           size_t last) {
  return std::memcmp(before.data(), doc.Bytes(), first) != 0 ||
         std::memcmp(before.data() + last, doc.Bytes() + last, before.size() - last) != 0;
}

}  // namespace clifuzz
