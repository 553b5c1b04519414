#include "MemberDocument.h"

#include <nlohmann/json.hpp>

#include "CliError.h"
#include "DisplayText.h"
#include "JsonText.h"
#include "TextTable.h"
#include "character/JobTable.h"
#include "fields/Catalogue.h"
#include "framework/HexText.h"
#include "savedata/SaveData.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr uint32_t kAllBits = 0xFFFFFFFFu;

using fields::CMemberField;
using fields::MemberEditor;

// The catalogue's rows of one editor, in the panel's order.
std::vector<const CMemberField*> FieldsOf(MemberEditor editor) {
  std::vector<const CMemberField*> rows;
  for (const CMemberField& field : fields::MemberFields())
    if (field.editor == editor) rows.push_back(&field);
  return rows;
}

// The name "set" takes after "member.N." for status row i.
const std::string& StatusFieldName(size_t row) {
  static const std::vector<const CMemberField*> rows = FieldsOf(MemberEditor::kStatusRow);
  return rows.at(row)->key;
}

// What JSON and the tables call a slot or a type: the key without "equip.".
std::string ShortName(const CMemberField& field) {
  const size_t dot = field.key.find('.');
  return dot == std::string::npos ? field.key : field.key.substr(dot + 1);
}

// The bits of a choice's field, as stored.
uint32_t StoredChoice(const CSaveData& doc, const CStatus& entry, MemberPart part) {
  const CChoiceField& choice = *ChoiceFieldOf(part);
  return doc.ReadField(choice.field, entry.memberBase) & choice.mask;
}

const CChoiceRow& ShownRow(const CMemberValues& shown, MemberPart part) {
  return ChoiceFieldOf(part)->table()[ChoiceRow(shown, part)];
}

// Learned rows as runs: "0-7, 17, 300".
std::string Runs(const CMemberValues& shown) {
  std::string text;
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    if (!shown.learned[i]) continue;
    size_t last = i;
    while (last + 1 < kSkillRecordCount && shown.learned[last + 1]) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(i) + (last > i ? "-" + std::to_string(last) : std::string());
    i = last;
  }
  return text.empty() ? "none" : text;
}

[[noreturn]] void Refuse(const std::string& source, const std::string& what) {
  throw CCliError(source + ": " + what);
}

const Json& Member(const Json& object, const char* key, const std::string& source) {
  const auto found = object.find(key);
  if (found == object.end()) Refuse(source, std::string("no \"") + key + "\"");
  return *found;
}

uint32_t Unsigned(const Json& value, const std::string& what, const std::string& source) {
  if (!value.is_number_unsigned() || value.get<uint64_t>() > kAllBits)
    Refuse(source, what + " is no number from 0 to 4294967295");
  return static_cast<uint32_t>(value.get<uint64_t>());
}

std::string Text(const Json& value, const std::string& what, const std::string& source) {
  if (!value.is_string()) Refuse(source, what + " is no text");
  return value.get<std::string>();
}

// The row of a choice part whose name the text is.
void SelectNamed(CMemberValues& values, MemberPart part, const std::string& name, const std::string& what,
                 const std::string& source) {
  const CChoiceTable& rows = ChoiceFieldOf(part)->table();
  for (size_t row = 0; row < rows.size(); ++row)
    if (name == rows[row].name) {
      SelectRow(values, part, row);
      return;
    }
  Refuse(source, "unknown " + what + " '" + name + "'");
}

}  // namespace

std::string MemberText(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown) {
  std::string text;
  text += "Name    " + EscapeBytes(NameText(shown)) + "  (" + HexBytes(shown.name.data(), shown.name.size()) +
          ")\n";
  text += "Job     " + std::string(ShownRow(shown, MemberPart::kJob).name) + "\n";
  text += std::string("Sex     ") + kSexNames[shown.female ? 1 : 0] +
          (shown.female ? " (female)\n" : " (male)\n");
  text += "\n";

  CTextTable status(
      {{"Row", CTextTable::Align::Right}, {"Field"}, {"Label"}, {"Value", CTextTable::Align::Right}});
  for (size_t row = 0; row < kStatusRowCount; ++row)
    status.AddRow({std::to_string(row), StatusFieldName(row), kStatusRows[row].label,
                   std::to_string(shown.status[row])});
  text += status.Render() + "\n";

  text += "Learned " + std::to_string(shown.learned.count()) + " of " + std::to_string(kSkillRecordCount) +
          ": " + Runs(shown) + "\n\n";

  CTextTable equipment(
      {{"Slot"}, {"Id", CTextTable::Align::Right}, {"Item"}, {"Stored", CTextTable::Align::Right}});
  for (const CMemberField* slot : FieldsOf(MemberEditor::kEquipment)) {
    const CChoiceRow& row = ShownRow(shown, slot->part);
    const uint32_t stored = StoredChoice(doc, entry, slot->part);
    equipment.AddRow({ShortName(*slot), std::to_string(row.male), row.name,
                      stored == row.male ? "" : std::to_string(stored)});
  }
  text += equipment.Render() + "\n";

  CTextTable looks({{"Field"}, {"Value"}, {"Stored", CTextTable::Align::Right}});
  for (const CMemberField* body : FieldsOf(MemberEditor::kBody))
    looks.AddRow({body->key, std::to_string(shown.body[body->index]), ""});
  for (const CMemberField* type : FieldsOf(MemberEditor::kAppearance))
    looks.AddRow(
        {type->key, ShownRow(shown, type->part).name, std::to_string(StoredChoice(doc, entry, type->part))});
  text += looks.Render();
  return text;
}

