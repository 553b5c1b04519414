/*
 * Renders one member as plain text in blocks: identity, status rows, learned skills, equipment,
 * then looks. The values come from shown, which the caller has already read; doc and entry serve
 * only to fetch the stored numbers behind equipment and appearance choices. They must describe the
 * same member as shown, or the Stored columns would contradict the rest.
 */
#include "MemberDocument.h"

#include "DisplayText.h"
#include "MemberFile.h"
#include "TextTable.h"
#include "character/JobTable.h"
#include "framework/HexText.h"
#include "savedata/SaveData.h"

using fields::CMemberField;
using fields::MemberEditor;
using namespace memberfile;

namespace {

// Learned rows as runs: "0-7, 17, 300".
std::string Runs(const CMemberValues& shown) {
  std::string text;
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    if (!shown.learned[i]) continue;
    size_t last = i;
    while (last + 1 < kSkillRecordCount && shown.learned[last + 1]) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(i) + (last > i ? "-" + std::to_string(last) : std::string());
    // Resumes after the run: with rows 0 to 7 and 17 set, last stops at 7, the loop goes on at 8,
    // and the text becomes "0-7, 17". Without this step row 1 would start a run of its own.
    i = last;
  }
  return text.empty() ? "none" : text;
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
    // The Stored cell stays blank when this id equals the one in the Id column; a number there
    // means the file holds a different id from the row shown.
    const uint32_t stored = StoredChoice(doc, entry, slot->part);
    equipment.AddRow({ShortName(*slot), std::to_string(row.male), row.name,
                      stored == row.male ? "" : std::to_string(stored)});
  }
  text += equipment.Render() + "\n";

  CTextTable looks({{"Field"}, {"Value"}, {"Stored", CTextTable::Align::Right}});
  for (const CMemberField* body : FieldsOf(MemberEditor::kBody))
    looks.AddRow({body->key, std::to_string(shown.body[body->index]), ""});
  // Unlike equipment, the stored type is printed even when it matches the row shown.
  for (const CMemberField* type : FieldsOf(MemberEditor::kAppearance))
    looks.AddRow(
        {type->key, ShownRow(shown, type->part).name, std::to_string(StoredChoice(doc, entry, type->part))});
  text += looks.Render();
  return text;
}
