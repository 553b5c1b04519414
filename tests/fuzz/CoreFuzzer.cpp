// Fuzz target for the file-format core: arbitrary bytes become a save file, adopted as the
// save data or the suspend data, and a script taken from the same bytes then drives field
// accesses, names, the forty settings commands, area copies, checksums, number entry, the
// member status rows and the party values against it.
//
// Besides the sanitizers (a crash, an out-of-bounds access, undefined behaviour or a leak
// fails the run), every step is held against what the document promises (against a model
// of the file, see FuzzSupport.h):
//   - the file size never changes, and the bytes in front of the game data (a foreign
//     header), the file's last byte (the bound is strict) and the zero byte behind the file
//     are never written;
//   - a read of w bytes at p gives the little-endian value there when p + w < file size,
//     else 0; a write changes exactly its own bytes or, outside the bound, nothing;
//   - a command changes nothing outside the stretch of the area its routines cover, a copy
//     nothing but the checksum and the target area (which then holds the open area, 0 where
//     that lies beyond the file), and a stored checksum is the CRC-32 of its range;
//   - typed numbers land inside the field's range.
//
// Input layout: see FuzzSupport.h (CFuzzInput); bit 7 of the mode byte also runs every
// command, a copy onto each area and the checksum once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "bulk/CommandTable.h"
#include "character/StatusRows.h"
#include "framework/NumberEntry.h"
#include "party/InputInfo.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using namespace fuzz;