std::string MemberJson(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown) {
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

CMemberValues MemberFromJson(const std::string& text, const std::string& source) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {  // a syntax error, or a number beyond any range
    Refuse(source, std::string("no JSON (") + error.what() + ")");
  }
  if (!json.is_object()) Refuse(source, "no member object");

  CMemberValues values;
  // The name as its raw bytes, written back unchanged; a shorter list is padded with zeros.
  const Json& name = Member(json, "name_bytes", source);
  if (!name.is_array() || name.size() > values.name.size())
    Refuse(source, "\"name_bytes\" is no list of 10 bytes");
  for (size_t i = 0; i < name.size(); ++i) {
    const uint32_t byte = Unsigned(name[i], "a name byte", source);
    if (byte > 255) Refuse(source, "a name byte is above 255");
    values.name[i] = static_cast<unsigned char>(byte);
  }

  const std::string sex = Text(Member(json, "sex", source), "\"sex\"", source);
  if (sex != "male" && sex != "female") Refuse(source, "unknown sex '" + sex + "'");
  values.female = sex == "female";
  SelectNamed(values, MemberPart::kJob, Text(Member(json, "job", source), "\"job\"", source), "job", source);

  const Json& status = Member(json, "status", source);
  if (!status.is_array() || status.size() != kStatusRowCount)
    Refuse(source, "\"status\" is no list of " + std::to_string(kStatusRowCount) + " rows");
  for (size_t row = 0; row < kStatusRowCount; ++row) {
    const Json& entry = status[row];
    const Json& value = entry.is_object() ? Member(entry, "value", source) : entry;
    values.status[row] = Unsigned(value, "status row " + std::to_string(row), source);
  }

  const Json& learned = Member(json, "learned", source);
  if (!learned.is_array()) Refuse(source, "\"learned\" is no list of skill rows");
  for (const Json& row : learned) {
    const uint32_t index = Unsigned(row, "a learned skill row", source);
    if (index >= kSkillRecordCount) Refuse(source, "no learned skill row " + std::to_string(index));
    values.learned[index] = true;
  }

  const Json& equipment = Member(json, "equipment", source);
  if (!equipment.is_object()) Refuse(source, "\"equipment\" is no object");
  for (const CMemberField* slot : FieldsOf(MemberEditor::kEquipment)) {
    const std::string name = ShortName(*slot);
    const Json& item = Member(equipment, name.c_str(), source);
    if (!item.is_object()) Refuse(source, "equipment " + name + " is no object");
    const uint32_t id = Unsigned(Member(item, "id", source), "the " + name + " id", source);
    if (!SelectValue(values, slot->part, id))
      Refuse(source, "unknown item " + std::to_string(id) + " for " + name);
  }

  const Json& body = Member(json, "body", source);
  if (!body.is_object()) Refuse(source, "\"body\" is no object");
  values.body[kBodyWidthIndex] = Unsigned(Member(body, "width", source), "the body width", source);
  values.body[kBodyHeightIndex] = Unsigned(Member(body, "height", source), "the body height", source);

  const Json& appearance = Member(json, "appearance", source);
  if (!appearance.is_object()) Refuse(source, "\"appearance\" is no object");
  for (const CMemberField* type : FieldsOf(MemberEditor::kAppearance)) {
    const char* name = type->key.c_str();
    const Json& shownType = Member(appearance, name, source);
    if (!shownType.is_object()) Refuse(source, type->key + " is no object");
    SelectNamed(values, type->part, Text(Member(shownType, "type", source), name, source), name, source);
  }
  return values;
}
