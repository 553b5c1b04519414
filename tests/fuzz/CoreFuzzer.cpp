// Fuzz target for the file-format core: arbitrary bytes become a save file, adopted as the
// save data or the suspend data, and a script taken from the same bytes then drives field
// accesses, names, the forty settings commands, area copies, checksums, number entry, the
// member status rows and the party values against it.
//
// Besides the sanitizers (a crash, an out-of-bounds access, undefined behaviour or a leak
// fails the run), every step is held against what the document promises:
//   - the file size never changes, and the bytes in front of the game data (a foreign
//     header), the file's last byte (the bound is strict) and the zero byte behind the file
//     are never written;
//   - a read of w bytes at p gives the little-endian value there when p + w < file size,
//     else 0; a write changes exactly its own bytes or, outside the bound, nothing;
//   - a command changes nothing outside the stretch of the area its routines cover, a copy
//     nothing outside the checksum and the target area, and a stored checksum matches a
//     fresh one;
//   - typed numbers land inside the field's range.
//
// Input layout (missing bytes read as 0):
//   byte 0       mode: bits 0-1 write the magic at file position 0 / 154 / 500 (0 = leave
//                the body as it is); bit 2 open the suspend data; bits 3-4 file size: the
//                body as it is, header + 32768, header + 65536, or header + the 16-bit size
//                of bytes 3-4; bits 5-6 fill of the padding: 00, FF, the body repeated;
//                bit 7 also run every command, every copy target and the checksum once.
//   bytes 1-2    length S of the script (little-endian), at most what follows byte 4
//   bytes 3-4    file size for size mode 3
//   bytes 5..    S bytes of script, then the file body
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bulk/CommandTable.h"
#include "character/StatusRows.h"
#include "framework/NumberEntry.h"
#include "party/InputInfo.h"
#include "savedata/Crc32.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

// The checks below walk whole areas byte by byte; left out of the coverage feedback, they
// cost no more than a plain loop and add no noise to what the fuzzer learns.
#define NOT_FED_BACK __attribute__((no_sanitize("coverage")))

namespace {

constexpr SaveArea kOpenSave = SaveArea::kSave1;
constexpr SaveArea kOpenSuspend = SaveArea::kSuspend;
// Every entry of the area table, and a few numbers beside it, which name no area.
SaveArea AreaNumber(uint32_t number) { return static_cast<SaveArea>(number); }
// A script runs at most this many steps, so that a long input cannot run a copy of the
// whole area thousands of times and look like a hang.
constexpr int kMaxSteps = 256;
// Every settings command works between the item bag and the inn level.
constexpr uint32_t kCommandRegionFirst = savemap::kItemBagIds;
constexpr uint32_t kCommandRegionLast = savemap::kInnLevel;

using Bytes = std::vector<unsigned char>;

// Reads the script; past its end every read gives 0, so any input is a whole script.
class Script {
 public:
  Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t Little(int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint32_t{Byte()} << (8 * i);
    return value;
  }
  std::string Text() {
    const size_t length = Byte() % 32;
    std::string text;
    for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(Byte()));
    return text;  // c_str() ends it at the first zero byte, as an edit box would
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// A stretch of file positions [first, last).
struct Span {
  int64_t first;
  int64_t last;
};

// The file bytes with the zero behind them. Steps reuse one buffer each (the thread_local
// ones below), as a fresh 64 KiB copy per step would cost more than the step itself.
void Capture(Bytes& into, const CSaveData& doc) {
  if (doc.IsLoaded())
    into.assign(doc.Bytes(), doc.Bytes() + doc.FileSize() + 1);
  else
    into.clear();
}

Bytes Snapshot(const CSaveData& doc) {
  Bytes bytes;
  Capture(bytes, doc);
  return bytes;
}

int64_t Origin(const CSaveData& doc) { return int64_t{doc.HeaderOffset()} + doc.AreaBase(); }

// The file position of width bytes at an area offset, or -1 when the bounds rule refuses
// them; worked out here from the rule itself, not from the document's own helper.
int64_t Allowed(const CSaveData& doc, int64_t origin, uint32_t offset, uint32_t width) {
  if (!doc.IsLoaded()) return -1;
  const int64_t p = origin + offset;
  return p + width < int64_t{doc.FileSize()} ? p : -1;
}

uint32_t LittleAt(const unsigned char* bytes, int64_t p, uint32_t width) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < width; ++i) value |= uint32_t{bytes[p + i]} << (8 * i);
  return value;
}

