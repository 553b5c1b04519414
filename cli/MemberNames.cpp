/*
 * Turns the words typed for jobs, skill lines and equipment slots into indexes. Each search walks
 * its table from the start and returns the position of the first exact match, so a name's place in
 * its table is its id and reordering a table changes what a name means. Jobs alone fall back to
 * PlainNumber for a decimal id.
 */
#include "MemberNames.h"

#include "character/StatusRows.h"

const char* const kJobNames[savemap::member::kJobCount] = {
    "guardian-angel", "warrior",       "priest",  "mage", "martial-artist", "thief",  "entertainer",
    "battle-master",  "magic-warrior", "paladin", "sage", "superstar",      "ranger",
};

const char* const kSkillLineNames[savemap::member::kSkillLineCount] = {
    "sword",    "spear",      "dagger",        "wand",   "whip",        "staff",
    "claw",     "fan",        "axe",           "hammer", "boomerang",   "bow",
    "shield",   "bare-hands", "courage",       "faith",  "magic",       "fighting-spirit",
    "treasure", "stunts",     "fighting-soul", "force",  "benevolence", "enlightenment",
    "aura",     "survival",
};

const CPartName kSlotNames[kEquipmentSlotCount] = {
    {"weapon", MemberPart::kWeapon}, {"shield", MemberPart::kShield},       {"head", MemberPart::kHead},
    {"body", MemberPart::kClothes},  {"arms", MemberPart::kHand},           {"legs", MemberPart::kPants},
    {"feet", MemberPart::kShoes},    {"accessory", MemberPart::kAccessory},
};

const CPartName kAppearanceNames[kAppearanceTypeCount] = {
    {"hair-style", MemberPart::kHairStyle},
    {"hair-colour", MemberPart::kHairColour},
    {"face", MemberPart::kFace},
    {"skin-colour", MemberPart::kSkin},
    {"eye-colour", MemberPart::kEye},
};

long long PlainNumber(const std::string& text, long long limit) {
  // The length cap keeps the sum below from overflowing: twelve digits reach at most 999999999999,
  // well inside long long. Leading zeros count towards the twelve.
  if (text.empty() || text.size() > 12) return -1;
  long long value = 0;
  for (char c : text) {
    // A sign, blank or decimal point ends in -1 as well, so no negative number is ever read.
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= limit ? value : -1;
}

int FindJobId(const std::string& text) {
  // JobChoices has one row ahead of the jobs, so id 0 is compared with its row 1 and id 12 with
  // row 13.
  for (size_t id = 0; id < savemap::member::kJobCount; ++id)
    if (text == kJobNames[id] || text == JobChoices()[id + 1].name) return static_cast<int>(id);
  // With 13 jobs the limit is 12: "12" gives 12, while "13" and empty text give -1.
  return static_cast<int>(PlainNumber(text, savemap::member::kJobCount - 1));
}

int FindSkillLine(const std::string& text) {
  for (size_t line = 0; line < savemap::member::kSkillLineCount; ++line)
    if (text == kSkillLineNames[line] || text == kStatusRows[SkillLineRow(line)].label)
      return static_cast<int>(line);
  return -1;
}

int FindSlot(const std::string& text) {
  for (size_t slot = 0; slot < kEquipmentSlotCount; ++slot)
    if (text == kSlotNames[slot].name) return static_cast<int>(slot);
  return -1;
}
