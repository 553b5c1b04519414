/*
 * Builds the learned-skill table at compile time, deriving each record's byte, bit and name from
 * its index alone.
 */
#include "character/SkillRecords.h"

namespace {

constexpr char kUnknownSkill[] = "不明";
// The one skill whose name is known; its trailing space belongs to it.
constexpr size_t kPoisonDagger = 17;
constexpr char kPoisonDaggerName[] = "ポイズンダガー ";

template <size_t N>
constexpr void Append(char (&to)[N], size_t& at, const char* text) {
  // Writes no terminator; the zeroed name array of the record supplies it.
  for (const char* c = text; *c != '\0'; ++c) to[at++] = *c;
}

constexpr CSkillRecord Record(size_t i) {
  CSkillRecord record{static_cast<uint32_t>(i / 8), static_cast<uint32_t>(i % 8), {}};
  size_t at = 0;
  if (i == kPoisonDagger) {
    Append(record.name, at, kPoisonDaggerName);
    return record;
  }
  Append(record.name, at, kUnknownSkill);
  // Three digits suffice for indexes up to 303. Record 42 gets byte 5, bit 2 and the name "不明042".
  record.name[at++] = static_cast<char>('0' + i / 100);
  record.name[at++] = static_cast<char>('0' + i / 10 % 10);
  record.name[at++] = static_cast<char>('0' + i % 10);
  return record;
}

constexpr std::array<CSkillRecord, kSkillRecordCount> BuildRecords() {
  std::array<CSkillRecord, kSkillRecordCount> records{};
  for (size_t i = 0; i < kSkillRecordCount; ++i) records[i] = Record(i);
  return records;
}

}  // namespace

constexpr std::array<CSkillRecord, kSkillRecordCount> kSkillRecords = BuildRecords();
