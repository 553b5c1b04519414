/*
 * Defines the table behind the member's numbers: a row says where a number lies in a member's
 * block, how many bytes it has, its limits, and which two functions read and write it. Every row
 * names the same pair, ShowValue and StoreValue, so a further plain number needs a row and no new
 * code. Offsets count from the start of one member's block, and the caller chooses the member by
 * passing that block's base. Row order carries meaning: job id 3 has its level in row 7 and its
 * experience in row 8, and skill line k is row 27 + k.
 */
#include "character/StatusRows.h"

#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

// Turns the stored number into plain decimal text, without padding. The row's limits play no part,
// so a stored 0 in a level row shows as 0 although that row's minimum is 1. The document is const
// here, which keeps showing apart from storing.
std::string ShowValue(const CSaveData& doc, uint32_t memberBase, const CStatusRow& row) {
  // memberBase picks the member and row.offset the number inside it: for row 8 the address is
  // memberBase + kJobExperience + 12, with width 4. Offset and width must come from the same row,
  // or bytes of a neighbouring number would be read too.
  return std::to_string(doc.ReadValue(memberBase + row.offset, row.width));
}

// Takes a number and not text, so parsing and keeping it within the row's limits must be done
// before the call; value goes on exactly as it comes.
void StoreValue(CSaveData& doc, uint32_t memberBase, const CStatusRow& row, uint32_t value) {
  // The width keeps neighbours intact. Levels lie one byte apart, so a wider write to kJobLevel +
  // 0 would run into the level at kJobLevel + 1; experience rows use width 4, which matches their
  // step of 4 bytes.
  doc.WriteValue(memberBase + row.offset, row.width, value);
}

namespace member = savemap::member;

// label, offset, width, minimum, maximum, min/max flag, show, store.
// Row 0: skill points not yet given to a skill line. Rows 1 to 26: level and experience
// of job id j in rows 2j + 1 and 2j + 2. Rows 27 to 52: the skill lines.
const CStatusRow kStatusRows[kStatusRowCount] = {
    {"スキルポイント", member::kFreeSkillPoints, 1, 0, 255, 1, ShowValue, StoreValue},
    {"Lv [しゅごてんし]", member::kJobLevel + 0, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [しゅごてんし]", member::kJobExperience + 4 * 0, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [せんし]", member::kJobLevel + 1, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [せんし]", member::kJobExperience + 4 * 1, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [そうりょ]", member::kJobLevel + 2, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [そうりょ]", member::kJobExperience + 4 * 2, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [まほうつかい]", member::kJobLevel + 3, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [まほうつかい]", member::kJobExperience + 4 * 3, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [ぶとうか]", member::kJobLevel + 4, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [ぶとうか]", member::kJobExperience + 4 * 4, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [とうぞく]", member::kJobLevel + 5, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [とうぞく]", member::kJobExperience + 4 * 5, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [たびげいにん]", member::kJobLevel + 6, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [たびげいにん]", member::kJobExperience + 4 * 6, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [バトルマスター]", member::kJobLevel + 7, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [バトルマスター]", member::kJobExperience + 4 * 7, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [まほうせんし]", member::kJobLevel + 8, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [まほうせんし]", member::kJobExperience + 4 * 8, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [パラディン]", member::kJobLevel + 9, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [パラディン]", member::kJobExperience + 4 * 9, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [けんじゃ]", member::kJobLevel + 10, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [けんじゃ]", member::kJobExperience + 4 * 10, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [スーパースター]", member::kJobLevel + 11, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [スーパースター]", member::kJobExperience + 4 * 11, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"Lv [レンジャー]", member::kJobLevel + 12, 1, 1, 99, 1, ShowValue, StoreValue},
    {"Ex [レンジャー]", member::kJobExperience + 4 * 12, 4, 0, 99999999, 1, ShowValue, StoreValue},
    {"剑スキル", member::kSkillLines + 0, 1, 0, 100, 1, ShowValue, StoreValue},
    {"ヤリスキル", member::kSkillLines + 1, 1, 0, 100, 1, ShowValue, StoreValue},
    {"短剑スキル", member::kSkillLines + 2, 1, 0, 100, 1, ShowValue, StoreValue},
    {"杖スキル", member::kSkillLines + 3, 1, 0, 100, 1, ShowValue, StoreValue},
    {"ムチスキル", member::kSkillLines + 4, 1, 0, 100, 1, ShowValue, StoreValue},
    {"棍スキル", member::kSkillLines + 5, 1, 0, 100, 1, ShowValue, StoreValue},
    {"ツメスキル", member::kSkillLines + 6, 1, 0, 100, 1, ShowValue, StoreValue},
    {"扇スキル", member::kSkillLines + 7, 1, 0, 100, 1, ShowValue, StoreValue},
    {"オノスキル", member::kSkillLines + 8, 1, 0, 100, 1, ShowValue, StoreValue},
    {"ハンマー", member::kSkillLines + 9, 1, 0, 100, 1, ShowValue, StoreValue},
    {"ブーメラン", member::kSkillLines + 10, 1, 0, 100, 1, ShowValue, StoreValue},
    {"弓スキル", member::kSkillLines + 11, 1, 0, 100, 1, ShowValue, StoreValue},
    {"盾スキル", member::kSkillLines + 12, 1, 0, 100, 1, ShowValue, StoreValue},
    {"素手スキル", member::kSkillLines + 13, 1, 0, 100, 1, ShowValue, StoreValue},
    {"ゆうかん", member::kSkillLines + 14, 1, 0, 100, 1, ShowValue, StoreValue},
    {"しんこう心", member::kSkillLines + 15, 1, 0, 100, 1, ShowValue, StoreValue},
    {"まほう", member::kSkillLines + 16, 1, 0, 100, 1, ShowValue, StoreValue},
    {"きあい", member::kSkillLines + 17, 1, 0, 100, 1, ShowValue, StoreValue},
    {"おたから", member::kSkillLines + 18, 1, 0, 100, 1, ShowValue, StoreValue},
    {"きょくげい", member::kSkillLines + 19, 1, 0, 100, 1, ShowValue, StoreValue},
    {"とうこん", member::kSkillLines + 20, 1, 0, 100, 1, ShowValue, StoreValue},
    {"フォース", member::kSkillLines + 21, 1, 0, 100, 1, ShowValue, StoreValue},
    {"はくあい", member::kSkillLines + 22, 1, 0, 100, 1, ShowValue, StoreValue},
    {"さとり", member::kSkillLines + 23, 1, 0, 100, 1, ShowValue, StoreValue},
    {"オーラ", member::kSkillLines + 24, 1, 0, 100, 1, ShowValue, StoreValue},
    {"サバイバル", member::kSkillLines + 25, 1, 0, 100, 1, ShowValue, StoreValue},
};
