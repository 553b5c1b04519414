// The rows of the learned-skill list: one per flag of the member's 38-byte learned-skill
// field (member offset 282). Record i stands for byte i / 8 of the field and, counting
// from the most significant bit, bit i % 8 of that byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct CSkillRecord {
  uint32_t byteIndex;  // 0 to 37, from the start of the learned-skill field
  uint32_t bitIndex;   // 0 to 7, 0 being the most significant bit
  char name[52];       // zero-terminated, zero-padded
};

constexpr size_t kSkillRecordCount = 304;
// Made by the rule above; only record 17 has a known name, the others are "不明" and their
// number in three digits.
extern const std::array<CSkillRecord, kSkillRecordCount> kSkillRecords;

// The mask of a record's flag inside its byte.
constexpr uint8_t SkillBitMask(const CSkillRecord& record) {
  return static_cast<uint8_t>(0x80u >> record.bitIndex);
}