// Every byte outside the allowed spans is as it was.
NOT_FED_BACK void ExpectOnly(const Bytes& before, const CSaveData& doc, std::vector<Span> allowed) {
  const unsigned char* after = doc.Bytes();
  FUZZ_CHECK((doc.IsLoaded() ? doc.FileSize() + 1u : 0u) == before.size());
  const int64_t n = static_cast<int64_t>(before.size());
  int64_t from = 0;
  // The spans of one step are few; a simple sort keeps the gaps in order.
  for (size_t i = 0; i < allowed.size(); ++i)
    for (size_t j = i + 1; j < allowed.size(); ++j)
      if (allowed[j].first < allowed[i].first) std::swap(allowed[i], allowed[j]);
  for (Span span : allowed) {
    const int64_t first = std::min(std::max(span.first, from), n);
    if (first > from) FUZZ_CHECK(std::memcmp(before.data() + from, after + from, first - from) == 0);
    from = std::max(from, std::min(std::max(span.last, int64_t{0}), n));
  }
  if (n > from) FUZZ_CHECK(std::memcmp(before.data() + from, after + from, n - from) == 0);
}

void ExpectUnchanged(const Bytes& before, const CSaveData& doc) { ExpectOnly(before, doc, {}); }

// What holds after every step: the header in front of the game data, the file's last byte
// and the zero behind the file stay as adopted.
void ExpectInvariants(const CSaveData& doc, const Bytes& adopted) {
  if (!doc.IsLoaded()) {
    FUZZ_CHECK(doc.FileSize() == 0 && doc.Bytes() == nullptr);
    FUZZ_CHECK(doc.ReadValue(0, 4) == 0 && doc.ReadByte(0) == 0 && doc.ReadName(0).empty());
    return;
  }
  const unsigned char* bytes = doc.Bytes();
  const uint32_t size = doc.FileSize();
  FUZZ_CHECK(adopted.size() == size + 1u);
  FUZZ_CHECK(std::memcmp(bytes, adopted.data(), doc.HeaderOffset()) == 0);
  FUZZ_CHECK(bytes[size - 1] == adopted[size - 1]);
  FUZZ_CHECK(bytes[size] == 0);
}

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

// The checksum worked out from the file bytes, missing bytes counted as 0.
NOT_FED_BACK uint32_t ExpectedChecksum(const CSaveData& doc) {
  Bytes range(savemap::kChecksumRangeLength, 0);
  if (doc.IsLoaded()) {
    const int64_t start = Origin(doc) + savemap::kChecksumRangeStart;
    for (uint32_t i = 0; i < range.size(); ++i)
      if (start + i < int64_t{doc.FileSize()}) range[i] = doc.Bytes()[start + i];
  }
  return Crc32(range.data(), range.size());
}

bool MagicAt(const Bytes& file, size_t position) {
  return file.size() >= position + savemap::kMagicLength &&
         std::memcmp(file.data() + position, savemap::kMagic, savemap::kMagicLength) == 0;
}

