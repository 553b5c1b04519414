// Fuzz target for the diff: arbitrary bytes become two save files, the first laid out as
// for the core target (see CFuzzInput in FuzzSupport.h), the second described by the
// script: either a file of its own (script byte 0 odd: mode, 16-bit size, body, as the
// first) or the first with a header added or taken away, a trailer added or the end cut
// off, and bytes of either area overwritten.
//
// The area the mode names (bit 2: the suspend data) of every pair that opens is compared both
// ways, and the diff is held against the bytes themselves:
//   - the areas' lengths are what the files hold, and an area is the same exactly when its
//     bytes are;
//   - the unexplained runs ascend without overlapping and carry the files' own bytes, every
//     byte of them changed where both files hold it; with nothing named changed, they hold
//     every changed byte;
//   - flag numbers ascend inside their area, none both set and cleared;
//   - the diff of B against A is the mirror of A against B (the same values in the same
//     order, each named once), and the framing too;
//   - the command line's text and JSON of the report come out, the JSON readable again
//     (for reports of up to kLargestReport bytes).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "DiffReport.h"
#include "FuzzSupport.h"
#include "JsonReadBack.h"
#include "bulk/FlagAreas.h"
#include "fields/SaveDiff.h"

using namespace fuzz;

namespace {

uint32_t HeaderOf(const Bytes& file) {
  for (uint32_t position : savemap::kHeaderOffsets)
    if (MagicAt(file, position)) return position;
  return 0;
}

NOT_FED_BACK Bytes SecondFile(Script& script, const Bytes& first) {
  const uint8_t kind = script.Byte();
  if (kind & 1) {
    const uint8_t mode = script.Byte();
    const uint16_t sizeField = static_cast<uint16_t>(script.Little(2));
    return MakeFile(mode, sizeField, script.Rest(), script.RestSize());
  }
  Bytes file = first;
  switch ((kind >> 1) & 3) {
    case 1:
      file.insert(file.begin(), 154, 0x00);
      break;
    case 2:
      file.erase(file.begin(), file.begin() + std::min<size_t>(HeaderOf(first), file.size()));
      break;
    case 3:
      file.insert(file.begin(), 500, 0xFF);
      break;
    default:
      break;
  }
  switch ((kind >> 3) & 3) {
    case 1:
      file.insert(file.end(), 1 + script.Byte() % 16, 0x5A);
      break;
    case 2:
      file.resize(file.size() - std::min<size_t>(file.size(), 64u * script.Byte()));
      break;
    case 3:
      file.resize(file.size() / 2);
      break;
    default:
      break;
  }
  const uint32_t header = HeaderOf(file);
  while (!script.AtEnd() && !file.empty()) {
    const uint32_t offset = script.Little(2) & 0x7FFF;
    const uint32_t area = (script.Byte() & 1) ? savemap::kSuspendAreaBase : 0;
    const size_t position = (header + area + offset) % file.size();
    file[position] = script.Byte();
  }
  return file;
}

struct CAreaView {
  const unsigned char* data;
  uint32_t length;
};

CAreaView ViewOf(const CSaveData& doc) {
  const int64_t start = int64_t{doc.HeaderOffset()} + doc.AreaBase();
  const int64_t length = std::clamp<int64_t>(int64_t{doc.FileSize()} - start, 0, savemap::kAreaLength);
  return {doc.Bytes() + start, static_cast<uint32_t>(length)};
}

NOT_FED_BACK void CheckAgainstBytes(const CAreaDiff& diff, const CSaveData& before, const CSaveData& after) {
  const CAreaView a = ViewOf(before), b = ViewOf(after);
  FUZZ_CHECK(diff.oldLength == a.length && diff.newLength == b.length);
  const bool equal = a.length == b.length && std::memcmp(a.data, b.data, a.length) == 0;
  FUZZ_CHECK(diff.Same() == equal);
  if (a.length == 0 || b.length == 0) {
    FUZZ_CHECK(diff.bytes.empty() && diff.values.empty() && diff.flags.empty());
    return;
  }
  const uint32_t common = std::min(a.length, b.length);
  std::vector<unsigned char> runBytes(common, 0);
  unsigned char* inRun = runBytes.data();  // a sanitized operator[] would not be inlined here
  uint32_t end = 0;
  for (const CByteChange& run : diff.bytes) {
    FUZZ_CHECK(run.offset >= end);
    const size_t length = std::max(run.oldBytes.size(), run.newBytes.size());
    FUZZ_CHECK(length > 0);
    FUZZ_CHECK(run.oldBytes.size() <= a.length - std::min(run.offset, a.length));
    FUZZ_CHECK(run.newBytes.size() <= b.length - std::min(run.offset, b.length));
    FUZZ_CHECK(std::equal(run.oldBytes.begin(), run.oldBytes.end(), a.data + run.offset));
    FUZZ_CHECK(std::equal(run.newBytes.begin(), run.newBytes.end(), b.data + run.offset));
    for (uint32_t i = run.offset; i < run.offset + length && i < common; ++i) {
      FUZZ_CHECK(a.data[i] != b.data[i]);
      inRun[i] = 1;
    }
    // Bytes that only one file holds come last, as one run to the longer one's end.
    if (run.offset + length > common) FUZZ_CHECK(run.offset == common && &run == &diff.bytes.back());
    end = static_cast<uint32_t>(run.offset + length);
  }
  if (a.length != b.length) FUZZ_CHECK(!diff.bytes.empty() && end == std::max(a.length, b.length));
  if (diff.values.empty() && diff.flags.empty())
    for (uint32_t i = 0; i < common; ++i) FUZZ_CHECK(a.data[i] == b.data[i] || inRun[i]);

  for (const CFlagChange& flags : diff.flags) {
    const CFlagArea* area = nullptr;
    for (size_t i = 0; i < kFlagAreaCount; ++i)
      if (std::strcmp(kFlagAreas[i]->name, flags.area) == 0) area = kFlagAreas[i];
    FUZZ_CHECK(area != nullptr);
    FUZZ_CHECK(!flags.set.empty() || !flags.cleared.empty() || !flags.changed.empty());
    for (const std::vector<uint32_t>* numbers : {&flags.set, &flags.cleared, &flags.changed}) {
      FUZZ_CHECK(std::is_sorted(numbers->begin(), numbers->end()));
      FUZZ_CHECK(std::adjacent_find(numbers->begin(), numbers->end()) == numbers->end());
      for (uint32_t number : *numbers) FUZZ_CHECK(number < area->Count());
    }
    for (uint32_t number : flags.set)
      FUZZ_CHECK(!std::binary_search(flags.cleared.begin(), flags.cleared.end(), number));
    if (!area->IsEntryArea()) FUZZ_CHECK(flags.changed.empty());
  }
  for (const CValueChange& value : diff.values) FUZZ_CHECK(value.oldText != value.newText);
}

NOT_FED_BACK bool SameText(std::string_view a, std::string_view b) {
  // Neither a sanitized operator[] nor size() would be inlined here: each is called once.
  const size_t size = a.size();
  if (size != b.size()) return false;
  const char *x = a.data(), *y = b.data();
  for (size_t i = 0; i < size; ++i)
    if (x[i] != y[i]) return false;
  return true;
}

// One name, one change: the names' hashes in a table of their own, the names themselves
// compared only where two hashes meet.
NOT_FED_BACK bool NamesUnique(const std::vector<CValueChange>& values) {
  const size_t count = values.size();
  size_t slots = 16;
  while (slots < 2 * count) slots *= 2;
  std::vector<uint32_t> cells(slots, 0);
  uint32_t* table = cells.data();  // index + 1 of the value whose name is there
  const CValueChange* value = values.data();
  for (size_t i = 0; i < count; ++i) {
    const std::string_view name = value[i].name;
    const char* text = name.data();
    const size_t size = name.size();
    uint64_t hash = 14695981039346656037u;
    for (size_t k = 0; k < size; ++k) hash = (hash ^ static_cast<unsigned char>(text[k])) * 1099511628211u;
    for (size_t slot = hash & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
      if (table[slot] == 0) {
        table[slot] = static_cast<uint32_t>(i + 1);
        break;
      }
      if (SameText(value[table[slot] - 1].name, name)) return false;
    }
  }
  return true;
}

NOT_FED_BACK void CheckMirror(const CAreaDiff& forth, const CAreaDiff& back) {
  FUZZ_CHECK(forth.oldLength == back.newLength && forth.newLength == back.oldLength);
  // The same values in the same order, each once, old and new swapped.
  FUZZ_CHECK(NamesUnique(forth.values));
  const size_t count = forth.values.size();
  FUZZ_CHECK(count == back.values.size());
  const CValueChange *there = forth.values.data(), *again = back.values.data();
  for (size_t i = 0; i < count; ++i) {
    FUZZ_CHECK(SameText(there[i].name, again[i].name));
    FUZZ_CHECK(SameText(there[i].oldText, again[i].newText) && SameText(there[i].newText, again[i].oldText));
  }
  FUZZ_CHECK(forth.flags.size() == back.flags.size());
  for (size_t i = 0; i < forth.flags.size(); ++i) {
    FUZZ_CHECK(std::strcmp(forth.flags[i].area, back.flags[i].area) == 0);
    FUZZ_CHECK(forth.flags[i].set == back.flags[i].cleared && forth.flags[i].cleared == back.flags[i].set);
    FUZZ_CHECK(forth.flags[i].changed == back.flags[i].changed);
  }
  FUZZ_CHECK(forth.bytes.size() == back.bytes.size());
  for (size_t i = 0; i < forth.bytes.size(); ++i) {
    FUZZ_CHECK(forth.bytes[i].offset == back.bytes[i].offset);
    FUZZ_CHECK(forth.bytes[i].oldBytes == back.bytes[i].newBytes);
    FUZZ_CHECK(forth.bytes[i].newBytes == back.bytes[i].oldBytes);
  }
  FUZZ_CHECK(forth.members.size() == back.members.size());
  for (size_t i = 0; i < forth.members.size(); ++i) {
    FUZZ_CHECK(forth.members[i].number == back.members[i].number);
    FUZZ_CHECK(forth.members[i].oldName == back.members[i].newName);
    FUZZ_CHECK(forth.members[i].listedBefore == back.members[i].listedAfter);
  }
}

NOT_FED_BACK void CheckFraming(const CFramingDiff& forth, const CFramingDiff& back, const CSaveData& before,
                               const CSaveData& after) {
  FUZZ_CHECK(forth.oldHeaderLength == uint32_t(before.HeaderOffset()));
  FUZZ_CHECK(forth.newHeaderLength == uint32_t(after.HeaderOffset()));
  FUZZ_CHECK(forth.headersDiffer == back.headersDiffer && forth.trailersDiffer == back.trailersDiffer);
  FUZZ_CHECK(forth.oldTrailerLength == back.newTrailerLength &&
             forth.newTrailerLength == back.oldTrailerLength);
  if (forth.oldHeaderLength != forth.newHeaderLength) FUZZ_CHECK(forth.headersDiffer);
  if (forth.oldTrailerLength != forth.newTrailerLength) FUZZ_CHECK(forth.trailersDiffer);
}

constexpr size_t kLargestReport = 2048;

// A copy of a file with room for the zero byte the document adds, so that adopting it moves
// the bytes once.
NOT_FED_BACK Bytes WithRoom(const Bytes& file) {
  Bytes copy;
  copy.reserve(file.size() + 1);
  copy.assign(file.begin(), file.end());
  return copy;
}

size_t ReportBytes(const CDiffReport& report) {
  size_t bytes = 0;
  for (const CAreaReport& area : report.areas) {
    for (const CByteChange& run : area.diff.bytes) bytes += run.oldBytes.size() + run.newBytes.size();
    for (const CValueChange& value : area.diff.values) bytes += value.oldText.size() + value.newText.size();
    for (const CFlagChange& flags : area.diff.flags)
      bytes += flags.set.size() + flags.cleared.size() + flags.changed.size();
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CFuzzInput input = ReadInput(data, size);
  Script script(input.script, input.scriptSize);
  const Bytes second = SecondFile(script, input.file);
  // One area per input: the other is the same code over other offsets, and the inputs choose
  // either.
  const SaveArea area = input.area();
  CSaveData before, after;
  if (!before.Adopt(WithRoom(input.file), area) || !after.Adopt(WithRoom(second), area)) return 0;
  CAreaDiff forth = DiffAreas(before, after);
  const CAreaDiff back = DiffAreas(after, before);
  CheckAgainstBytes(forth, before, after);
  CheckMirror(forth, back);
  CDiffReport report{"a.sav", "b.sav", DiffFraming(before, after), {}};
  CheckFraming(report.framing, DiffFraming(after, before), before, after);
  report.areas.push_back({area, std::move(forth)});
  // The reports of two unrelated files run to megabytes; printing them is tried where it
  // stays cheap, so that the fuzzer's time goes into the comparisons.
  if (ReportBytes(report) > kLargestReport) return 0;
  FUZZ_CHECK(!DiffText(report).empty());
  FUZZ_CHECK(ReadJsonSame(DiffJson(report)) == (report.Same() ? JsonSame::kTrue : JsonSame::kFalse));
  return 0;
}
