/*
 * Turns the shown values of one party member into JSON text and back, and derives a file name from
 * the member's name. Writing takes its values from CMemberValues and reads the document only for
 * the stored numbers set beside them. Reading touches no document: it parses the text, checks each
 * value it uses as it goes, and returns a fresh CMemberValues or throws CMemberFileError. Both
 * directions walk the same field lists and choice tables, so a key or name changed there can make
 * files written earlier unreadable.
 */
#include "MemberFile.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "character/JobTable.h"
#include "fields/EscapedText.h"
#include "framework/Reasons.h"
#include "savedata/SaveData.h"

using Json = nlohmann::ordered_json;

using fields::CMemberField;
using fields::MemberEditor;

namespace memberfile {

// The pointers lead into the list MemberFields() gives, in its order, and are good only as long as
// that list lives.
std::vector<const CMemberField*> FieldsOf(MemberEditor editor) {
  std::vector<const CMemberField*> rows;
  for (const CMemberField& field : fields::MemberFields())
    if (field.editor == editor) rows.push_back(&field);
  return rows;
}

// The list is built on the first call and then kept. MemberJson pairs row n here with
// kStatusRows[n], so both must run in the same order; a row past the end makes at() throw.
const std::string& StatusFieldName(size_t row) {
  static const std::vector<const CMemberField*> rows = FieldsOf(MemberEditor::kStatusRow);
  return rows.at(row)->key;
}

// Cuts at the first dot: "equipment.weapon" becomes "weapon", and a key without a dot stays whole.
std::string ShortName(const CMemberField& field) {
  const size_t dot = field.key.find('.');
  return dot == std::string::npos ? field.key : field.key.substr(dot + 1);
}

// The masked bits stay in their place: under a mask of 0xF0 a byte 0x35 gives 0x30, not 3.
uint32_t StoredChoice(const CSaveData& doc, const CStatus& entry, MemberPart part) {
  const CChoiceField& choice = *ChoiceFieldOf(part);
  return doc.ReadField(choice.field, entry.memberBase) & choice.mask;
}

const CChoiceRow& ShownRow(const CMemberValues& shown, MemberPart part) {
  return ChoiceFieldOf(part)->table()[ChoiceRow(shown, part)];
}

}  // namespace memberfile

using namespace memberfile;

// The base is built first, from args still whole, and only then is args moved into the member. The
// reason is held by pointer, so it must outlive the error.
CMemberFileError::CMemberFileError(const CWording& reason, std::vector<std::string> args)
    : std::runtime_error(Worded(reason, Language::kEnglish, args)),
      reason_(&reason),
      args_(std::move(args)) {}

std::string CMemberFileError::Text(Language language) const { return Worded(*reason_, language, args_); }

namespace {

constexpr uint32_t kAllBits = 0xFFFFFFFFu;

// A value of the document as each language names it, for the reasons that name one.
struct CPlace {
  std::string english;
  std::string japanese;
};

// "「equipment」の「weapon」": a key and the keys inside it, as the Japanese reasons name a value.
std::string Keys(std::initializer_list<std::string> keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "「" : "の「") + key + "」";
  return text;
}

// Returns a reference into the object, so the parsed document must outlive what is taken from it.
const Json& Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw CMemberFileError(reason::kMissingKey, {key});
  return *found;
}

// The parser marks only whole numbers without a minus sign as unsigned, so -1, 1.0 and "5" are all
// refused. The limit is tested in 64 bits before the cast; otherwise 4294967296 would come out as
// 0.
uint32_t Unsigned(const Json& value, const CPlace& what) {
  if (!value.is_number_unsigned() || value.get<uint64_t>() > kAllBits)
    throw CMemberFileError(reason::kNoNumber, {what.english, what.japanese});
  return static_cast<uint32_t>(value.get<uint64_t>());
}

std::string Text(const Json& value, const CPlace& what) {
  if (!value.is_string()) throw CMemberFileError(reason::kNoText, {what.english, what.japanese});
  return value.get<std::string>();
}

