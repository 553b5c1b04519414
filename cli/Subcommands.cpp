#include "Subcommands.h"

#include <cstdio>
#include <functional>

#include "Assignments.h"
#include "BagReport.h"
#include "CliError.h"
#include "DiffReport.h"
#include "FileSummary.h"
#include "MemberDocument.h"
#include "MemberFile.h"
#include "TextTable.h"
#include "WriteTarget.h"
#include "bulk/Bags.h"
#include "bulk/CommandTable.h"
#include "fields/Catalogue.h"
#include "fields/ValueNames.h"

namespace {

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The file as it is written: the edited image back in the container it came in.
ByteVector BytesOf(const CSaveData& doc) { return doc.FileBytes(); }

// A file cut short before the end of an area's checksummed range is no save to edit or
// check: its checksum could not be stored, and the game would refuse the result.
CCliError Truncated(const std::string& path, CArea area, uint32_t fileSize, const char* consequence) {
  return CCliError(path + " is truncated: it holds no complete " + OpenAreaOf(area).name + " area (" +
                   std::to_string(fileSize) + " bytes)" + consequence);
}

void RequireWholeArea(const CSaveData& doc, CArea area, const std::string& path) {
  if (!AreaPresent(doc)) throw Truncated(path, area, doc.FileSize(), "; nothing written");
}

// The road of every edit: the whole file read first, the area opened as the open menu
// opens it, the edit, the checksum stored as the save command stores it, the result
// written safely. Any failure before the write leaves every file as it was.
void EditFile(const CWriteOptions& write, CArea area, const std::function<void(CSaveData&)>& edit) {
  const CWriteTarget target = CWriteTarget::Choose(write.file, write.output, write.inPlace);
  const ByteVector original = ReadWholeFile(write.file);
  CSaveData doc = OpenArea(original, area, write.file);
  RequireWholeArea(doc, area, write.file);
  edit(doc);
  doc.StoreChecksum();
  target.Write(original, BytesOf(doc));
}

}  // namespace

int RunInfo(const std::string& file, CArea area, bool json) {
  const CFileSummary summary = Summarise(file, ReadWholeFile(file), area);
  Print(json ? InfoJson(summary) : InfoText(summary));
  return 0;
}

int RunCheck(const std::vector<std::string>& files) {
  int status = 0;
  for (const std::string& file : files) {
    try {
      const CFileSummary summary = Summarise(file, ReadWholeFile(file), SaveArea::kSave1);
      for (const CAreaChecksum& area : summary.areas)
        if (!area.present) throw Truncated(file, area.area, summary.size, "");
      Print(CheckLine(summary));
      if (!summary.ChecksumsAgree() && status == 0) status = 1;
    } catch (const CCliError& error) {
      // One unreadable file does not hide the verdict on the others.
      std::fflush(stdout);
      std::fprintf(stderr, "tovarune-cli: %s\n", error.what());
      status = 2;
    }
  }
  return status;
}

int RunFix(const CWriteOptions& write, const std::vector<CArea>& areas) {
  const CWriteTarget target = CWriteTarget::Choose(write.file, write.output, write.inPlace);
  const ByteVector original = ReadWholeFile(write.file);
  ByteVector bytes = original;
  for (CArea area : areas) {
    CSaveData doc = OpenArea(bytes, area, write.file);
    RequireWholeArea(doc, area, write.file);
    doc.StoreChecksum();
    bytes = BytesOf(doc);
  }
  target.Write(original, bytes);
  return 0;
}

int RunSet(const CWriteOptions& write, CArea area, const std::vector<std::string>& assignments) {
  EditFile(write, area, [&](CSaveData& doc) {
    CEditPlan plan(doc);
    for (const std::string& assignment : assignments) plan.Add(assignment);
    plan.ApplyTo(doc);
  });
  return 0;
}

