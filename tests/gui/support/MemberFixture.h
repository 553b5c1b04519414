// Party members written into a save image, for the tests of the member editors.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "savedata/SaveMap.h"

namespace gui {

constexpr uint32_t kSuspendBase = static_cast<uint32_t>(savemap::kSuspendAreaBase);

// The member tests take their offsets from the program's own map, so the record layout of
// the game is held against that map here, once.
namespace member_layout {
using namespace savemap::member;
static_assert(savemap::MemberBase(0) == 136 && savemap::MemberBase(1) == 136 + 572, "records");
static_assert(kJobLevel == 2 && kJobExperience == 28 && kCurrentJob == 80, "jobs");
static_assert(kUnlistedBlock == 88 && kFreeSkillPoints == 244 && kSkillLines == 247, "status");
static_assert(kLearnedSkills == 282 && kLearnedSkillBytes == 38 && kName == 320, "skills, name");
static_assert(kClothes == 352 && kPants == 354 && kHand == 360 && kShoes == 362 && kHead == 364 &&
                  kWeapon == 366 && kShield == 368 && kAccessory == 370,
              "equipment");
static_assert(kFace == 356 && kHairStyle == 358 && kSkinEyes == 372 && kHairColour == 373 &&
                  kBodyWidth == 376 && kBodyHeight == 378,
              "appearance");
}  // namespace member_layout

// File position of member k's record in the area at areaBase behind a header.
inline size_t MemberPosition(uint32_t header, uint32_t areaBase, uint32_t k) {
  return header + areaBase + savemap::MemberBase(k);
}

// Gives member k a name (up to 10 raw bytes, zero-padded) and a sex (bit 0 of the skin byte).
inline void PutMember(std::vector<unsigned char>& bytes, uint32_t k, const std::string& name, bool female,
                      uint32_t header = 0, uint32_t areaBase = 0) {
  using namespace savemap::member;
  const size_t base = MemberPosition(header, areaBase, k);
  std::memset(bytes.data() + base + kName, 0, kNameLength);
  std::memcpy(bytes.data() + base + kName, name.data(),
              name.size() < kNameLength ? name.size() : kNameLength);
  bytes[base + kSkinEyes] = static_cast<unsigned char>((bytes[base + kSkinEyes] & 0xFE) | (female ? 1 : 0));
}

// Ends the member list after member k - 1: record k gets an empty name.
inline void EndMembers(std::vector<unsigned char>& bytes, uint32_t k, uint32_t header = 0,
                       uint32_t areaBase = 0) {
  if (k < savemap::kMemberCount) bytes[MemberPosition(header, areaBase, k) + savemap::member::kName] = 0;
}

// Puts member k's status fields inside their limits and empties its equipment slots, so
// that showing the member and deciding writes every byte back as it was; every other byte
// of the record keeps the image's random content.
inline void KeepMemberInRange(std::vector<unsigned char>& bytes, uint32_t k, uint32_t header = 0,
                              uint32_t areaBase = 0) {
  using namespace savemap::member;
  const size_t base = MemberPosition(header, areaBase, k);
  for (uint32_t job = 0; job < kJobCount; ++job) {
    bytes[base + kJobLevel + job] = static_cast<unsigned char>(1 + bytes[base + kJobLevel + job] % 99);
    // Below 99999999: the top byte at most 0x05.
    bytes[base + kJobExperience + 4 * job + 3] &= 0x03;
  }
  for (uint32_t line = 0; line < kSkillLineCount; ++line)
    bytes[base + kSkillLines + line] = static_cast<unsigned char>(bytes[base + kSkillLines + line] % 101);
  for (uint32_t slot : {kClothes, kPants, kHand, kShoes, kHead, kWeapon, kShield, kAccessory}) {
    bytes[base + slot] = 0xFF;
    bytes[base + slot + 1] = 0xFF;
  }
}

}  // namespace gui
