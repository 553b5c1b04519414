// The catalogue of named values: one name per value, the names of earlier releases still
// taken, the window's own labels, and byte ranges that hold every byte an edit of the value
// changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "bulk/Bags.h"
#include "bulk/CommandTable.h"
#include "character/EquipmentCatalogues.h"
#include "character/MemberModel.h"
#include "character/StatusRows.h"
#include "fields/Catalogue.h"
#include "party/InputInfo.h"
#include "savedata/SaveData.h"

namespace {

using fields::CValueInfo;

// A save whose first three records carry names and the fourth none: three listed members.
CSaveData ThreeMembers(uint32_t header = 0) {
  // Builds a raw file image, so the header length has to be added to each position by hand here;
  // the document's own read and write calls further down take offsets without it.
  std::vector<unsigned char> bytes = fixture::SaveImage(header);
  for (uint32_t k = 0; k < 4; ++k) {
    const uint32_t name = header + savemap::MemberBase(k) + savemap::member::kName;
    // The whole field is cleared before one letter goes in, so the three names are exactly "A",
    // "B" and "C", and the fourth record is left with an empty one.
    std::memset(bytes.data() + name, 0, savemap::member::kNameLength);
    if (k < 3) bytes[name] = static_cast<unsigned char>('A' + k);
  }
  CSaveData doc;
  doc.Adopt(bytes, fixture::kOpenSave);
  return doc;
}

TEST(Catalogue, EveryValueHasOneNameThatFindsItAgain) {
  const CSaveData doc = ThreeMembers();
  const std::vector<CValueInfo> values = fields::ListValues(doc);
  std::set<std::string> names;
  size_t bagSlots = 0, members = 0;
  for (const CValueInfo& value : values) {
    // insert() reports false in its second member for a name already in the set, so a duplicate is
    // caught at its second appearance and named in the message.
    EXPECT_TRUE(names.insert(value.name).second) << "twice: " << value.name;
    // Names stay within printable ASCII without spaces. A byte of a Japanese label fails one of
    // the two bounds whether char is signed or unsigned, so a label that leaks into a name is
    // noticed.
    for (char c : value.name) EXPECT_TRUE(c > ' ' && c < 0x7F) << value.name;
    // The listed name goes back through the lookup, so ListValues and FindValue cannot drift
    // apart. ASSERT stops before an empty optional is read.
    const std::optional<CValueInfo> found = fields::FindValue(doc, value.name);
    ASSERT_TRUE(found) << value.name;
    EXPECT_EQ(found->name, value.name);
    if (value.group == fields::Group::kBag) ++bagSlots;
    // Member numbers count from 1, so the largest one seen equals how many members were listed.
    if (value.group == fields::Group::kMember) members = std::max(members, size_t(value.member));
  }
  // One term for each bag, 1158 slots in all. The 272 is the weapon bag, whose last slot is
  // therefore 271.
  EXPECT_EQ(bagSlots, 150u + 272 + 48 + 192 + 96 + 144 + 80 + 112 + 64);
  EXPECT_EQ(members, 3u);
  EXPECT_FALSE(fields::FindValue(doc, "member.4.job"));
}

// Each row gives an accepted spelling and the one name it must resolve to: older plurals, Japanese
// labels, a job by its id (1 is the warrior) and a skill number padded with zeros. The last row
// checks that a current name maps to itself.
TEST(Catalogue, EarlierNamesStillFindTheirValue) {
  const CSaveData doc = ThreeMembers();
  const struct {
    const char* given;
    const char* name;
  } cases[] = {
      {"armour-max", "body-max"},
      {"items-clear", "item-clear"},
      {"weapons-max", "weapon-max"},
      {"accessories-clear", "accessory-clear"},
      {"お金Max", "money-max"},
      {"member.2.level.せんし", "member.2.level.warrior"},
      {"member.2.exp.1", "member.2.exp.warrior"},
      {"member.1.skill-line.剑スキル", "member.1.skill-line.sword"},
      {"member.3.skill.017", "member.3.skill.17"},
      {"member.1.equip.body", "member.1.equip.body"},
  };
  for (const auto& c : cases) {
    const std::optional<CValueInfo> found = fields::FindValue(doc, c.given);
    ASSERT_TRUE(found) << c.given;
    // Finding something is not enough. The result has to carry the current name, or an old
    // spelling could silently lead to a neighbouring value.
    EXPECT_EQ(found->name, c.name) << c.given;
  }
}

// Checks what a user sees beside a value, looked up by its ASCII name. A change of label, unit or
// limit in the tables has to be repeated here on purpose.
TEST(Catalogue, LabelsUnitsAndLimitsAreTheWindows) {
  const CSaveData doc = ThreeMembers();
  const struct {
    const char* name;
    const char* label;
    const char* unit;
    // Commands and choices have no numeric range and carry 0 for both limits. For a bag slot the
    // limits bound the count, 1 to 99, and not the item id.
    uint32_t minimum, maximum;
  } cases[] = {
      {"money", "お金", "G", 0, 9999999},
      {"inn", "リッカ宿屋", "Level", 1, 6},
      {"alchemy", "炼金回数", "回", 0, 129222},
      {"body-max", "铠Max", "", 0, 0},
      {"member.1.skill-points", "スキルポイント", "", 0, 255},
      {"member.1.level.warrior", "Lv [せんし]", "", 1, 99},
      {"member.1.exp.ranger", "Ex [レンジャー]", "", 0, 99999999},
      {"member.1.skill-line.sword", "剑スキル", "", 0, 100},
      {"member.1.body-width", "たいけい[横]", "", 0, 65535},
      {"member.1.hair-style", "かみがた", "", 0, 0},
      {"member.1.eye-colour", "めのいろ", "", 0, 0},
      {"member.1.equip.body", "铠", "", 0, 0},
      {"member.1.unlisted", "↓以外", "", 0, 0},
      {"bag.arms.0", "手袋", "", 1, 99},
      {"bag.item.149", "アイテム", "", 1, 99},
  };
  for (const auto& c : cases) {
    const std::optional<CValueInfo> value = fields::FindValue(doc, c.name);
    ASSERT_TRUE(value) << c.name;
    EXPECT_EQ(value->label, c.label) << c.name;
    EXPECT_EQ(value->unit, c.unit) << c.name;
    EXPECT_EQ(value->minimum, c.minimum) << c.name;
    EXPECT_EQ(value->maximum, c.maximum) << c.name;
  }
}

TEST(Catalogue, EveryJobsRowsCarryTheJobsName) {
  // Both arrays are indexed by job id, so their order matters: entry 10 is けんじゃ in one and "sage"
  // in the other.
  const char* const names[] = {"しゅごてんし", "せんし",     "そうりょ",     "まほうつかい",
                               "ぶとうか",     "とうぞく",   "たびげいにん", "バトルマスター",
                               "まほうせんし", "パラディン", "けんじゃ",     "スーパースター",
                               "レンジャー"};
  const char* const ascii[] = {
      "guardian-angel", "warrior",       "priest",  "mage", "martial-artist", "thief", "entertainer",
      "battle-master",  "magic-warrior", "paladin", "sage", "superstar",      "ranger"};
  for (size_t job = 0; job < std::size(names); ++job) {
    // The level is looked up by its ASCII name and the experience by its Japanese one, so both
    // spellings are tried for each of the jobs.
    const fields::CMemberField* level = fields::FindMemberField(std::string("level.") + ascii[job]);
    const fields::CMemberField* experience = fields::FindMemberField(std::string("exp.") + names[job]);
    ASSERT_TRUE(level && experience) << ascii[job];
    EXPECT_EQ(level->label, std::string("Lv [") + names[job] + "]");
    EXPECT_EQ(experience->label, std::string("Ex [") + names[job] + "]");
    // Offsets count from the start of the member's record: one byte per level from 2, four bytes
    // per experience from 28. Job 12 thus has its level at 14 and its experience at 76.
    EXPECT_EQ(level->bytes[0].offset, 2 + job);
    EXPECT_EQ(experience->bytes[0].offset, 28 + 4 * job);
  }
}

TEST(Catalogue, TheMemberFormFollowsThePanel) {
  const std::vector<fields::CMemberField>& form = fields::MemberFields();
  // Guards the three fixed positions read next; a shorter form ends the test here.
  ASSERT_GE(form.size(), 3u);
  EXPECT_EQ(form[0].key, "name");
  EXPECT_EQ(form[1].key, "job");
  EXPECT_EQ(form[2].key, "sex");
  // Keys are gathered in form order, so the comparisons below check the sequence of the rows as
  // well as their presence.
  std::vector<std::string> status, equipment;
  for (const fields::CMemberField& field : form) {
    if (field.editor == fields::MemberEditor::kStatusRow) status.push_back(field.key);
    if (field.editor == fields::MemberEditor::kEquipment) equipment.push_back(field.key);
  }
  // Must hold before index 52 is read. Row 0 is the skill points, then each job takes a level row
  // and an experience row, so job 1 has rows 3 and 4.
  ASSERT_EQ(status.size(), kStatusRowCount);
  EXPECT_EQ(status[0], "skill-points");
  EXPECT_EQ(status[1], "level.guardian-angel");
  EXPECT_EQ(status[4], "exp.warrior");
  EXPECT_EQ(status[52], "skill-line.survival");
  // The panel's column, top to bottom.
  EXPECT_EQ(equipment,
            (std::vector<std::string>{"equip.weapon", "equip.shield", "equip.head", "equip.body",
                                      "equip.arms", "equip.legs", "equip.feet", "equip.accessory"}));
  const fields::CMemberField* weapon = fields::FindMemberField("equip.weapon");
  ASSERT_NE(weapon, nullptr);
  // The options include the row for an empty slot at index 0, so the first real weapon is option
  // 1.
  ASSERT_EQ(weapon->options.size(), kWeaponRecordCount);
  EXPECT_EQ(weapon->options[0].label, "そうびなし");
  EXPECT_EQ(weapon->options[1].label, "くだものナイフ");
  EXPECT_EQ(weapon->options[1].number, 19050u);
}

TEST(Catalogue, ValuesReadAsTheWindowShowsThem) {
  CSaveData doc = ThreeMembers();
  // MemberBase counts from 0 while names count from 1, so this record is "member.2" in the cases
  // below.
  const uint32_t base = savemap::MemberBase(1);
  doc.WriteValue(savemap::kMoney, 4, 1234);
  doc.WriteByte(base + savemap::member::kCurrentJob, 10);     // けんじゃ
  doc.WriteValue(base + savemap::member::kWeapon, 2, 19056);  // a gap in the catalogue
  // Ids take two bytes each and counts one byte each in separate arrays, so slot 47 has its id at
  // 2 * 47 and its count at 47.
  doc.WriteValue(savemap::kShieldBagIds + 2 * 47, 2, 21000);
  doc.WriteByte(savemap::kShieldBagCounts + 47, 5);
  // An empty slot holds the id 0xFFFF with a count of 0. The reading shows it as "none" but still
  // reports the stored number.
  doc.WriteValue(savemap::kShieldBagIds, 2, 0xFFFF);
  doc.WriteByte(savemap::kShieldBagCounts, 0);
  const struct {
    const char* name;
    const char* text;
    uint32_t number;
  } cases[] = {
      {"money", "1234", 1234},
      {"member.2.job", "けんじゃ", 10},
      {"member.2.name", "B", 0},
      {"member.2.equip.weapon", "そうびなし", 19056},  // shown empty, the stored id beside it
      {"bag.shield.47", "21000:5", 21000},
      {"bag.shield.0", "none", 0xFFFF},
      {"money-max", "", 0},
  };
  fields::CValueReader reader(doc);
  for (const auto& c : cases) {
    const std::optional<CValueInfo> value = fields::FindValue(doc, c.name);
    ASSERT_TRUE(value) << c.name;
    const fields::CValueReading reading = reader.Read(*value);
    EXPECT_EQ(reading.text, c.text) << c.name;
    EXPECT_EQ(reading.number, c.number) << c.name;
    // The one-call form has to give the same text as the reader.
    EXPECT_EQ(fields::ValueText(doc, *value), c.text) << c.name;
  }
  // A member another document lacks reads as absent.
  CSaveData other = ThreeMembers();
  // Clearing the first byte of the second name leaves this document with fewer than three listed
  // members, so the value found in doc points at a member that is not there.
  other.WriteByte(savemap::MemberBase(1) + savemap::member::kName, 0);
  EXPECT_FALSE(fields::CValueReader(other).Read(*fields::FindValue(doc, "member.3.job")).present);
}

// A typed value for the value that differs from what it holds, as the editors take it.
std::string OtherValue(const CValueInfo& value, const fields::CValueReading& now) {
  switch (value.kind) {
    case fields::Kind::kNumber:
      // Goes to the maximum unless the value is already there, then to the minimum, so the result
      // differs as long as the two limits do. Money at 1234 becomes 9999999.
      return std::to_string(now.number == value.maximum ? value.minimum : value.maximum);
    case fields::Kind::kFlag:
      return now.number != 0 ? "off" : "on";
    case fields::Kind::kName:
      return "Zz";
    case fields::Kind::kChoice:
      // Row 0 of the job and the appearance stores nothing, so a row other than 0.
      return (*value.options)[now.row != 1 ? 1 : value.options->size() > 2 ? 2 : 0].label;
    case fields::Kind::kAction:
      return (*value.options)[0].name;
    case fields::Kind::kBagSlot:
      // Typed as id:count, using the last item on offer for the bag and a count of 7.
      return std::to_string((*value.options).back().number) + ":7";
    case fields::Kind::kCommand:
      return "on";
  }
  return {};
}

bool Covers(const std::vector<fields::CByteRange>& ranges, uint32_t offset) {
  // Ranges are half open: offset 10 with length 2 covers 10 and 11 but not 12. Overlapping ranges
  // do no harm, since one hit is enough.
  for (const fields::CByteRange& range : ranges)
    if (offset >= range.offset && offset < range.offset + range.length) return true;
  return false;
}

// Every value of member 2 and of the party, every command and a bag slot at either end of
// each bag, each edited alone on a document whose member was stored once already: the
// bytes that change lie within the value's ranges, and the edit changes something.
TEST(Catalogue, AnEditChangesOnlyBytesItsValueCovers) {
  // A header of 154 bytes keeps file positions and area offsets apart, so mixing the two up would
  // show as a change outside the ranges.
  CSaveData settled = ThreeMembers(154);
  CStatus entry = ListMembers(settled)[1].entry;
  // Writing the member back unchanged settles any bytes that a store rewrites by itself. Without
  // it those bytes would be blamed on the first edit of each value.
  StoreMember(settled, entry, ReadMember(settled, entry));
  const std::vector<unsigned char> before = fixture::Snapshot(settled);
  // Snapshots are indexed by file position and value ranges by area offset; subtracting this
  // origin turns the first into the second.
  const uint32_t origin = settled.HeaderOffset() + settled.AreaBase();
  fields::CValueReader reader(settled);
  const std::vector<CValueInfo> values = fields::ListValues(settled);
  // The appearance is stored by the sex, so a change of sex rewrites it too.
  std::vector<fields::CByteRange> appearance;
  for (const CValueInfo& value : values)
    if (value.member == 2 && fields::MemberFields()[value.index].editor == fields::MemberEditor::kAppearance)
      appearance.insert(appearance.end(), value.bytes.begin(), value.bytes.end());
  for (const CValueInfo& value : values) {
    if (value.group == fields::Group::kMember && value.member != 2) continue;
    // Slot numbers start at 0, so slot + 1 equals the bag's size only at the last slot.
    if (value.group == fields::Group::kBag && value.slot != 0 && value.slot + 1 != kBags[value.index].slots)
      continue;
    SCOPED_TRACE(value.name);
    // A fresh copy for each value keeps edits from piling up, so each difference from the snapshot
    // belongs to this one edit.
    CSaveData doc = settled;
    fields::CEditSession edit(doc);
    edit.Set(value.name, OtherValue(value, reader.Read(value)));
    edit.Apply(doc);
    const std::vector<unsigned char> after = fixture::Snapshot(doc);
    std::vector<fields::CByteRange> allowed = value.bytes;
    if (value.name == "member.2.sex") allowed.insert(allowed.end(), appearance.begin(), appearance.end());
    size_t changed = 0;
    for (size_t p = 0; p < after.size(); ++p) {
      if (after[p] == before[p]) continue;
      ++changed;
      // For a byte ahead of the area the subtraction wraps to a huge offset that no range reaches,
      // so a damaged header fails here as well.
      EXPECT_TRUE(Covers(allowed, static_cast<uint32_t>(p - origin))) << "byte at area offset " << p - origin;
    }
    // An action is only held to its ranges and may leave the bytes as they were. The other kinds
    // were given a differing value, so no change means the edit was lost.
    if (value.kind != fields::Kind::kAction) {
      EXPECT_GT(changed, 0u);
    }
  }
}

TEST(Catalogue, AnUnknownNameOrValueIsRefusedInOneLine) {
  const CSaveData doc = ThreeMembers();
  // The rows sit just past a limit or in the wrong catalogue: slot 272 of 272, counts 0 and 100,
  // the shield id 21000 for a weapon. 65535 is refused as a typed item even though empty slots
  // store it.
  const struct {
    const char* name;
    const char* typed;
    const char* message;
  } cases[] = {
      {"gold", "1", "unknown field 'gold'"},
      {"member.4.job", "sage", "no member 4 (the area lists 3)"},
      {"member.1.level.cook", "5", "unknown level 'cook' in member.1.level.cook"},
      {"bag.hat.0", "none", "unknown bag 'hat' in bag.hat.0"},
      {"bag.weapon.272", "19050", "no slot 272 in bag.weapon.272 (the weapon bag has 272)"},
      {"bag.weapon.0", "21000", "unknown item 21000 for bag.weapon.0"},
      {"bag.weapon.0", "そうびなし", "unknown item 'そうびなし' for bag.weapon.0"},
      {"bag.weapon.0", "65535", "unknown item 65535 for bag.weapon.0"},
      {"bag.item.0", "19050", "unknown item 19050 for bag.item.0"},
      {"bag.weapon.0", "19050:0", "count '0' for bag.weapon.0 is not 1 to 99"},
      {"bag.weapon.0", "19050:100", "count '100' for bag.weapon.0 is not 1 to 99"},
      {"money-max", "yes", "unknown value 'yes' for money-max"},
  };
  for (const auto& c : cases) {
    // A new session for each row, so a refused edit cannot influence the next one. Set() itself
    // has to throw; Apply() is never reached.
    fields::CEditSession edit(doc);
    try {
      edit.Set(c.name, c.typed);
      ADD_FAILURE() << c.name << "=" << c.typed << " was taken";
    } catch (const fields::CFieldError& error) {
      // Searches for the message inside the error text, so words around it are allowed, but a line
      // break is not.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    }
  }
}

}  // namespace

namespace {

// The session applies what the window would store for the same edits, in the window's
// order: party values and members as their "決定", bag slots, and the ticked settings rows
// last, as the save runs them.
TEST(EditSession, AppliesEditsInTheWindowsOrder) {
  const CSaveData original = ThreeMembers(500);
  // Both documents start from the same bytes. One is edited through the session, the other by
  // direct calls in the order the session must follow.
  CSaveData edited = original;
  fields::CEditSession edit(edited);
  // Deliberately typed out of order, with a command before the value it overrides and a clear
  // before the slot it empties, so applying edits in typing order would give different bytes.
  for (const auto& [name, typed] : std::vector<std::pair<std::string, std::string>>{
           {"money-max", "on"},  // ticked first, still runs after the typed money
           {"money", "5"},
           {"bag.weapon.0", "19050:3"},
           {"body-clear", "on"},
           {"bag.body.0", "13000"},  // the clear row runs after it
           {"member.3.level.sage", "150"},
           {"member.1.hair-style", "3"},
           {"member.3.exp.sage", "-1"},
           {"inn-max", "on"},
           {"inn-max", "off"},  // unticked again
       })
    edit.Set(name, typed);
  edit.Apply(edited);

  CSaveData window = original;
  StoreInputValue(window, kInputInfoTable[0], "5");
  std::vector<CListedMember> members = ListMembers(window);
  CMemberValues first = ReadMember(window, members[0].entry);
  SelectRow(first, MemberPart::kHairStyle, 3);
  CMemberValues third = ReadMember(window, members[2].entry);
  // Job id 10 is the sage. "150" lies above the level limit and "-1" below zero; both sides get
  // the same raw text, so the session must treat such input just as the panel does.
  SetStatusText(third, StatusRowOf(savemap::member::field::JobLevel(10)), "150");
  SetStatusText(third, StatusRowOf(savemap::member::field::JobExperience(10)), "-1");
  StoreMember(window, members[2].entry, third);  // first named, first stored
  StoreMember(window, members[0].entry, first);
  StoreBagSlot(window, kBags[1], 0, {19050, 3});
  // The edit named only the id 13000, and the matching store uses a count of 99. The clear row
  // ticked below then empties this slot again.
  StoreBagSlot(window, kBags[4], 0, {13000, 99});
  // Starts with nothing ticked. "inn-max" was switched on and off again, so it has no entry here
  // and must leave no trace in the session.
  bool ticked[kSettingCommandCount] = {};
  ticked[3] = true;   // お金Max
  ticked[20] = true;  // 铠クリア
  RunTickedCommands(window, ticked);
  EXPECT_TRUE(fixture::Snapshot(edited) == fixture::Snapshot(window));
  // The snapshots could agree and both be wrong, so three results are pinned: money is 9999999 and
  // not the typed 5, the body slot is empty, and the weapon slot keeps its item.
  EXPECT_EQ(edited.ReadValue(savemap::kMoney, 4), 9999999u);
  EXPECT_EQ(edited.ReadValue(savemap::kClothesBagIds, 2), 0xFFFFu);
  EXPECT_EQ(edited.ReadValue(savemap::kWeaponBagIds, 2), 19050u);
}

TEST(EditSession, ARefusedValueLeavesTheMemberAsShown) {
  const CSaveData original = ThreeMembers();
  CSaveData edited = original;
  fields::CEditSession edit(edited);
  edit.Set("member.2.level.warrior", "7");
  // 21000 is a shield id. The refusal must not disturb the level already accepted for the same
  // member.
  EXPECT_THROW(edit.Set("member.2.equip.weapon", "21000"), fields::CFieldError);
  // The face table ends at タイプ10, so this label matches no row. It is the only edit tried on
  // member 3.
  EXPECT_THROW(edit.Set("member.3.face", "タイプ99"), fields::CFieldError);
  edit.Apply(edited);
  // Member 3 was never taken, so "決定" never ran on it; member 2 has only its level.
  CSaveData window = original;
  // The expected document stores member 2 alone. Had the session also stored member 3, bytes which
  // that store rewrites could differ here.
  CStatus second = ListMembers(window)[1].entry;
  CMemberValues shown = ReadMember(window, second);
  SetStatusText(shown, StatusRowOf(savemap::member::field::JobLevel(1)), "7");
  StoreMember(window, second, shown);
  EXPECT_TRUE(fixture::Snapshot(edited) == fixture::Snapshot(window));
}

}  // namespace