int RunCommands(const CWriteOptions& write, CArea area, const std::vector<std::string>& commands) {
  bool ticked[kSettingCommandCount] = {};
  for (const std::string& command : commands) {
    const int index = FindSettingCommand(command);
    if (index < 0) throw CCliError("unknown command '" + command + "' (run --list shows them)");
    ticked[index] = true;
  }
  // As a save with these rows ticked: the rows in table order, whatever order they were given in.
  EditFile(write, area, [&](CSaveData& doc) { RunTickedCommands(doc, ticked); });
  return 0;
}

int ListCommands() {
  CTextTable table({{"#", CTextTable::Align::Right}, {"Name"}, {"Label"}});
  for (size_t i = 0; i < kSettingCommandCount; ++i)
    table.AddRow({std::to_string(i + 1), kSettingCommands[i].name, kSettingCommands[i].label});
  Print(table.Render());
  return 0;
}

int RunCopyArea(const CWriteOptions& write, CArea target) {
  // The menu copies the open area onto the other one: open the source, copy onto target.
  EditFile(write, OpenAreaOf(target).other, [&](CSaveData& doc) {
    RequireWholeArea(OpenArea(BytesOf(doc), target, write.file), target, write.file);
    doc.CopyArea(target);
  });
  return 0;
}

int RunMember(const std::string& file, CArea area, int number, bool json) {
  const CSaveData doc = OpenArea(ReadWholeFile(file), area, file);
  const CListedMember listed = fields::MemberNumbered(doc, number);
  const CMemberValues shown = ReadMember(doc, listed.entry);
  Print(json ? MemberJson(doc, listed.entry, shown) : MemberText(doc, listed.entry, shown));
  return 0;
}

int RunImport(const CWriteOptions& write, CArea area, int number, const std::string& memberJson) {
  const ByteVector document = ReadWholeFile(memberJson);
  CMemberValues values;
  try {
    values = MemberFromJson(std::string(document.begin(), document.end()));
  } catch (const CMemberFileError& error) {
    throw CCliError(memberJson + ": " + error.what());
  }
  EditFile(write, area, [&](CSaveData& doc) {
    CListedMember listed = fields::MemberNumbered(doc, number);
    StoreMember(doc, listed.entry, values);
  });
  return 0;
}

int RunConvert(const CWriteOptions& write, EmulatorForm form) {
  const CWriteTarget target = CWriteTarget::Choose(write.file, write.output, write.inPlace);
  const ByteVector original = ReadWholeFile(write.file);
  const CSaveData doc = OpenArea(original, SaveArea::kSave1, write.file);
  const std::string refusal = ConversionRefusal(doc.Container(), Language::kEnglish);
  if (!refusal.empty()) throw CCliError(write.file + " " + refusal);
  target.Write(original, ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), form));
  return 0;
}

int RunBag(const std::string& file, CArea area, const std::string& bagName, bool json) {
  const CBagRecord* bag = nullptr;
  if (!bagName.empty()) {
    bag = FindBag(bagName.c_str());
    if (bag == nullptr) {
      std::string names;
      for (const CBagRecord& each : kBags) names += (names.empty() ? "" : ", ") + std::string(each.name);
      throw CCliError("unknown bag '" + bagName + "' (" + names + ")");
    }
  }
  const CSaveData doc = OpenArea(ReadWholeFile(file), area, file);
  Print(json ? BagJson(doc, bag) : BagText(doc, bag));
  return 0;
}

int RunDiff(const std::string& oldFile, const std::string& newFile, const std::vector<CArea>& areas,
            bool json) {
  const ByteVector oldBytes = ReadWholeFile(oldFile), newBytes = ReadWholeFile(newFile);
  CDiffReport report{oldFile, newFile, {}, {}};
  for (CArea area : areas) {
    const CSaveData before = OpenArea(oldBytes, area, oldFile), after = OpenArea(newBytes, area, newFile);
    report.framing = DiffFraming(before, after);
    report.areas.push_back({area, DiffAreas(before, after)});
  }
  Print(json ? DiffJson(report) : DiffText(report));
  return report.Same() ? 0 : 1;
}
