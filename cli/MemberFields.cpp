/*
 * Applies one edit, given as a field name and a value in text, to a member's values in memory.
 * EditMemberField splits the field at its first dot, finds the rule of that name in
 * kMemberFieldRules, turns the part behind the dot into an index and calls the rule's edit
 * routine. Routines that expect words or names throw a CCliError for one they do not know; numbers
 * for status rows and body sizes go to the setters as text. The help is made from the same table,
 * so it follows when a rule is added.
 */
#include "MemberFields.h"

#include "character/JobTable.h"
#include "CliError.h"
#include "DisplayText.h"
#include "MemberNames.h"

namespace {

// What follows the field's name after a dot, if anything: level.<job>, skill.<K>, ...
enum class KeyKind { kNone, kJob, kSkillLine, kSkill, kSlot };

// Holds references to the caller's strings, so it must not outlive the call it is made for. The
// key is 0 for a rule that takes none.
struct CFieldUse {
  size_t key;    // job id, skill line, skill row or slot, by the rule's KeyKind
  size_t param;  // the rule's own number: a body box or an appearance type
  const std::string& value;
  const std::string& field;  // as given, for messages
};

using EditRoutine = void (*)(CMemberValues& values, const CFieldUse& use);

// The table fills these members by position, so adding or moving one means changing the rows too.
struct CMemberFieldRule {
  const char* name;
  KeyKind key;
  size_t param;
  const char* form;  // for --help
  EditRoutine edit;
};

[[noreturn]] void UnknownValue(const CFieldUse& use) {
  throw CCliError("unknown value '" + use.value + "' for " + use.field);
}

void EditName(CMemberValues& values, const CFieldUse& use) {
  std::string bytes;
  // Escapes are undone first, so that the comparison and the setter below both work on the bytes
  // meant and not on their spelling.
  if (!UnescapeBytes(use.value, bytes)) UnknownValue(use);
  // The name box stores the bytes it was shown while its text is the one shown, bytes
  // behind the name's end included.
  if (bytes == NameText(values)) return;
  SetNameText(values, bytes);
}

void EditJob(CMemberValues& values, const CFieldUse& use) {
  if (use.value == JobChoices()[0].name) {
    SelectRow(values, MemberPart::kJob, 0);  // "不明" keeps the stored job
    return;
  }
  const int id = FindJobId(use.value);
  if (id < 0) UnknownValue(use);
  // Row 0 of the list is the unknown job, so rows run one ahead of ids: id 0 is row 1 and id 12 is
  // row 13.
  SelectRow(values, MemberPart::kJob, static_cast<size_t>(id) + 1);
}

void EditSex(CMemberValues& values, const CFieldUse& use) {
  if (use.value == "male" || use.value == kSexNames[0])
    values.female = false;
  else if (use.value == "female" || use.value == kSexNames[1])
    values.female = true;
  else
    UnknownValue(use);
}

// This routine and the next three differ only in how they find the status row: a fixed one here,
// then one worked out from the job or skill line in use.key. The text is handed on as it is, so
// reading the number is left to SetStatusText.
void EditSkillPoints(CMemberValues& values, const CFieldUse& use) {
  SetStatusText(values, kSkillPointsRow, use.value.c_str());
}
void EditLevel(CMemberValues& values, const CFieldUse& use) {
  SetStatusText(values, LevelRow(use.key), use.value.c_str());
}
void EditExperience(CMemberValues& values, const CFieldUse& use) {
  SetStatusText(values, ExperienceRow(use.key), use.value.c_str());
}
void EditSkillLine(CMemberValues& values, const CFieldUse& use) {
  SetStatusText(values, SkillLineRow(use.key), use.value.c_str());
}

void EditStatusLimits(CMemberValues& values, const CFieldUse& use) {
  // With other words refused here, a false in the next call can only mean "weakest".
  if (use.value != "weakest" && use.value != "strongest") UnknownValue(use);
  SetStatusLimits(values, use.value == "strongest");  // "最弱" / "最強"
}

// Each word sets its own flag and leaves the other alone, so giving both in turn leaves both set.
void EditUnlistedBlock(CMemberValues& values, const CFieldUse& use) {
  if (use.value == "strongest")
    values.strongestBlock = true;  // the tick of "最強"
  else if (use.value == "normal")
    values.normalBlock = true;  // the tick of "通常"
  else
    UnknownValue(use);
}

void EditSkill(CMemberValues& values, const CFieldUse& use) {
  // Checked first because the comparison below would take any other word for "off".
  if (use.value != "on" && use.value != "off") UnknownValue(use);
  values.learned[use.key] = use.value == "on";
}

// An item by its id or its name in the slot's catalogue; "none" is the empty slot.
void EditEquipment(CMemberValues& values, const CFieldUse& use) {
  const MemberPart part = kSlotNames[use.key].part;
  const CChoiceTable& rows = ChoiceFieldOf(part)->table();
  if (use.value == "none") {
    SelectRow(values, part, 0);
    return;
  }
  // A negative result means the text is no plain number up to 65535, and it is then tried as a
  // name. A number that the slot does not know is refused at once, without a search by name.
  const long long id = PlainNumber(use.value, 0xFFFF);
  if (id >= 0) {
    if (!SelectValue(values, part, static_cast<uint32_t>(id)))
      throw CCliError("unknown item " + use.value + " for " + use.field);
    return;
  }
  for (size_t row = 0; row < rows.size(); ++row) {
    if (use.value == rows[row].name) {
      SelectRow(values, part, row);
      return;
    }
  }
  throw CCliError("unknown item '" + use.value + "' for " + use.field);
}

// Serves both body fields; the rule's param says which of the two boxes to fill.
void EditBody(CMemberValues& values, const CFieldUse& use) {
  SetBodyText(values, use.param, use.value.c_str());
}

// A type by its name in the list ("タイプ3", "不明") or by its row number.
void EditAppearance(CMemberValues& values, const CFieldUse& use) {
  const MemberPart part = kAppearanceNames[use.param].part;
  const CChoiceTable& rows = ChoiceFieldOf(part)->table();
  // Names are tried before numbers, the reverse of EditEquipment, so a type whose name looked like
  // a number would win over the row of that number.
  for (size_t row = 0; row < rows.size(); ++row) {
    if (use.value == rows[row].name) {
      SelectRow(values, part, row);
      return;
    }
  }
  // The limit is the last row, not the count: a list of 5 rows takes 0 to 4.
  const long long row = PlainNumber(use.value, static_cast<long long>(rows.size()) - 1);
  if (row < 0) UnknownValue(use);
  SelectRow(values, part, static_cast<size_t>(row));
}

// The param of the five appearance rules is an index into kAppearanceNames, so the two must keep
// the same order. The ranges in the form texts are shown in the help and limit nothing by
// themselves.
const CMemberFieldRule kMemberFieldRules[] = {
    {"name", KeyKind::kNone, 0, "name=TEXT (at most 10 bytes; \\xNN for a byte)", EditName},
    {"job", KeyKind::kNone, 0, "job=JOB (name or id 0-12)", EditJob},
    {"sex", KeyKind::kNone, 0, "sex=male|female", EditSex},
    {"skill-points", KeyKind::kNone, 0, "skill-points=0-255", EditSkillPoints},
    {"level", KeyKind::kJob, 0, "level.JOB=1-99", EditLevel},
    {"exp", KeyKind::kJob, 0, "exp.JOB=0-99999999", EditExperience},
    {"skill-line", KeyKind::kSkillLine, 0, "skill-line.LINE=0-100", EditSkillLine},
    {"skill", KeyKind::kSkill, 0, "skill.K=on|off (K 0-303)", EditSkill},
    {"status", KeyKind::kNone, 0, "status=weakest|strongest (every status row)", EditStatusLimits},
    {"unlisted", KeyKind::kNone, 0, "unlisted=strongest|normal (the block the list does not show)",
     EditUnlistedBlock},
    {"equip", KeyKind::kSlot, 0, "equip.SLOT=ID|ITEM NAME|none", EditEquipment},
    {"body-width", KeyKind::kNone, kBodyWidthIndex, "body-width=0-65535", EditBody},
    {"body-height", KeyKind::kNone, kBodyHeightIndex, "body-height=0-65535", EditBody},
    {"hair-style", KeyKind::kNone, 0, "hair-style=TYPE (name or row)", EditAppearance},
    {"hair-colour", KeyKind::kNone, 1, "hair-colour=TYPE", EditAppearance},
    {"face", KeyKind::kNone, 2, "face=TYPE", EditAppearance},
    {"skin-colour", KeyKind::kNone, 3, "skin-colour=TYPE", EditAppearance},
    {"eye-colour", KeyKind::kNone, 4, "eye-colour=TYPE", EditAppearance},
};

// The key's index, or -1 when the rule has no such key.
long long ResolveKey(KeyKind kind, const std::string& key) {
  switch (kind) {
    case KeyKind::kJob:
      return FindJobId(key);
    case KeyKind::kSkillLine:
      return FindSkillLine(key);
    case KeyKind::kSkill:
      // The limit passed is the last valid row, as EditSkill uses the result directly as an index.
      return PlainNumber(key, kSkillRecordCount - 1);
    case KeyKind::kSlot:
      return FindSlot(key);
    case KeyKind::kNone:
      break;
  }
  return -1;
}

}  // namespace

