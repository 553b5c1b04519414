// The tables of the appearance selectors: hair style, hair colour, face, skin colour and
// eye colour. Each row has a name and the value stored for a male and for a female
// member. Row 0, "不明" with 255 for both, is shown when the stored value matches no other
// row and leaves the field alone when stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct CHumanTypeRecord {
  char name[20];  // zero-terminated
  uint32_t male;
  uint32_t female;
};

constexpr size_t kHairStyleCount = 12;   // whole byte at member offset 358
constexpr size_t kHairColourCount = 11;  // whole byte at member offset 373
constexpr size_t kFaceCount = 11;        // whole byte at member offset 356
constexpr size_t kSkinCount = 9;         // low four bits of member offset 372; bit 0 is the sex
constexpr size_t kEyeCount = 9;          // high four bits of member offset 372

extern const CHumanTypeRecord kHairStyleTable[kHairStyleCount];
extern const CHumanTypeRecord kFaceTable[kFaceCount];
// Made by their rule: row r is "タイプr" with the value 159 + r (hair colour), 2(r - 1) for a
// male and one more for a female (skin), 16(r - 1) (eyes, in the high four bits).
extern const std::array<CHumanTypeRecord, kHairColourCount> kHairColourTable;
extern const std::array<CHumanTypeRecord, kSkinCount> kSkinTable;
extern const std::array<CHumanTypeRecord, kEyeCount> kEyeTable;
