#include "character/HumanTypeTables.h"

// name, male value, female value.

// One row per line, so that each table can be held against the game's list.
// clang-format off
const CHumanTypeRecord kHairStyleTable[kHairStyleCount] = {
    {"不明", 255, 255},
    {"タイプ1", 40, 46},
    {"タイプ2", 41, 40},
    {"タイプ3", 42, 41},
    {"タイプ4", 43, 42},
    {"タイプ5", 44, 43},
    {"タイプ6", 45, 44},
    {"タイプ7", 46, 45},
    {"タイプ8", 47, 47},
    {"タイプ9", 48, 48},
    {"タイプ10", 49, 49},
    {"特殊01", 53, 53},
};
// clang-format on

// clang-format off
const CHumanTypeRecord kFaceTable[kFaceCount] = {
    {"不明", 255, 255},
    {"タイプ1", 64, 61},
    {"タイプ2", 60, 60},
    {"タイプ3", 61, 62},
    {"タイプ4", 62, 63},
    {"タイプ5", 63, 64},
    {"タイプ6", 65, 65},
    {"タイプ7", 66, 66},
    {"タイプ8", 67, 67},
    {"タイプ9", 68, 68},
    {"タイプ10", 69, 69},
};
// clang-format on

namespace {

constexpr char kUnknownType[] = "不明";
constexpr char kTypePrefix[] = "タイプ";
constexpr uint32_t kUnknownValue = 255;

// Row 0 "不明" (255 for both), then "タイプ1" on with the values the rule gives for each row.
template <size_t N>
constexpr std::array<CHumanTypeRecord, N> TypesByRule(uint32_t (*male)(uint32_t row),
                                                      uint32_t (*female)(uint32_t row)) {
  std::array<CHumanTypeRecord, N> rows{};
  size_t at = 0;
  for (const char* c = kUnknownType; *c != '\0'; ++c) rows[0].name[at++] = *c;
  rows[0].male = rows[0].female = kUnknownValue;
  for (uint32_t row = 1; row < N; ++row) {
    at = 0;
    for (const char* c = kTypePrefix; *c != '\0'; ++c) rows[row].name[at++] = *c;
    if (row >= 10) rows[row].name[at++] = static_cast<char>('0' + row / 10);
    rows[row].name[at] = static_cast<char>('0' + row % 10);
    rows[row].male = male(row);
    rows[row].female = female(row);
  }
  return rows;
}

constexpr uint32_t HairColour(uint32_t row) { return 159 + row; }
// Male values are even and female values odd: the lowest bit of the skin nibble is the sex.
constexpr uint32_t MaleSkin(uint32_t row) { return 2 * (row - 1); }
constexpr uint32_t FemaleSkin(uint32_t row) { return 2 * (row - 1) + 1; }
// Values already shifted into the high four bits.
constexpr uint32_t Eyes(uint32_t row) { return 16 * (row - 1); }

}  // namespace

constexpr std::array<CHumanTypeRecord, kHairColourCount> kHairColourTable =
    TypesByRule<kHairColourCount>(HairColour, HairColour);
constexpr std::array<CHumanTypeRecord, kSkinCount> kSkinTable = TypesByRule<kSkinCount>(MaleSkin, FemaleSkin);
constexpr std::array<CHumanTypeRecord, kEyeCount> kEyeTable = TypesByRule<kEyeCount>(Eyes, Eyes);