void EditMemberField(CMemberValues& values, const std::string& field, const std::string& value,
                     const std::string& fullName) {
  // Only the first dot splits: "level.3" gives "level" and "3", while a later dot stays in the
  // key. Without a dot, the position is npos and the name is the whole field.
  const size_t dot = field.find('.');
  const std::string name = field.substr(0, dot);
  const std::string key = dot == std::string::npos ? std::string() : field.substr(dot + 1);
  for (const CMemberFieldRule& rule : kMemberFieldRules) {
    if (name != rule.name) continue;
    // A rule with a key needs the dot and one without must not have it, so "level" alone and
    // "sex.1" both end as unknown fields. Rule names are unique, so there is no point in looking
    // further.
    if ((rule.key == KeyKind::kNone) != (dot == std::string::npos)) break;
    long long index = 0;
    if (rule.key != KeyKind::kNone) {
      index = ResolveKey(rule.key, key);
      // Caught while the index is still signed, since the cast below would turn -1 into a huge
      // number. The values have not been touched at this point.
      if (index < 0) throw CCliError("unknown " + std::string(rule.name) + " '" + key + "' in " + fullName);
    }
    rule.edit(values, CFieldUse{static_cast<size_t>(index), rule.param, value, fullName});
    return;
  }
  throw CCliError("unknown field '" + fullName + "'");
}

std::string MemberFieldHelp() {
  std::string help;
  for (const CMemberFieldRule& rule : kMemberFieldRules)
    help += std::string("  member.N.") + rule.form + "\n";
  return help;
}