// Hands its argument back, so that the check can wrap a Member() call in one expression.
const Json& Object(const Json& value, const CPlace& what) {
  if (!value.is_object()) throw CMemberFileError(reason::kNoObject, {what.english, what.japanese});
  return value;
}

// The row of a choice part whose name the text is.
void SelectNamed(CMemberValues& values, MemberPart part, const std::string& name, const CPlace& what) {
  const CChoiceTable& rows = ChoiceFieldOf(part)->table();
  // The comparison is exact, and of rows with the same name the first is taken.
  for (size_t row = 0; row < rows.size(); ++row)
    if (name == rows[row].name) {
      SelectRow(values, part, row);
      return;
    }
  throw CMemberFileError(reason::kUnknownValue, {what.english, what.japanese, name});
}

}  // namespace

std::string MemberJson(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown) {
  // An ordered_json keeps keys as they are added, so the order of these statements is the layout
  // of the file.
  Json json;
  json["name"] = EscapeBytes(NameText(shown));
  Json bytes = Json::array();
  for (unsigned char byte : shown.name) bytes.push_back(byte);
  json["name_bytes"] = bytes;
  json["job"] = ShownRow(shown, MemberPart::kJob).name;
  json["job_id"] = ShownRow(shown, MemberPart::kJob).male;
  json["sex"] = shown.female ? "female" : "male";
  json["status"] = Json::array();
  for (size_t row = 0; row < kStatusRowCount; ++row)
    json["status"].push_back(
        {{"field", StatusFieldName(row)}, {"label", kStatusRows[row].label}, {"value", shown.status[row]}});
  json["learned"] = Json::array();
  for (size_t i = 0; i < kSkillRecordCount; ++i)
    if (shown.learned[i]) json["learned"].push_back(i);
  json["equipment"] = Json::object();
  // The id and name come from the shown values, while "stored" is what the document holds now; the
  // two differ when the shown values have not been written to it.
  for (const CMemberField* slot : FieldsOf(MemberEditor::kEquipment)) {
    const CChoiceRow& row = ShownRow(shown, slot->part);
    json["equipment"][ShortName(*slot)] = {
        {"id", row.male}, {"name", row.name}, {"stored", StoredChoice(doc, entry, slot->part)}};
  }
  json["body"] = {{"width", shown.body[kBodyWidthIndex]}, {"height", shown.body[kBodyHeightIndex]}};
  json["appearance"] = Json::object();
  for (const CMemberField* type : FieldsOf(MemberEditor::kAppearance))
    json["appearance"][type->key] = {{"type", ShownRow(shown, type->part).name},
                                     {"stored", StoredChoice(doc, entry, type->part)}};
  return json.dump(2) + "\n";
}