// Adopts a file and holds the result against the magic search: the first of 0, 154 and 500
// where the whole magic lies inside the file.
void AdoptChecked(CSaveData& doc, const Bytes& file, SaveArea command) {
  int32_t expectedHeader = -1;
  for (uint32_t position : savemap::kHeaderOffsets)
    if (expectedHeader < 0 && MagicAt(file, position)) expectedHeader = int32_t(position);
  const bool loaded = doc.Adopt(file, command);
  FUZZ_CHECK(loaded == (expectedHeader >= 0));
  FUZZ_CHECK(doc.IsLoaded() == loaded);
  if (!loaded) return;
  FUZZ_CHECK(doc.FileSize() == file.size());
  FUZZ_CHECK(std::memcmp(doc.Bytes(), file.data(), file.size()) == 0);
  FUZZ_CHECK(doc.HeaderOffset() == expectedHeader);
  FUZZ_CHECK(doc.AreaBase() == (command == kOpenSuspend ? savemap::kSuspendAreaBase : 0));
}

void RunCommand(CSaveData& doc, size_t index) {
  thread_local Bytes before;
  Capture(before, doc);
  const CSettingCommand& command = kSettingCommands[index];
  command.routine(doc, command);
  const int64_t origin = Origin(doc);
  ExpectOnly(before, doc, {{origin + kCommandRegionFirst, origin + kCommandRegionLast + 1}});
  if (command.routine == WriteMin || command.routine == WriteMax) {
    const uint32_t written = command.routine == WriteMin ? command.minimum : command.maximum;
    if (Allowed(doc, origin, command.field.offset, command.field.width) >= 0)
      FUZZ_CHECK(doc.ReadValue(command.field.offset, command.field.width) == written);
  }
}

void StoreChecksumChecked(CSaveData& doc) {
  thread_local Bytes before;
  Capture(before, doc);
  doc.StoreChecksum();
  const int64_t origin = Origin(doc);
  ExpectOnly(before, doc, {{origin + savemap::kChecksum, origin + savemap::kChecksum + 4}});
  if (doc.ChecksumRangeFits()) FUZZ_CHECK(doc.ReadValue(savemap::kChecksum, 4) == ExpectedChecksum(doc));
}

// Every byte of the target area that lies inside the file holds the byte of the open area
// at the same area offset, where that one lies inside the file too.
NOT_FED_BACK void ExpectCopied(const CSaveData& doc, int64_t origin, int64_t target) {
  const unsigned char* bytes = doc.Bytes();
  const int64_t size = doc.FileSize();
  for (int64_t i = 0; i < savemap::kAreaLength && target + i + 1 < size; ++i)
    if (origin + i + 1 < size) FUZZ_CHECK(bytes[target + i] == bytes[origin + i]);
}

void CopyAreaChecked(CSaveData& doc, SaveArea command) {
  thread_local Bytes before;
  Capture(before, doc);
  doc.CopyArea(command);
  if (!doc.IsLoaded()) return;
  const int64_t origin = Origin(doc);
  const int64_t target = int64_t{doc.HeaderOffset()} + doc.BaseOf(command);
  ExpectOnly(before, doc,
             {{origin + savemap::kChecksum, origin + savemap::kChecksum + 4},
              {target, target + savemap::kAreaLength}});
  // The target area never overlaps the open area's checksummed range, so the stored sum
  // still matches after the copy.
  if (doc.ChecksumRangeFits()) FUZZ_CHECK(doc.ReadValue(savemap::kChecksum, 4) == ExpectedChecksum(doc));
  if (target != origin) ExpectCopied(doc, origin, target);
}

