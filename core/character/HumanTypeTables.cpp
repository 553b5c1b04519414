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
const CHumanTypeRecord kHairColourTable[kHairColourCount] = {
    {"不明", 255, 255},
    {"タイプ1", 160, 160},
    {"タイプ2", 161, 161},
    {"タイプ3", 162, 162},
    {"タイプ4", 163, 163},
    {"タイプ5", 164, 164},
    {"タイプ6", 165, 165},
    {"タイプ7", 166, 166},
    {"タイプ8", 167, 167},
    {"タイプ9", 168, 168},
    {"タイプ10", 169, 169},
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

// Male values are even and female values odd: the lowest bit of the skin nibble is the sex.
// clang-format off
const CHumanTypeRecord kSkinTable[kSkinCount] = {
    {"不明", 255, 255},
    {"タイプ1", 0, 1},
    {"タイプ2", 2, 3},
    {"タイプ3", 4, 5},
    {"タイプ4", 6, 7},
    {"タイプ5", 8, 9},
    {"タイプ6", 10, 11},
    {"タイプ7", 12, 13},
    {"タイプ8", 14, 15},
};
// clang-format on

// Values already shifted into the high four bits.
// clang-format off
const CHumanTypeRecord kEyeTable[kEyeCount] = {
    {"不明", 255, 255},
    {"タイプ1", 0, 0},
    {"タイプ2", 16, 16},
    {"タイプ3", 32, 32},
    {"タイプ4", 48, 48},
    {"タイプ5", 64, 64},
    {"タイプ6", 80, 80},
    {"タイプ7", 96, 96},
    {"タイプ8", 112, 112},
};
// clang-format on
