// The map of the save area: every field the program reads or writes, by area offset.
// Offsets count from the start of the open save area (see CSaveData's addressing rule);
// member-record offsets count from a member base. No editor writes an offset of its own.
#pragma once

#include <cstdint>

namespace savemap {

// A number in the save: where it lies, how many bytes it takes (1 to 4, little-endian)
// and, where the game or the program fixes them, the smallest and largest value stored.
// Every editor and command names its number by one of these, so no width is typed twice.
struct CField {
  uint32_t offset;  // area offset, or offset from the member base for a member field
  uint32_t width;
  uint32_t minimum;
  uint32_t maximum;
};

// A stretch of bytes, from an area offset (or from a member base, for a member's bytes).
struct CByteRange {
  uint32_t offset;
  uint32_t length;
};

// A field without limits of its own: anything its width holds.
constexpr CField Field(uint32_t offset, uint32_t width) {
  return CField{offset, width, 0, width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1};
}

// Magic, checksum and the range it covers.
constexpr char kMagic[] = "DRAGON QUEST IX";
constexpr uint32_t kMagicLength = 15;
constexpr uint32_t kHeaderOffsets[] = {0, 154, 500};  // searched in this order
constexpr uint32_t kChecksum = 132;                   // 4 bytes, CRC-32 of the range below
constexpr uint32_t kChecksumRangeStart = 136;
constexpr uint32_t kChecksumRangeLength = 28508;  // area offsets 136 to 28643
constexpr uint32_t kChecksumRangeEnd = kChecksumRangeStart + kChecksumRangeLength;

// Area table: save data at 0, suspend data 32768 bytes behind it.
constexpr int32_t kSuspendAreaBase = 32768;
constexpr uint32_t kAreaLength = 32768;  // what a copy command carries over

// Party member records.
constexpr uint32_t kMemberFirst = 136;
constexpr uint32_t kMemberSize = 572;
constexpr uint32_t kMemberCount = 13;
constexpr uint32_t MemberBase(uint32_t k) { return kMemberFirst + kMemberSize * k; }

// Item bag.
constexpr uint32_t kItemBagIds = 7664;     // 150 x 2 bytes
constexpr uint32_t kItemBagCounts = 7968;  // 150 x 1 byte
constexpr uint32_t kItemBagSlots = 150;

// Equipment bags: id arrays back to back, then count arrays in the same slot order.
constexpr uint32_t kWeaponBagIds = 8120, kWeaponBagCounts = 10136, kWeaponBagSlots = 272;
constexpr uint32_t kShieldBagIds = 8664, kShieldBagCounts = 10408, kShieldBagSlots = 48;
constexpr uint32_t kClothesBagIds = 8760, kClothesBagCounts = 10456, kClothesBagSlots = 192;
constexpr uint32_t kPantsBagIds = 9144, kPantsBagCounts = 10648, kPantsBagSlots = 96;
constexpr uint32_t kHeadBagIds = 9336, kHeadBagCounts = 10744, kHeadBagSlots = 144;
constexpr uint32_t kHandBagIds = 9624, kHandBagCounts = 10888, kHandBagSlots = 80;
constexpr uint32_t kShoesBagIds = 9784, kShoesBagCounts = 10968, kShoesBagSlots = 112;
constexpr uint32_t kAccessoryBagIds = 10008, kAccessoryBagCounts = 11080, kAccessoryBagSlots = 64;

// Party-wide values.
constexpr uint32_t kMoney = 11448;         // 4 bytes
constexpr uint32_t kBank = 11452;          // 4 bytes
constexpr uint32_t kDestinations = 11788;  // 3 bytes, the low 18 bits
constexpr uint32_t kAlchemyCount = 15016;  // 3 bytes
constexpr uint32_t kTimeCounter = 16024;   // 4 bytes
constexpr uint32_t kBattles = 16032;       // 3 bytes
constexpr uint32_t kQuests = 16035;        // 1 byte
constexpr uint32_t kInnLevel = 23172;      // 1 byte, 1 to 6

// Flag areas.
constexpr uint32_t kCatalogueFirst = 12123;  // bytes 12123..12239 whole
constexpr uint32_t kCatalogueLast = 12239;
constexpr uint32_t kSharedFlagByte = 12240;   // bits 0-6 catalogue, bit 7 collection
constexpr uint32_t kCollectionFirst = 12241;  // bytes 12241..12268 whole
constexpr uint32_t kCollectionLast = 12268;
constexpr uint32_t kCollectionTail = 12269;  // bits 0-6 collection
constexpr uint32_t kEncyclopedia = 13784;    // 307 entries of 4 bytes
constexpr uint32_t kEncyclopediaEntries = 307;
constexpr uint32_t kAlchemyRecipes = 15020;  // 471 entries of 2 bytes
constexpr uint32_t kAlchemyRecipeEntries = 471;
constexpr uint32_t kTitleFirst = 15968;  // bytes 15968..16019 whole
constexpr uint32_t kTitleLast = 16019;
constexpr uint32_t kTitleTail = 16020;       // bits 0-6
constexpr uint32_t kTitleExtra = 16040;      // bits 1, 2, 3, 4, 7
constexpr uint32_t kTitleExtraLast = 16041;  // bit 0

// Member record, offsets from the member base.
namespace member {
constexpr uint32_t kJobLevel = 2;        // + job id, 13 x 1 byte
constexpr uint32_t kJobExperience = 28;  // + 4 x job id, 13 x 4 bytes
constexpr uint32_t kJobCount = 13;
constexpr uint32_t kCurrentJob = 80;     // 1 byte
constexpr uint32_t kUnlistedBlock = 88;  // 156 bytes
constexpr uint32_t kUnlistedBlockLength = 156;
constexpr uint32_t kFreeSkillPoints = 244;  // 1 byte
constexpr uint32_t kSkillLines = 247;       // 26 x 1 byte
constexpr uint32_t kSkillLineCount = 26;
constexpr uint32_t kLearnedSkills = 282;  // 38 bytes, 304 flags, most significant bit first
constexpr uint32_t kLearnedSkillBytes = 38;
constexpr uint32_t kName = 320;  // 10 bytes
constexpr uint32_t kNameLength = 10;
constexpr uint32_t kClothes = 352;  // equipment ids, 2 bytes each
constexpr uint32_t kPants = 354;
constexpr uint32_t kFace = 356;       // 1 byte
constexpr uint32_t kHairStyle = 358;  // 1 byte
constexpr uint32_t kHand = 360;
constexpr uint32_t kShoes = 362;
constexpr uint32_t kHead = 364;
constexpr uint32_t kWeapon = 366;
constexpr uint32_t kShield = 368;
constexpr uint32_t kAccessory = 370;
constexpr uint32_t kSkinEyes = 372;    // bits 0-3 skin (bit 0 = female), bits 4-7 eyes
constexpr uint32_t kHairColour = 373;  // 1 byte
constexpr uint32_t kBodyWidth = 376;   // 2 bytes
constexpr uint32_t kBodyHeight = 378;  // 2 bytes
}  // namespace member

constexpr uint16_t kNoItem = 0xFFFF;  // "nothing" in every 16-bit id field
constexpr uint32_t kItemIdWidth = 2;  // every item id, in the bags and on a member

// The numbers of the save area with their widths and limits.
namespace field {
constexpr CField kChecksum = Field(savemap::kChecksum, 4);
constexpr CField kMoney{savemap::kMoney, 4, 0, 9999999};
constexpr CField kBank{savemap::kBank, 4, 0, 99999999};                // one digit more than the purse
constexpr CField kDestinations{savemap::kDestinations, 3, 0, 262143};  // the low 18 bits
constexpr CField kAlchemyCount{savemap::kAlchemyCount, 3, 0, 129222};  // the game's own limit
constexpr CField kTimeCounter = Field(savemap::kTimeCounter, 4);
constexpr CField kBattles = Field(savemap::kBattles, 3);
constexpr CField kQuests = Field(savemap::kQuests, 1);
constexpr CField kInnLevel{savemap::kInnLevel, 1, 1, 6};
}  // namespace field

// The numbers of a member record, offsets from the member base.
namespace member {
namespace field {
constexpr CField kFreeSkillPoints = Field(member::kFreeSkillPoints, 1);
constexpr CField JobLevel(uint32_t job) { return CField{member::kJobLevel + job, 1, 1, 99}; }
constexpr CField JobExperience(uint32_t job) {
  return CField{member::kJobExperience + 4 * job, 4, 0, 99999999};
}
constexpr CField SkillLine(uint32_t line) { return CField{member::kSkillLines + line, 1, 0, 100}; }
constexpr CField kCurrentJob = Field(member::kCurrentJob, 1);
// Equipped item ids, kNoItem for an empty slot.
constexpr CField kWeapon = Field(member::kWeapon, 2);
constexpr CField kShield = Field(member::kShield, 2);
constexpr CField kHead = Field(member::kHead, 2);
constexpr CField kClothes = Field(member::kClothes, 2);
constexpr CField kHand = Field(member::kHand, 2);
constexpr CField kPants = Field(member::kPants, 2);
constexpr CField kShoes = Field(member::kShoes, 2);
constexpr CField kAccessory = Field(member::kAccessory, 2);
// Appearance: whole bytes, except that skin and eyes share one, a nibble each.
constexpr CField kFace = Field(member::kFace, 1);
constexpr CField kHairStyle = Field(member::kHairStyle, 1);
constexpr CField kSkinEyes = Field(member::kSkinEyes, 1);
constexpr CField kHairColour = Field(member::kHairColour, 1);
constexpr CField kBodyWidth = Field(member::kBodyWidth, 2);
constexpr CField kBodyHeight = Field(member::kBodyHeight, 2);
}  // namespace field
constexpr unsigned char kSkinBits = 0x0F;  // of kSkinEyes; bit 0 is the sex, 1 = female
constexpr unsigned char kEyeBits = 0xF0;   // of kSkinEyes
constexpr unsigned char kFemaleBit = 0x01;
}  // namespace member

}  // namespace savemap