// One step of the script.
void Step(CSaveData& doc, Script& script, Bytes& adopted) {
  const int64_t origin = Origin(doc);
  thread_local Bytes before;
  Capture(before, doc);
  switch (script.Byte() % 15) {
    case 0: {  // ReadValue
      const uint32_t offset = PickOffset(script, doc), width = script.Byte() % 6;
      const uint32_t value = doc.ReadValue(offset, width);
      const int64_t p = Allowed(doc, origin, offset, width);
      if (width <= 4) FUZZ_CHECK(value == (p < 0 ? 0 : LittleAt(before.data(), p, width)));
      break;
    }
    case 1: {  // WriteValue
      const uint32_t offset = PickOffset(script, doc), width = script.Byte() % 6;
      const uint32_t value = script.Little(4);
      doc.WriteValue(offset, width, value);
      const int64_t p = Allowed(doc, origin, offset, width);
      if (p < 0 || width > 4) {
        ExpectOnly(before, doc, p < 0 ? std::vector<Span>{} : std::vector<Span>{{p, p + width}});
      } else {
        ExpectOnly(before, doc, {{p, p + width}});
        const uint32_t kept = width == 4 ? value : value & ((1u << (8 * width)) - 1);
        FUZZ_CHECK(LittleAt(doc.Bytes(), p, width) == kept);
      }
      break;
    }
    case 2: {  // ReadByte
      const uint32_t offset = PickOffset(script, doc);
      const int64_t p = Allowed(doc, origin, offset, 1);
      FUZZ_CHECK(doc.ReadByte(offset) == (p < 0 ? 0 : before[p]));
      break;
    }
    case 3: {  // WriteByte
      const uint32_t offset = PickOffset(script, doc);
      const unsigned char value = script.Byte();
      doc.WriteByte(offset, value);
      const int64_t p = Allowed(doc, origin, offset, 1);
      if (p < 0) {
        ExpectUnchanged(before, doc);
      } else {
        ExpectOnly(before, doc, {{p, p + 1}});
        FUZZ_CHECK(doc.Bytes()[p] == value);
      }
      break;
    }
    case 4: {  // ReadName
      const uint8_t pick = script.Byte();
      const uint32_t base = pick < 200 ? savemap::MemberBase(pick % 14) : PickOffset(script, doc);
      const std::string name = doc.ReadName(base);
      std::string expected;
      for (uint32_t i = 0; i < savemap::member::kNameLength; ++i) {
        const int64_t p = Allowed(doc, origin, base + savemap::member::kName + i, 1);
        if (p < 0 || before[p] == 0) break;
        expected.push_back(static_cast<char>(before[p]));
      }
      FUZZ_CHECK(name == expected);
      break;
    }
    case 5:  // one settings command
      RunCommand(doc, script.Byte() % kSettingCommandCount);
      break;
    case 6: {  // the ticked rows of the settings list, as the Save command runs them
      bool ticked[kSettingCommandCount];
      for (size_t i = 0; i < kSettingCommandCount; i += 8) {
        const uint8_t bits = script.Byte();
        for (size_t b = 0; b < 8 && i + b < kSettingCommandCount; ++b) ticked[i + b] = (bits >> b) & 1;
      }
      RunTickedCommands(doc, ticked);
      ExpectOnly(before, doc, {{origin + kCommandRegionFirst, origin + kCommandRegionLast + 1}});
      break;
    }
    case 7: {  // CopyArea, mostly to a real target
      const uint8_t pick = script.Byte();
      const uint32_t number = pick < 192 ? 1 + pick % CSaveData::kAreaCount : script.Little(2);
      CopyAreaChecked(doc, AreaNumber(number));
      break;
    }
    case 8:  // ComputeChecksum
      FUZZ_CHECK(doc.ComputeChecksum() == ExpectedChecksum(doc));
      break;
    case 9:
      StoreChecksumChecked(doc);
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
      FUZZ_CHECK(shown == std::to_string(p < 0 ? 0 : LittleAt(before.data(), p, row.field.width)));
      const std::string text = script.Text();
      const uint32_t value = ClampEntry(text.c_str(), row.field.minimum, row.field.maximum);
      row.store(doc, base, row, value);
      ExpectOnly(before, doc, p < 0 ? std::vector<Span>{} : std::vector<Span>{{p, p + row.field.width}});
      if (p >= 0) FUZZ_CHECK(doc.ReadValue(base + row.field.offset, row.field.width) == value);
      break;
    }
    case 12: {  // a party value typed and decided
      const CInputInfoRecord& record = kInputInfoTable[script.Byte() % kInputInfoCount];
      const std::string text = script.Text();
      StoreInputValue(doc, record, text.c_str());
      const int64_t p = Allowed(doc, origin, record.field.offset, record.field.width);
      ExpectOnly(before, doc, p < 0 ? std::vector<Span>{} : std::vector<Span>{{p, p + record.field.width}});
      if (p >= 0) {
        const uint32_t value = doc.ReadValue(record.field.offset, record.field.width);
        FUZZ_CHECK(value >= record.field.minimum && value <= record.field.maximum);
      }
      break;
    }
    case 13: {  // the file opened again, as it now stands, in either area or by any command
      const uint8_t pick = script.Byte();
      const SaveArea command = pick < 128   ? kOpenSave
                               : pick < 250 ? kOpenSuspend
                                            : AreaNumber(script.Little(2));
      Bytes file = before.empty() ? Bytes{} : Bytes(before.begin(), before.end() - 1);
      if (command != kOpenSave && command != kOpenSuspend) {
        doc.Adopt(file, command);  // any other number opens the area of base 0
        FUZZ_CHECK(!doc.IsLoaded() || doc.AreaBase() == doc.BaseOf(command));
      } else {
        AdoptChecked(doc, file, command);
      }
      adopted = Snapshot(doc);
      break;
    }
    default:  // the document emptied
      doc.Drop();
      adopted.clear();
      break;
  }
  ExpectInvariants(doc, adopted);
}