namespace {

constexpr SaveArea kOpenSave = SaveArea::kSave1;
constexpr SaveArea kOpenSuspend = SaveArea::kSuspend;
// Every entry of the area table, and a few numbers beside it, which name no area.
SaveArea AreaNumber(uint32_t number) { return static_cast<SaveArea>(number); }
// Every settings command works between the item bag and the inn level.
constexpr uint32_t kCommandRegionFirst = savemap::kItemBagIds;
constexpr uint32_t kCommandRegionLast = savemap::kInnLevel;

// What the broad steps cost of the step budget (a narrow step costs 1), roughly in
// proportion to their time: the CRC-32 of the checksummed range, which every checksum step
// and every copy computes, is the dearest part of the document.
constexpr int kCommandCost = 4;
constexpr int kTickedCommandsCost = 16;
constexpr int kCopyCost = 64;
constexpr int kChecksumCost = 64;
constexpr int kReopenCost = 16;
constexpr int kSweepCost = 128;

uint32_t PickOffset(Script& script, const CSaveData& doc) {
  switch (script.Byte() % 5) {
    case 0:
      return script.Little(4);
    case 1:
      return script.Little(2);  // inside the two areas
    case 2:
      return 0xFFFFFFFFu - script.Byte();  // offsets that wrap a position
    case 3:
      return savemap::MemberBase(script.Byte() % 16) + script.Little(2) % 600;
    default:  // just before the end of the file
      return static_cast<uint32_t>(int64_t{doc.FileSize()} - Origin(doc) - script.Byte() % 8);
  }
}

void RunCommand(CFuzzRun& run, size_t index) {
  CSaveData& doc = run.doc;
  run.expected.Settle(doc);
  const CSettingCommand& command = kSettingCommands[index];
  command.routine(doc, command);
  const int64_t origin = Origin(doc);
  run.expected.ExpectMatchesOutside(doc, {{origin + kCommandRegionFirst, origin + kCommandRegionLast + 1}});
  if (command.routine == WriteMin || command.routine == WriteMax) {
    const uint32_t written = command.routine == WriteMin ? command.minimum : command.maximum;
    if (Allowed(doc, origin, command.field.offset, command.field.width) >= 0)
      FUZZ_CHECK(doc.ReadValue(command.field.offset, command.field.width) == written);
  }
}

bool ChecksumRangeInside(const CSaveData& doc) {
  return doc.IsLoaded() && Origin(doc) + savemap::kChecksumRangeEnd <= int64_t{doc.FileSize()};
}

// The checksum that StoreChecksum (and CopyArea, first) must leave in the model.
void ExpectChecksumStored(CFuzzRun& run) {
  if (!ChecksumRangeInside(run.doc)) return;
  const int64_t origin = Origin(run.doc);
  run.expected.PutLittle(origin + savemap::kChecksum, 4, run.expected.Checksum(origin));
}

void StoreChecksumChecked(CFuzzRun& run) {
  run.expected.Settle(run.doc);
  run.doc.StoreChecksum();
  ExpectChecksumStored(run);
  run.expected.ExpectMatches(run.doc);
}

// Every byte of the target area that lies inside the file holds the byte of the open area
// at the same area offset, or 0 where that one lies beyond the file.
NOT_FED_BACK void ExpectCopied(const CSaveData& doc, int64_t origin, int64_t target) {
  const unsigned char* bytes = doc.Bytes();
  const int64_t size = doc.FileSize();
  for (int64_t i = 0; i < savemap::kAreaLength && target + i + 1 < size; ++i)
    FUZZ_CHECK(bytes[target + i] == (origin + i + 1 < size ? bytes[origin + i] : 0));
}

void CopyAreaChecked(CFuzzRun& run, SaveArea area) {
  CSaveData& doc = run.doc;
  run.expected.Settle(doc);
  doc.CopyArea(area);
  if (!doc.IsLoaded()) {
    run.expected.ExpectMatches(doc);
    return;
  }
  // The target area never overlaps the open area's checksummed range, so the checksum is
  // the same before and after the copy.
  ExpectChecksumStored(run);
  const int64_t origin = Origin(doc);
  const int64_t target = int64_t{doc.HeaderOffset()} + doc.BaseOf(area);
  if (target == origin) {
    run.expected.ExpectMatches(doc);
    return;
  }
  run.expected.ExpectMatchesOutside(doc, {{target, target + savemap::kAreaLength}});
  ExpectCopied(doc, origin, target);
}

// One step of the script; returns what it cost of the budget.
int Step(CFuzzRun& run, Script& script) {
  CSaveData& doc = run.doc;
  CExpectedFile& expected = run.expected;
  const int64_t origin = Origin(doc);
  int cost = 1;
  switch (script.Byte() % 15) {
    case 0: {  // ReadValue
      const uint32_t offset = PickOffset(script, doc), width = script.Byte() % 6;
      const uint32_t value = doc.ReadValue(offset, width);
      const int64_t p = Allowed(doc, origin, offset, width);
      if (width <= 4) FUZZ_CHECK(value == (p < 0 ? 0 : expected.LittleAt(p, width)));
      expected.CountNarrow(doc);
      break;
    }
    case 1: {  // WriteValue
      const uint32_t offset = PickOffset(script, doc), width = script.Byte() % 6;
      const uint32_t value = script.Little(4);
      doc.WriteValue(offset, width, value);
      const int64_t p = Allowed(doc, origin, offset, width);
      if (p < 0) {
        expected.CountNarrow(doc);
      } else {
        if (width <= 4)
          expected.PutLittle(p, width, value);  // the bits above the width dropped
        else
          expected.Take(doc, {p, p + width});  // a width the field map never uses
        expected.ExpectNarrow(doc, {p, p + width});
      }
      break;
    }
    case 2: {  // ReadByte
      const uint32_t offset = PickOffset(script, doc);
      const int64_t p = Allowed(doc, origin, offset, 1);
      FUZZ_CHECK(doc.ReadByte(offset) == (p < 0 ? 0 : expected.At(p)));
      expected.CountNarrow(doc);
      break;
    }
    case 3: {  // WriteByte
      const uint32_t offset = PickOffset(script, doc);
      const unsigned char value = script.Byte();
      doc.WriteByte(offset, value);
      const int64_t p = Allowed(doc, origin, offset, 1);
      if (p < 0) {
        expected.CountNarrow(doc);
      } else {
        expected.Put(p, value);
        expected.ExpectNarrow(doc, {p, p + 1});
      }
      break;
    }
    case 4: {  // ReadName
      const uint8_t pick = script.Byte();
      const uint32_t base = pick < 200 ? savemap::MemberBase(pick % 14) : PickOffset(script, doc);
      const std::string name = doc.ReadName(base);
      std::string wanted;
      for (uint32_t i = 0; i < savemap::member::kNameLength; ++i) {
        const int64_t p = Allowed(doc, origin, base + savemap::member::kName + i, 1);
        if (p < 0 || expected.At(p) == 0) break;
        wanted.push_back(static_cast<char>(expected.At(p)));
      }
      FUZZ_CHECK(name == wanted);
      expected.CountNarrow(doc);
      break;
    }
    case 5:  // one settings command
      RunCommand(run, script.Byte() % kSettingCommandCount);
      cost = kCommandCost;
      break;
    case 6: {  // the ticked rows of the settings list, as the Save command runs them
      bool ticked[kSettingCommandCount];
      for (size_t i = 0; i < kSettingCommandCount; i += 8) {
        const uint8_t bits = script.Byte();
        for (size_t b = 0; b < 8 && i + b < kSettingCommandCount; ++b) ticked[i + b] = (bits >> b) & 1;
      }
      expected.Settle(doc);
      RunTickedCommands(doc, ticked);
      expected.ExpectMatchesOutside(doc, {{origin + kCommandRegionFirst, origin + kCommandRegionLast + 1}});
      cost = kTickedCommandsCost;
      break;
    }
    case 7: {  // CopyArea, mostly to a real target
      const uint8_t pick = script.Byte();
      const uint32_t number = pick < 192 ? 1 + pick % CSaveData::kAreaCount : script.Little(2);
      CopyAreaChecked(run, AreaNumber(number));
      cost = kCopyCost;
      break;
    }
    case 8:  // ComputeChecksum
      expected.Settle(doc);
      FUZZ_CHECK(doc.ComputeChecksum() == expected.Checksum(origin));
      cost = kChecksumCost;
      break;
    case 9:
      StoreChecksumChecked(run);
      cost = kChecksumCost;
      break;
    case 10: {  // number entry
      const std::string text = script.Text();
      uint32_t minimum = script.Little(4), maximum = script.Little(4);
      if (script.Byte() & 1) std::swap(minimum, maximum);
      const uint32_t value = ClampEntry(text.c_str(), minimum, maximum);
      if (minimum <= maximum) FUZZ_CHECK(value >= minimum && value <= maximum);
      break;
    }
    case 11: {  // a member status row: shown, then a typed value stored
      const CStatusRow& row = kStatusRows[script.Byte() % kStatusRowCount];
      const uint8_t pick = script.Byte();
      const uint32_t base = pick < 200 ? savemap::MemberBase(pick % 14) : PickOffset(script, doc);
      const std::string shown = row.show != nullptr ? row.show(doc, base, row) : ShowValue(doc, base, row);
      const int64_t p = Allowed(doc, origin, base + row.field.offset, row.field.width);
      FUZZ_CHECK(shown == std::to_string(p < 0 ? 0 : expected.LittleAt(p, row.field.width)));
      const std::string text = script.Text();
      const uint32_t value = ClampEntry(text.c_str(), row.field.minimum, row.field.maximum);
      row.store(doc, base, row, value);
      if (p < 0) {
        expected.CountNarrow(doc);
      } else {
        FUZZ_CHECK(doc.ReadValue(base + row.field.offset, row.field.width) == value);
        expected.PutLittle(p, row.field.width, value);
        expected.ExpectNarrow(doc, {p, p + row.field.width});
      }
      break;
    }
    case 12: {  // a party value typed and decided
      const CInputInfoRecord& record = kInputInfoTable[script.Byte() % kInputInfoCount];
      const std::string text = script.Text();
      StoreInputValue(doc, record, text.c_str());
      const int64_t p = Allowed(doc, origin, record.field.offset, record.field.width);
      if (p < 0) {
        expected.CountNarrow(doc);
      } else {
        const uint32_t value = doc.ReadValue(record.field.offset, record.field.width);
        FUZZ_CHECK(value >= record.field.minimum && value <= record.field.maximum);
        expected.Take(doc, {p, p + record.field.width});
        expected.ExpectNarrow(doc, {p, p + record.field.width});
      }
      break;
    }
    case 13: {  // the file opened again, as it now stands, in either area or any area number
      const uint8_t pick = script.Byte();
      const SaveArea area = pick < 128 ? kOpenSave : pick < 250 ? kOpenSuspend : AreaNumber(script.Little(2));
      expected.Settle(doc);
      Bytes file = doc.IsLoaded() ? Bytes(doc.Bytes(), doc.Bytes() + doc.FileSize()) : Bytes{};
      if (area != kOpenSave && area != kOpenSuspend) {
        doc.Adopt(std::move(file), area);  // any other number opens the area of base 0
        FUZZ_CHECK(!doc.IsLoaded() || doc.AreaBase() == doc.BaseOf(area));
        expected.Reset(doc);
        run.ends.Take(doc);
      } else {
        AdoptChecked(run, std::move(file), area);
      }
      cost = kReopenCost;
      break;
    }
    default:  // the document emptied
      doc.Drop();
      expected.Reset(doc);
      run.ends.Take(doc);
      break;
  }
  run.ends.Expect(doc);
  return cost;
}

void Sweep(CFuzzRun& run) {
  for (size_t i = 0; i < kSettingCommandCount; ++i) RunCommand(run, i);
  // The two areas that exist; the other table entries have the same base as the first, and
  // the script reaches them.
  CopyAreaChecked(run, SaveArea::kSave1);
  CopyAreaChecked(run, SaveArea::kSuspend);
  StoreChecksumChecked(run);
  run.ends.Expect(run.doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFuzzInput input = ReadInput(data, size);
  g_step = -1;
  CFuzzRun run;
  AdoptChecked(run, std::move(input.file), input.area());
  run.ends.Expect(run.doc);

  int budget = kStepBudget;
  if (input.mode & 0x80) {
    Sweep(run);
    budget -= kSweepCost;
  }
  Script steps(input.script, input.scriptSize);
  for (g_step = 0; budget > 0 && !steps.AtEnd(); ++g_step) budget -= Step(run, steps);
  run.expected.ExpectMatches(run.doc);
  return 0;
}