// Values and bits that the party-value panel and the bulk commands write into the fields
// above.
namespace savemap {

constexpr unsigned char kFullBagCount = 99;  // what a filled bag holds of each item
constexpr unsigned char kEmptyBagCount = 0;

constexpr uint32_t kEncyclopediaEntrySize = 4;     // Max writes only the first byte
constexpr unsigned char kEncyclopediaSeen = 0xFF;  // what Max writes there
constexpr uint32_t kAlchemyRecipeEntrySize = 2;    // only the first byte is ever written
// A filled recipe byte: the two low bits set, the upper six bits count entry k + 1.
constexpr unsigned char AlchemyRecipeFull(uint32_t k) { return static_cast<unsigned char>(7 + 4 * k); }

// Flag bits of the partly used bytes. The clear commands also take bit 7 of the two tail
// bytes; the title Max replaces kTitleExtra whole; bits 1-7 of kTitleExtraLast are left alone.
constexpr unsigned char kSharedCatalogueBits = 0x7F;  // of kSharedFlagByte
constexpr unsigned char kSharedCollectionBit = 0x80;  // of kSharedFlagByte
constexpr unsigned char kCollectionTailBits = 0x7F;   // of kCollectionTail
constexpr unsigned char kTitleTailBits = 0x7F;        // of kTitleTail
constexpr unsigned char kTitleExtraBits = 0x9E;       // of kTitleExtra: bits 1-4 and 7
constexpr unsigned char kTitleExtraLastBit = 0x01;    // of kTitleExtraLast

}  // namespace savemap