// The file that the fuzzer's bytes describe (see the layout at the top).
NOT_FED_BACK Bytes MakeFile(uint8_t mode, uint16_t sizeField, const uint8_t* body, size_t bodySize) {
  static constexpr uint32_t kPlacements[] = {0, 0, 154, 500};
  const uint32_t placement = kPlacements[mode & 3];
  Bytes file(body, body + bodySize);
  size_t size = bodySize;
  switch ((mode >> 3) & 3) {
    case 1:
      size = placement + savemap::kAreaLength;
      break;
    case 2:
      size = placement + 2 * savemap::kAreaLength;
      break;
    case 3:
      size = placement + sizeField;
      break;
    default:
      break;
  }
  const int fill = (mode >> 5) & 3;
  const size_t original = file.size();
  file.resize(size, fill == 1 ? 0xFF : 0x00);
  if (fill >= 2 && original > 0)
    for (size_t i = original; i < size; ++i) file[i] = file[i % original];
  if ((mode & 3) != 0 && placement < size)  // a magic that would run past the end is cut short
    std::memcpy(file.data() + placement, savemap::kMagic,
                std::min<size_t>(savemap::kMagicLength, size - placement));
  return file;
}

void Sweep(CSaveData& doc) {
  for (size_t i = 0; i < kSettingCommandCount; ++i) RunCommand(doc, i);
  for (int k = 1; k <= CSaveData::kAreaCount; ++k) CopyAreaChecked(doc, AreaNumber(k));
  StoreChecksumChecked(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto at = [&](size_t i) -> uint8_t { return i < size ? data[i] : 0; };
  const uint8_t mode = at(0);
  const size_t afterPrefix = size > 5 ? size - 5 : 0;
  const size_t scriptSize = std::min<size_t>(at(1) | (at(2) << 8), afterPrefix);
  const uint16_t sizeField = static_cast<uint16_t>(at(3) | (at(4) << 8));
  const uint8_t* script = size > 5 ? data + 5 : data;
  const uint8_t* body = script + scriptSize;
  const size_t bodySize = afterPrefix - scriptSize;

  CSaveData doc;
  const Bytes file = MakeFile(mode, sizeField, body, bodySize);
  AdoptChecked(doc, file, (mode & 4) ? kOpenSuspend : kOpenSave);
  Bytes adopted = Snapshot(doc);
  ExpectInvariants(doc, adopted);

  if (mode & 0x80) {
    Sweep(doc);
    ExpectInvariants(doc, adopted);
  }
  Script steps(script, scriptSize);
  for (int i = 0; i < kMaxSteps && !steps.AtEnd(); ++i) Step(doc, steps, adopted);
  return 0;
}
