/*
 * Gathers what a report on one file needs into a CFileSummary, then renders it as text, JSON or a
 * single verdict line. Summarise does all the reading of the file image: it opens a document on
 * each area of kOpenAreas for the checksums, and takes members and party values from the listed
 * area alone. The renderers work from the finished summary and the constant tables. Jobs and party
 * values travel as row numbers, so those must stay valid indexes into kJobTable and
 * kInputInfoTable.
 */
#include "FileSummary.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "DisplayText.h"
#include "JsonText.h"
#include "TextTable.h"
#include "character/JobTable.h"
#include "character/MemberModel.h"
#include "character/StatusRows.h"
#include "fields/ValueNames.h"
#include "party/InputInfo.h"

namespace {

// The buffer fits exactly: two characters of prefix, eight digits and the terminator make 11. Zero
// padding keeps the width fixed, so 255 gives 0x000000ff.
std::string Hex32(uint32_t value) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

const char* Verdict(const CAreaChecksum& area) {
  if (!area.present) return "absent";
  return area.stored == area.computed ? "OK" : "wrong";
}

}  // namespace

// An absent area counts as agreeing here, so a caller that needs every area must test present
// itself, as RunCheck does before it asks.
bool CFileSummary::ChecksumsAgree() const {
  for (const CAreaChecksum& area : areas)
    if (!area.Agrees()) return false;
  return true;
}

// A CCliError from OpenArea passes straight through, so a refused image yields no partial summary.
CFileSummary Summarise(const std::string& path, const ByteVector& bytes, CArea listedArea) {
  CFileSummary summary;
  summary.path = path;
  summary.listedArea = listedArea;
  for (const COpenArea& name : kOpenAreas) {
    const CSaveData doc = OpenArea(bytes, name.area, path);
    // These four describe the file rather than the area; each pass opens the same bytes and sets
    // them again.
    summary.size = doc.FileSize();
    summary.headerOffset = static_cast<int32_t>(doc.Container().DataOffset());
    summary.containerKind = NameOf(doc.Container().Kind()).name;
    summary.container = doc.Container().Description();
    const bool present = AreaPresent(doc);
    // For an absent area the checksum is neither read nor computed. The zeros are only fillers, so
    // present has to be looked at before the numbers are used.
    summary.areas.push_back(
        {name.area, present, present ? StoredChecksum(doc) : 0, present ? doc.ComputeChecksum() : 0});
    if (name.area != listedArea) continue;
    int number = 0;
    for (const CListedMember& listed : ListMembers(doc)) {
      CMemberValues shown;
      // Only the job and status parts are read, as the member line needs nothing more from shown.
      ReadPart(doc, listed.entry, MemberPart::kJob, shown);
      ReadPart(doc, listed.entry, MemberPart::kStatus, shown);
      // The level row of the current job, as the status list shows it; "不明" has none.
      const std::optional<uint32_t> job = ChoiceValue(shown, MemberPart::kJob);
      // kStatusRowCount stands for "no such row": it fails the bound test below and the level
      // becomes -1. By the row layout in MemberNames.h, job id 3 has its level in row 1 + 2 * 3 =
      // 7.
      const size_t levelRow =
          shown.job == 0 || !job ? kStatusRowCount : StatusRowOf(savemap::member::field::JobLevel(*job));
      const int level = levelRow < kStatusRowCount ? static_cast<int>(shown.status[levelRow]) : -1;
      summary.members.push_back({++number, listed.name, shown.job, level});
    }
    // The row index is kept beside the value so that the renderers can look up its label, unit and
    // limits.
    for (size_t row = 0; row < kInputInfoCount; ++row)
      summary.party.push_back({kInputInfoTable[row].name, row, ReadInputValue(doc, kInputInfoTable[row])});
  }
  return summary;
}

std::string InfoText(const CFileSummary& summary) {
  std::string text = "File    " + summary.path + "\n";
  text += "Size    " + std::to_string(summary.size) + " bytes\n";
  text += "Header  " + std::to_string(summary.headerOffset) + " bytes before the game data\n";
  text += "Form    " + summary.container + "\n\n";

  CTextTable areas({{"Area"}, {"Present"}, {"Stored"}, {"Computed"}, {"Checksum"}});
  for (const CAreaChecksum& area : summary.areas)
    areas.AddRow({OpenAreaOf(area.area).name, area.present ? "yes" : "no",
                  area.present ? Hex32(area.stored) : "-", area.present ? Hex32(area.computed) : "-",
                  Verdict(area)});
  text += areas.Render() + "\n";

  text += std::string("Members (") + OpenAreaOf(summary.listedArea).name + ")\n";
  CTextTable members(
      {{"#", CTextTable::Align::Right}, {"Name"}, {"Job"}, {"Level", CTextTable::Align::Right}});
  for (const CMemberLine& member : summary.members)
    members.AddRow({std::to_string(member.number), EscapeBytes(member.name), kJobTable[member.jobRow].name,
                    member.level < 0 ? "-" : std::to_string(member.level)});
  text += members.Render() + "\n";

  text += std::string("Party values (") + OpenAreaOf(summary.listedArea).name + ")\n";
  CTextTable party({{"Field"}, {"Label"}, {"Value", CTextTable::Align::Right}, {"Unit"}});
  for (const CPartyLine& line : summary.party)
    party.AddRow({line.field, kInputInfoTable[line.row].listLabel, std::to_string(line.value),
                  kInputInfoTable[line.row].unitLabel});
  text += party.Render();
  return text;
}

std::string InfoJson(const CFileSummary& summary) {
  nlohmann::ordered_json json;
  json["file"] = summary.path;
  json["size"] = summary.size;
  json["header_offset"] = summary.headerOffset;
  json["container"] = {{"kind", summary.containerKind}, {"description", summary.container}};
  json["areas"] = nlohmann::ordered_json::array();
  for (const CAreaChecksum& area : summary.areas) {
    nlohmann::ordered_json entry;
    entry["area"] = OpenAreaOf(area.area).name;
    entry["present"] = area.present;
    // The checksum keys are left out for an absent area, so a script must read "present" before it
    // looks for them.
    if (area.present) {
      entry["stored_checksum"] = area.stored;
      entry["computed_checksum"] = area.computed;
      entry["checksum_ok"] = area.stored == area.computed;
    }
    json["areas"].push_back(entry);
  }
  json["listed_area"] = OpenAreaOf(summary.listedArea).name;
  json["members"] = nlohmann::ordered_json::array();
  for (const CMemberLine& member : summary.members) {
    nlohmann::ordered_json entry;
    entry["number"] = member.number;
    AddNameJson(entry, member.name);
    entry["job"] = kJobTable[member.jobRow].name;
    entry["job_id"] = kJobTable[member.jobRow].id;
    // A level of -1 becomes null, so a script cannot mistake it for a real number.
    entry["level"] =
        member.level < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(member.level);
    json["members"].push_back(entry);
  }
  json["party"] = nlohmann::ordered_json::array();
  for (const CPartyLine& line : summary.party) {
    const CInputInfoRecord& record = kInputInfoTable[line.row];
    json["party"].push_back({{"field", line.field},
                             {"label", record.listLabel},
                             {"value", line.value},
                             {"unit", record.unitLabel},
                             {"minimum", record.field.minimum},
                             {"maximum", record.field.maximum}});
  }
  return json.dump(2) + "\n";
}

std::string CheckLine(const CFileSummary& summary) {
  std::string line = summary.path + ":";
  for (const CAreaChecksum& area : summary.areas)
    line += std::string(" ") + OpenAreaOf(area.area).name + " " + Verdict(area);
  return line + "\n";
}