// Fills a local value and returns it only at the end, so a throw leaves the caller nothing half
// read. "name", "job_id" and the "stored" numbers are not read: editing them in a file has no
// effect.
CMemberValues MemberFromJson(const std::string& text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // parse_error derives from exception, so it has to be caught first; only it carries the byte
    // position.
    throw CMemberFileError(reason::kNoJson, {error.what(), std::to_string(error.byte)});
  } catch (const Json::exception& error) {  // a number beyond any range
    // This kind has no position, so the length of the text stands in for it.
    throw CMemberFileError(reason::kNoJson, {error.what(), std::to_string(text.size())});
  }
  if (!json.is_object()) throw CMemberFileError(reason::kNoMemberObject, {});

  CMemberValues values;
  // The name as its raw bytes, written back unchanged; a shorter list is padded with zeros.
  const Json& name = Member(json, "name_bytes");
  // This bound also keeps the loop below from writing past the end of values.name.
  if (!name.is_array() || name.size() > values.name.size())
    throw CMemberFileError(reason::kNameBytesNoList, {std::to_string(values.name.size())});
  for (size_t i = 0; i < name.size(); ++i) {
    const uint32_t byte =
        Unsigned(name[i], {"a name byte", Keys({"name_bytes"}) + "の " + std::to_string(i) + " 番目"});
    if (byte > 255) throw CMemberFileError(reason::kNameByteTooLarge, {});
    values.name[i] = static_cast<unsigned char>(byte);
  }

  const std::string sex = Text(Member(json, "sex"), {"\"sex\"", Keys({"sex"})});
  if (sex != "male" && sex != "female")
    throw CMemberFileError(reason::kUnknownValue, {"sex", Keys({"sex"}), sex});
  values.female = sex == "female";
  SelectNamed(values, MemberPart::kJob, Text(Member(json, "job"), {"\"job\"", Keys({"job"})}),
              {"job", Keys({"job"})});

  const Json& status = Member(json, "status");
  if (!status.is_array() || status.size() != kStatusRowCount)
    throw CMemberFileError(reason::kStatusNoList, {std::to_string(kStatusRowCount)});
  for (size_t row = 0; row < kStatusRowCount; ++row) {
    const Json& entry = status[row];
    // A row may be an object with a "value" or the bare number: {"value": 12} and 12 read the
    // same. The position alone decides which row it is; "field" and "label" are not looked at.
    const Json& value = entry.is_object() ? Member(entry, "value") : entry;
    values.status[row] = Unsigned(value, {"status row " + std::to_string(row),
                                          Keys({"status"}) + "の " + std::to_string(row) + " 行目"});
  }

  const Json& learned = Member(json, "learned");
  if (!learned.is_array()) throw CMemberFileError(reason::kLearnedNoList, {});
  for (const Json& row : learned) {
    const uint32_t index = Unsigned(row, {"a learned skill row", Keys({"learned"}) + "の行番号"});
    // The index comes from the file, so it is checked before it is used. Order does not matter,
    // and a row listed twice sets the same flag again.
    if (index >= kSkillRecordCount) throw CMemberFileError(reason::kNoSkillRow, {std::to_string(index)});
    values.learned[index] = true;
  }

  const Json& equipment = Object(Member(json, "equipment"), {"\"equipment\"", Keys({"equipment"})});
  for (const CMemberField* slot : FieldsOf(MemberEditor::kEquipment)) {
    const std::string name = ShortName(*slot);
    const Json& item =
        Object(Member(equipment, name.c_str()), {"equipment " + name, Keys({"equipment", name})});
    const uint32_t id =
        Unsigned(Member(item, "id"), {"the " + name + " id", Keys({"equipment", name, "id"})});
    // The id alone chooses the item; the "name" beside it is there for the reader. An id that
    // SelectValue does not accept ends the reading.
    if (!SelectValue(values, slot->part, id))
      throw CMemberFileError(reason::kUnknownItem, {std::to_string(id), name});
  }

  const Json& body = Object(Member(json, "body"), {"\"body\"", Keys({"body"})});
  values.body[kBodyWidthIndex] = Unsigned(Member(body, "width"), {"the body width", Keys({"body", "width"})});
  values.body[kBodyHeightIndex] =
      Unsigned(Member(body, "height"), {"the body height", Keys({"body", "height"})});

  const Json& appearance = Object(Member(json, "appearance"), {"\"appearance\"", Keys({"appearance"})});
  for (const CMemberField* type : FieldsOf(MemberEditor::kAppearance)) {
    const std::string& key = type->key;
    const Json& shownType = Object(Member(appearance, key.c_str()), {key, Keys({"appearance", key})});
    // Appearance goes by the name of the type, unlike equipment, which goes by number.
    SelectNamed(values, type->part, Text(Member(shownType, "type"), {key, Keys({"appearance", key, "type"})}),
                {key, Keys({key})});
  }
  return values;
}

std::string MemberFileName(const CMemberValues& shown) {
  // Bad characters become underscores first, then dots and spaces are trimmed from both ends: "
  // a/b. " ends as "a_b". The cast to unsigned char matters where char is signed: without it bytes
  // from 0x80 up would count as below 0x20 and be replaced.
  std::string name = EscapeBytes(NameText(shown));
  // What no file system of a player's device takes in a name, and what would hide the file.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::string("\\/:*?\"<>|").find(c) != std::string::npos)
      c = '_';
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  // A name made only of dots and spaces, such as "...", is trimmed to nothing and gives
  // "member.json".
  return (name.empty() ? std::string("member") : name) + ".json";
}
