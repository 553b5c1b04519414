/*
 * Builds one static table of the values a member has, and uses its rows to find a value by key,
 * edit it in a CMemberValues and show it as text. A row's position is the index that callers pass
 * around, while its editor, part and own index say which piece of CMemberValues it drives.
 * FindMemberField maps typed keys, other spellings included, to rows. EditMemberField takes typed
 * text, PickMemberRow takes an option's row, and ShownMemberValue reads back. Edits touch the
 * values in memory; ReadMemberField also looks at the document, for the number a choice stores.
 */
#include "fields/MemberFieldTable.h"

#include <map>

#include "bulk/Bags.h"
#include "character/JobTable.h"
#include "character/PanelLabels.h"
#include "character/SkillRecords.h"
#include "character/StatusRows.h"
#include "fields/EscapedText.h"
#include "fields/ValueNames.h"
#include "savedata/SaveData.h"

namespace fields {

namespace member = savemap::member;
namespace mfield = savemap::member::field;

namespace {

constexpr char kOn[] = "on";
constexpr char kOff[] = "off";

CByteRange Bytes(const savemap::CField& field) { return {field.offset, field.width}; }

// A row of the form; part is the panel's editor it belongs to.
CMemberField Field(std::string key, std::string label, Kind kind, std::vector<CByteRange> bytes,
                   MemberEditor editor, MemberPart part, size_t index = 0, std::string keyword = {}) {
  CMemberField row;
  row.key = std::move(key);
  row.label = std::move(label);
  row.kind = kind;
  row.bytes = std::move(bytes);
  row.editor = editor;
  row.part = part;
  row.index = index;
  row.keyword = std::move(keyword);
  return row;
}

// The limits are copied from the save map's field, so the form and the stored field share one
// range.
CMemberField Number(std::string key, std::string label, const savemap::CField& field, MemberEditor editor,
                    MemberPart part, size_t index, std::string keyword = {}) {
  CMemberField row = Field(std::move(key), std::move(label), Kind::kNumber, {Bytes(field)}, editor, part,
                           index, std::move(keyword));
  row.minimum = field.minimum;
  row.maximum = field.maximum;
  return row;
}

CMemberField Choice(std::string key, std::string label, Kind kind, std::vector<COption> options,
                    std::vector<CByteRange> bytes, MemberEditor editor, MemberPart part, size_t index = 0,
                    std::string keyword = {}) {
  CMemberField row = Field(std::move(key), std::move(label), kind, std::move(bytes), editor, part, index,
                           std::move(keyword));
  row.options = std::move(options);
  return row;
}

// A choice picked from a table of the member model (ChoiceFieldOf): its rows as options,
// a row's number being its stored value (job id, item id) or, for the appearance, whose
// values depend on the sex, the row itself.
CMemberField TableChoice(std::string key, std::string label, MemberEditor editor, MemberPart part,
                         bool numbersAreValues, size_t index = 0, std::string keyword = {}) {
  const CChoiceField& choice = *ChoiceFieldOf(part);
  std::vector<COption> options;
  const CChoiceTable& rows = choice.table();
  // Row 0 is kept, so an option's position is its table row. SelectRow and ChoiceRow rely on that:
  // both are used with option positions directly.
  for (size_t row = 0; row < rows.size(); ++row)
    options.push_back({rows[row].name, "", numbersAreValues ? rows[row].male : static_cast<uint32_t>(row)});
  return Choice(std::move(key), std::move(label), Kind::kChoice, std::move(options), {Bytes(choice.field)},
                editor, part, index, std::move(keyword));
}

// The status row's key: what "set" takes after "member.N.".
CMemberField StatusField(size_t row) {
  // The row is recognised by the offset of its field, not by its position, so reordering
  // kStatusRows does not change the keys that are built from a job or a skill line.
  const CStatusRow& status = kStatusRows[row];
  const auto named = [&](std::string key, const char* keyword) {
    return Number(std::move(key), status.label, status.field, MemberEditor::kStatusRow, MemberPart::kStatus,
                  row, keyword);
  };
  if (status.field.offset == mfield::kFreeSkillPoints.offset) return named("skill-points", "");
  // Tries each job id until its level or experience field lies at the row's offset; the level row
  // of the job whose key is warrior becomes level.warrior.
  for (uint32_t job = 0; job < member::kJobCount; ++job) {
    if (status.field.offset == mfield::JobLevel(job).offset)
      return named(std::string("level.") + JobWithId(job)->key, "JOB");
    if (status.field.offset == mfield::JobExperience(job).offset)
      return named(std::string("exp.") + JobWithId(job)->key, "JOB");
  }
  for (uint32_t line = 0; line < member::kSkillLineCount; ++line)
    if (status.field.offset == mfield::SkillLine(line).offset)
      return named(std::string("skill-line.") + kSkillLineTable[line].name, "LINE");
  // A row that matched nothing above is still reachable, by its position: row 12 would be
  // status-row.12. Such a key does change when the rows are reordered.
  return named("status-row." + std::to_string(row), "ROW");
}

std::vector<CMemberField> BuildFields() {
  std::vector<CMemberField> fields;
  // The two zeros are limits, which a name does not have; Bytes uses the offset and width alone.
  const savemap::CField name{member::kName, member::kNameLength, 0, 0};
  fields.push_back(Field("name", panellabel::kMemberGroup, Kind::kName, {Bytes(name)}, MemberEditor::kName,
                         MemberPart::kName));

  CMemberField job = TableChoice("job", panellabel::kMemberGroup, MemberEditor::kJob, MemberPart::kJob, true);
  // TableChoice leaves the ASCII names empty. They are filled in by position, so the rows of the
  // job choice must run in the order of kJobTable.
  for (size_t row = 0; row < kJobRowCount; ++row) job.options[row].name = kJobTable[row].key;
  fields.push_back(job);

  fields.push_back(Choice("sex", panellabel::kMemberGroup, Kind::kChoice,
                          {{kSexNames[0], "male", 0}, {kSexNames[1], "female", 1}},
                          {Bytes(mfield::kSkinEyes)},  // bit 0 is the sex
                          MemberEditor::kSex, MemberPart::kSex));
  fields.push_back(
      Choice("unlisted", panellabel::kBlock, Kind::kAction,
             {{panellabel::kBlockStrongest, "strongest", 0}, {panellabel::kBlockNormal, "normal", 1}},
             {{member::kUnlistedBlock, member::kUnlistedBlockLength}}, MemberEditor::kBlock,
             MemberPart::kStrongestBlock));
  // Kept as a position and not as a reference, because the push_back calls below may move the
  // vector's elements. The row starts without bytes and gains them as the status rows are added.
  const size_t limits = fields.size();
  fields.push_back(Choice("status", std::string(panellabel::kWeakest) + " / " + panellabel::kStrongest,
                          Kind::kAction,
                          {{panellabel::kWeakest, "weakest", 0}, {panellabel::kStrongest, "strongest", 1}},
                          {}, MemberEditor::kStatusLimits, MemberPart::kStatus));

  for (size_t row = 0; row < kStatusRowCount; ++row) {
    fields.push_back(StatusField(row));
    // The buttons fill every row that takes part.
    if (kStatusRows[row].minMaxFlag != 0) fields[limits].bytes.push_back(Bytes(kStatusRows[row].field));
  }

  // The range is the whole byte at byteIndex, so skills that share a byte report the same range. k
  // is both the number in the key and the index into learned.
  for (size_t k = 0; k < kSkillRecordCount; ++k) {
    const CSkillRecord& skill = kSkillRecords[k];
    CMemberField flag = Field("skill." + std::to_string(k), skill.name, Kind::kFlag,
                              {{member::kLearnedSkills + skill.byteIndex, 1}}, MemberEditor::kSkill,
                              MemberPart::kLearnedSkills, k, "K");
    // The minimum keeps its default of 0, so the limits of a flag are 0 and 1.
    flag.maximum = 1;
    fields.push_back(flag);
  }

  // In the order of the slots; each named after its bag.
  for (size_t slot = 0; slot < kEquipmentSlotCount; ++slot) {
    const MemberPart part = kEquipmentSlots[slot].part;
    // Matched by part, so kEquipmentSlots and kBags may differ in order. Each slot's part must
    // have a bag in kBags, as the pointer is used right after the loop without a test.
    const CBagRecord* bag = nullptr;
    for (const CBagRecord& each : kBags)
      if (each.part == part) bag = &each;
    CMemberField equip = TableChoice(std::string("equip.") + bag->name, bag->label, MemberEditor::kEquipment,
                                     part, true, slot, "SLOT");
    // Row 0 is the empty slot. It keeps the table's label and gains none as its ASCII name;
    // EditEquipment selects the same row for that word.
    equip.options[0].name = "none";
    fields.push_back(equip);
  }

  fields.push_back(Number("body-width", panellabel::kBodyWidth, mfield::kBodyWidth, MemberEditor::kBody,
                          MemberPart::kBodyWidth, kBodyWidthIndex));
  fields.push_back(Number("body-height", panellabel::kBodyHeight, mfield::kBodyHeight, MemberEditor::kBody,
                          MemberPart::kBodyHeight, kBodyHeightIndex));

  // The false argument makes an option's number its row. The stored value depends on the sex, so
  // it cannot serve as a fixed number here.
  for (size_t type = 0; type < kAppearanceTypeCount; ++type)
    fields.push_back(TableChoice(kAppearanceTypes[type].name, kAppearanceTypes[type].label,
                                 MemberEditor::kAppearance, kAppearanceTypes[type].part, false, type));
  return fields;
}

// The keys by which a dotted field may also be named: a job by its label or id, a skill
// line by its label, a skill by its number with leading zeros.
std::string CanonicalKey(const std::string& prefix, const std::string& part) {
  // An unknown job gives an empty string, which matches no key, so the lookup in FindMemberField
  // fails without a special case. A known one is rewritten: level.せんし becomes level.warrior.
  if (prefix == "level" || prefix == "exp") {
    const int job = FindJobId(part);
    return job < 0 ? std::string() : prefix + "." + JobWithId(static_cast<uint32_t>(job))->key;
  }
  if (prefix == "skill-line") {
    const int line = FindSkillLine(part);
    return line < 0 ? std::string() : prefix + "." + kSkillLineTable[line].name;
  }
  if (prefix == "skill") {
    // Reading the number and printing it again drops leading zeros: skill.017 becomes skill.17.
    // The limit is the last record's index.
    const long long k = PlainNumber(part, kSkillRecordCount - 1);
    return k < 0 ? std::string() : prefix + "." + std::to_string(k);
  }
  // Other prefixes have no second spelling; the key comes back unchanged and the second lookup
  // misses like the first.
  return prefix + "." + part;
}

// Marked noreturn, so callers go on without a return of their own: after the call an id or row is
// known not to be negative.
[[noreturn]] void UnknownValue(const std::string& typed, const std::string& fullName) {
  throw CFieldError("unknown value '" + typed + "' for " + fullName);
}

// A choice's row by its label or ASCII name.
long long NamedRow(const CMemberField& field, const std::string& typed) {
  // The first match wins. An option without an ASCII name is skipped in that comparison, otherwise
  // an empty typed text would match it.
  for (size_t row = 0; row < field.options.size(); ++row)
    if (typed == field.options[row].label ||
        (!field.options[row].name.empty() && typed == field.options[row].name))
      return static_cast<long long>(row);
  return -1;
}

void EditName(CMemberValues& shown, const std::string& typed, const std::string& fullName) {
  std::string bytes;
  // The text is decoded in full before shown is touched, so a bad escape leaves the name as it
  // was.
  if (!UnescapeBytes(typed, bytes)) UnknownValue(typed, fullName);
  // The name box stores the bytes it was shown while its text is the one shown, bytes
  // behind the name's end included.
  if (bytes == NameText(shown)) return;
  SetNameText(shown, bytes);
}

void EditJob(CMemberValues& shown, const std::string& typed, const std::string& fullName) {
  // Tested before FindJobId, since this row stands for no job id and has to be selected by row;
  // known jobs are selected by the value they store.
  if (typed == JobChoices()[0].name) {
    SelectRow(shown, MemberPart::kJob, 0);  // "不明" keeps the stored job
    return;
  }
  const int id = FindJobId(typed);
  if (id < 0) UnknownValue(typed, fullName);
  SelectValue(shown, MemberPart::kJob, static_cast<uint32_t>(id));
}

// An item by its id or its name in the slot's catalogue; "none" is the empty slot.
void EditEquipment(CMemberValues& shown, const CMemberField& field, const std::string& typed,
                   const std::string& fullName) {
  const MemberPart part = field.part;
  if (typed == "none") {
    SelectRow(shown, part, 0);
    return;
  }
  // Ids come before names, so text that reads as a number is never looked up as a name.
  // SelectValue returning false means that the slot's choices lack the id.
  const long long id = PlainNumber(typed, 0xFFFF);
  if (id >= 0) {
    if (!SelectValue(shown, part, static_cast<uint32_t>(id)))
      throw CFieldError("unknown item " + typed + " for " + fullName);
    return;
  }
  const long long row = NamedRow(field, typed);
  if (row < 0) throw CFieldError("unknown item '" + typed + "' for " + fullName);
  SelectRow(shown, part, static_cast<size_t>(row));
}

// A type by its name in the list ("タイプ3", "不明") or by its row number.
void EditAppearance(CMemberValues& shown, const CMemberField& field, const std::string& typed,
                    const std::string& fullName) {
  // Names come before numbers here, the reverse of EditEquipment. The limit is the last row: with
  // 5 options the numbers 0 to 4 are taken.
  long long row = NamedRow(field, typed);
  if (row < 0) row = PlainNumber(typed, static_cast<long long>(field.options.size()) - 1);
  if (row < 0) UnknownValue(typed, fullName);
  SelectRow(shown, field.part, static_cast<size_t>(row));
}

}  // namespace

// Built on the first call and not changed afterwards, so references and pointers to its rows stay
// valid and a row's index stays the same throughout the run.
const std::vector<CMemberField>& MemberFields() {
  static const std::vector<CMemberField> fields = BuildFields();
  return fields;
}

namespace {

const std::map<std::string, size_t>& FieldsByKey() {
  static const std::map<std::string, size_t> keys = [] {
    std::map<std::string, size_t> built;
    // emplace keeps the entry already there, so if two rows had the same key, the earlier one
    // would be found.
    for (size_t i = 0; i < MemberFields().size(); ++i) built.emplace(MemberFields()[i].key, i);
    return built;
  }();
  return keys;
}

}  // namespace

const CMemberField* FindMemberField(const std::string& key) {
  // The exact key is tried first, so the usual case needs no rewriting. Only after a miss is the
  // key cut at its first dot and put through CanonicalKey.
  const auto exact = FieldsByKey().find(key);
  if (exact != FieldsByKey().end()) return &MemberFields()[exact->second];
  const size_t dot = key.find('.');
  if (dot == std::string::npos) return nullptr;
  const auto canonical = FieldsByKey().find(CanonicalKey(key.substr(0, dot), key.substr(dot + 1)));
  return canonical == FieldsByKey().end() ? nullptr : &MemberFields()[canonical->second];
}

// Returns a reference into MemberFields(), from which Resolve computes the row. A failure gives
// one of two messages: level.foo for member 1 reads unknown level 'foo' in member.1.level.foo,
// while a key with an unknown prefix is reported as an unknown field.
const CMemberField& ResolveMemberField(const std::string& key, const std::string& fullName) {
  if (const CMemberField* field = FindMemberField(key)) return *field;
  // A field that takes a part after the dot but was given an unknown one is named as such.
  const size_t dot = key.find('.');
  if (dot != std::string::npos) {
    // The dot is part of the prefix, so skill. does not match the skill-line. keys.
    const std::string prefix = key.substr(0, dot) + ".";
    for (const CMemberField& field : MemberFields())
      if (field.key.compare(0, prefix.size(), prefix) == 0)
        throw CFieldError("unknown " + key.substr(0, dot) + " '" + key.substr(dot + 1) + "' in " + fullName);
  }
  throw CFieldError("unknown field '" + fullName + "'");
}

// fullName serves the error messages alone. Text for status and body rows is passed on as typed,
// without a check here; the other editors refuse a value by throwing before they change shown.
void EditMemberField(CMemberValues& shown, const CMemberField& field, const std::string& typed,
                     const std::string& fullName) {
  switch (field.editor) {
    case MemberEditor::kName:
      EditName(shown, typed, fullName);
      break;
    case MemberEditor::kJob:
      EditJob(shown, typed, fullName);
      break;
    case MemberEditor::kSex: {
      const long long row = NamedRow(field, typed);
      if (row < 0) UnknownValue(typed, fullName);
      shown.female = field.options[static_cast<size_t>(row)].number == 1;
      break;
    }
    case MemberEditor::kBlock:
      // Typing a name sets its tick and clears neither, so both ticks can be set on the same
      // values.
      if (typed == field.options[0].name)
        shown.strongestBlock = true;  // the tick of "最強"
      else if (typed == field.options[1].name)
        shown.normalBlock = true;  // the tick of "通常"
      else
        UnknownValue(typed, fullName);
      break;
    case MemberEditor::kStatusLimits:
      // Checked first, so that the comparison in the next line can take anything but strongest to
      // mean weakest.
      if (typed != field.options[0].name && typed != field.options[1].name) UnknownValue(typed, fullName);
      SetStatusLimits(shown, typed == field.options[1].name);  // "最弱" / "最強"
      break;
    case MemberEditor::kStatusRow:
      SetStatusText(shown, field.index, typed.c_str());
      break;
    case MemberEditor::kSkill:
      if (typed != kOn && typed != kOff) UnknownValue(typed, fullName);
      shown.learned[field.index] = typed == kOn;
      break;
    case MemberEditor::kEquipment:
      EditEquipment(shown, field, typed, fullName);
      break;
    case MemberEditor::kBody:
      SetBodyText(shown, field.index, typed.c_str());
      break;
    case MemberEditor::kAppearance:
      EditAppearance(shown, field, typed, fullName);
      break;
  }
}

namespace {

// Gives callers that pass a bare index a CFieldError where indexing the vector past its end would
// be undefined.
const CMemberField& FieldAt(size_t index) {
  if (index >= MemberFields().size()) throw CFieldError("no member field " + std::to_string(index));
  return MemberFields()[index];
}

}  // namespace

// An unknown row changes nothing in the switch and is reported after it, so the check stands in
// one place for all the choice editors. A field that is no choice throws from the default case,
// whatever the row.
void PickMemberRow(CMemberValues& shown, size_t index, size_t row) {
  const CMemberField& field = FieldAt(index);
  const bool known = row < field.options.size();
  switch (field.editor) {
    case MemberEditor::kSex:
      if (known) shown.female = field.options[row].number == 1;
      break;
    case MemberEditor::kBlock:
      // These tests need no known: the block has exactly the options 0 and 1, and any other row
      // falls through to the throw at the end.
      if (row == 0) shown.strongestBlock = true;
      if (row == 1) shown.normalBlock = true;
      break;
    case MemberEditor::kStatusLimits:
      if (known) SetStatusLimits(shown, row == 1);  // "最弱" / "最強"
      break;
    case MemberEditor::kJob:
    case MemberEditor::kEquipment:
    case MemberEditor::kAppearance:
      if (known) SelectRow(shown, field.part, row);
      break;
    default:
      throw CFieldError(field.key + " is no choice");
  }
  if (!known) throw CFieldError("no row " + std::to_string(row) + " for " + field.key);
}

// No member number is at hand here, so messages name the value by its key alone, such as
// level.warrior.
void TypeMemberValue(CMemberValues& shown, size_t index, const std::string& typed) {
  const CMemberField& field = FieldAt(index);
  EditMemberField(shown, field, typed, field.key);
}

CValueReading ShownMemberValue(const CMemberValues& shown, size_t index) {
  const CMemberField& field = MemberFields().at(index);
  CValueReading reading;
  switch (field.editor) {
    case MemberEditor::kName:
      reading.text = EscapeBytes(NameText(shown));
      break;
    case MemberEditor::kSex:
      reading.number = shown.female ? 1 : 0;
      reading.row = reading.number;
      reading.text = field.options[reading.row].label;
      break;
    // An action has no state to show, so the reading keeps its defaults, with empty text.
    case MemberEditor::kBlock:
    case MemberEditor::kStatusLimits:
      break;
    case MemberEditor::kStatusRow:
      reading.number = shown.status[field.index];
      reading.text = std::to_string(reading.number);
      break;
    case MemberEditor::kSkill:
      reading.number = shown.learned[field.index] ? 1 : 0;
      reading.text = reading.number != 0 ? kOn : kOff;
      break;
    case MemberEditor::kBody:
      reading.number = shown.body[field.index];
      reading.text = std::to_string(reading.number);
      break;
    case MemberEditor::kJob:
    case MemberEditor::kEquipment:
    case MemberEditor::kAppearance:
      // The options were built one for each table row, so the row from ChoiceRow indexes them
      // directly. number stays 0 here, as the stored value is not looked up; ReadMemberField fills
      // it in.
      reading.row = ChoiceRow(shown, field.part);
      reading.text = field.options[reading.row].label;
      break;
  }
  return reading;
}

// shown must already hold the part this field belongs to, read from the same member as entry,
// because text and row come from shown and a choice's number comes from doc. The sex is left out
// of that second read: its number is already 0 or 1 from shown. The mask keeps just the choice's
// own bits of the field.
CValueReading ReadMemberField(const CMemberValues& shown, const CSaveData& doc, const CStatus& entry,
                              size_t index) {
  const CMemberField& field = MemberFields()[index];
  CValueReading reading = ShownMemberValue(shown, index);
  // A choice's number is what its field stores, which the row shown may not hold.
  if (const CChoiceField* choice = field.kind == Kind::kChoice && field.editor != MemberEditor::kSex
                                       ? ChoiceFieldOf(field.part)
                                       : nullptr)
    reading.number = doc.ReadField(choice->field, entry.memberBase) & choice->mask;
  return reading;
}

}  // namespace fields
