#include "fields/SaveDiff.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstring>

#include "bulk/Bags.h"
#include "bulk/FlagAreas.h"
#include "character/MemberModel.h"
#include "fields/Catalogue.h"
#include "framework/HexText.h"
#include "party/InputInfo.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace {

// The values of the map that no editor shows (kMapValues).
constexpr size_t kMapValueCount = 2;

// The bytes of the open area that lie inside the file. Read straight from the buffer, not
// through the field access: its bounds rule never reaches a file's last byte, and a diff
// must see every byte.
struct CAreaBytes {
  const unsigned char* data = nullptr;
  uint32_t length = 0;
};

CAreaBytes AreaBytesOf(const CSaveData& doc) {
  if (!doc.IsLoaded()) return {};
  const int64_t start = int64_t{doc.HeaderOffset()} + doc.AreaBase();
  const int64_t inside = std::clamp<int64_t>(int64_t{doc.FileSize()} - start, 0, savemap::kAreaLength);
  return {doc.Bytes() + start, static_cast<uint32_t>(inside)};
}

// Eight bytes as one number, in memory order: only which of them are 0 matters.
uint64_t EightBytes(const unsigned char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Whether none of the eight bytes of a word is 0.
bool NoZeroByte(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHighBits = 0x8080808080808080u;
  return ((word - kOnes) & ~word & kHighBits) == 0;
}

// Calls stretch(first, end) for each longest stretch of [from, to) whose bytes are not 0,
// ascending. word(i) gives the bytes from i as EightBytes does, byte(i) the one at i: eight
// bytes that are all 0, or none of them 0, are taken at once.
template <typename Word, typename Byte, typename Stretch>
void ForEachNonZeroStretch(uint32_t from, uint32_t to, Word word, Byte byte, Stretch stretch) {
  uint32_t first = from;
  bool open = false;
  const auto take = [&](uint32_t at, bool nonZero) {
    if (nonZero && !open) first = at;
    if (!nonZero && open) stretch(first, at);
    open = nonZero;
  };
  uint32_t at = from;
  for (; to - at >= 8; at += 8) {
    const uint64_t bytes = word(at);
    if (bytes == 0 || NoZeroByte(bytes)) {
      take(at, bytes != 0);
      continue;
    }
    for (uint32_t i = at; i < at + 8; ++i) take(i, byte(i) != 0);
  }
  for (; at < to; ++at) take(at, byte(at) != 0);
  if (open) stretch(first, to);
}

// Which bytes both files hold differ, as runs found a block at a time, and which bits of
// them a named change has explained so far. The changed bytes are found once, so the values
// and flags they meet are looked at and no others: a diff of two saves that differ in a few
// bytes costs little more than comparing them.
class CComparison {
 public:
  CComparison(CAreaBytes before, CAreaBytes after)
      : before_(before), after_(after), common_(std::min(before.length, after.length)) {
    FindRuns();
  }

  // Whether a stretch lies inside both files.
  bool Inside(uint32_t offset, uint32_t length) const {
    return offset <= common_ && length <= common_ - offset;
  }
  bool Differs(uint32_t offset, uint32_t length) const {
    const size_t r = FirstRunEndingAfter(offset);
    return r < runs_.size() && runs_[r].offset < offset + length;
  }
  // Whether a changed byte of the stretch is not explained yet.
  bool Unexplained(uint32_t offset, uint32_t length) const {
    for (uint32_t at = offset; at < offset + length && at < common_; ++at)
      if ((ChangedBits(at) & ~explained_[at]) != 0) return true;
    return false;
  }
  unsigned char ChangedBits(uint32_t offset) const { return before_.data[offset] ^ after_.data[offset]; }
  unsigned char Before(uint32_t offset) const { return before_.data[offset]; }
  unsigned char After(uint32_t offset) const { return after_.data[offset]; }

  // An explained bit of a byte that did not change means nothing: the stretch is marked whole.
  void Explain(uint32_t offset, uint32_t length) {
    if (offset >= common_ || explained_.empty()) return;
    std::memset(explained_.data() + offset, 0xFF, std::min(length, common_ - offset));
  }
  void ExplainBits(uint32_t offset, unsigned char bits) { explained_[offset] |= bits; }

  // The runs of changed bytes, ascending: [offset, offset + length).
  struct CRun {
    uint32_t offset;
    uint32_t length;
  };
  const std::vector<CRun>& Runs() const { return runs_; }

  // Calls visit(offset) for each changed byte in [first, end), ascending.
  template <typename Visit>
  void ForEachChanged(uint32_t first, uint32_t end, Visit visit) const {
    for (size_t r = FirstRunEndingAfter(first); r < runs_.size() && runs_[r].offset < end; ++r) {
      const CRun& run = runs_[r];
      const uint32_t from = std::max(first, run.offset), to = std::min(end, run.offset + run.length);
      for (uint32_t at = from; at < to; ++at) visit(at);
    }
  }

  // Every run of bytes with a changed bit that nothing explained, and the bytes that only
  // one of the files holds.
  std::vector<CByteChange> UnexplainedRuns() const {
    std::vector<CByteChange> runs;
    runs.reserve(runs_.size() + 1);
    const unsigned char *a = before_.data, *b = after_.data, *explained = explained_.data();
    const auto word = [&](uint32_t at) {
      return (EightBytes(a + at) ^ EightBytes(b + at)) & ~EightBytes(explained + at);
    };
    const auto byte = [&](uint32_t at) { return (a[at] ^ b[at]) & ~explained[at]; };
    for (const CRun& run : runs_)
      ForEachNonZeroStretch(run.offset, run.offset + run.length, word, byte,
                            [&](uint32_t first, uint32_t end) {
                              runs.push_back({first, {a + first, a + end}, {b + first, b + end}});
                            });
    if (before_.length != after_.length) {
      CByteChange tail{common_, {}, {}};
      tail.oldBytes.assign(before_.data + common_, before_.data + before_.length);
      tail.newBytes.assign(after_.data + common_, after_.data + after_.length);
      runs.push_back(std::move(tail));
    }
    return runs;
  }

 private:
  // Equal blocks are passed over by memcmp; only a block that differs is read byte by byte.
  static constexpr uint32_t kBlock = 1024;

  void FindRuns() {
    const unsigned char *a = before_.data, *b = after_.data;
    const auto word = [&](uint32_t at) { return EightBytes(a + at) ^ EightBytes(b + at); };
    const auto byte = [&](uint32_t at) { return a[at] ^ b[at]; };
    // A run that reaches the end of a block goes on into the next one.
    const auto add = [&](uint32_t first, uint32_t end) {
      if (!runs_.empty() && runs_.back().offset + runs_.back().length == first)
        runs_.back().length += end - first;
      else
        runs_.push_back({first, end - first});
    };
    for (uint32_t block = 0; block < common_; block += kBlock) {
      const uint32_t end = std::min(common_, block + kBlock);
      if (std::memcmp(a + block, b + block, end - block) != 0)
        ForEachNonZeroStretch(block, end, word, byte, add);
    }
    if (!runs_.empty()) explained_.assign(common_, 0);
  }

  // The first run that ends behind offset.
  size_t FirstRunEndingAfter(uint32_t offset) const {
    return static_cast<size_t>(
        std::partition_point(runs_.begin(), runs_.end(),
                             [offset](const CRun& run) { return run.offset + run.length <= offset; }) -
        runs_.begin());
  }

  CAreaBytes before_;
  CAreaBytes after_;
  uint32_t common_;
  std::vector<CRun> runs_;
  std::vector<unsigned char> explained_;  // by area offset, for the bytes both files hold
};

void AddFlag(CFlagChange& change, uint32_t number, bool nowSet) {
  (nowSet ? change.set : change.cleared).push_back(number);
}

// A bit area: each changed bit inside a run's mask is a flag set or cleared. A flag's number
// counts the mask bits of the runs before it and of its own run's bytes and bits before it.
void DiffBitArea(const CFlagArea& area, CComparison& comparison, CFlagChange& change) {
  uint32_t before = 0;  // the flags of the runs before this one
  for (size_t r = 0; r < area.runCount; ++r) {
    const CFlagBytes& run = area.runs[r];
    const uint32_t perByte = static_cast<uint32_t>(std::bitset<8>(run.mask).count());
    comparison.ForEachChanged(run.first, run.last + 1, [&](uint32_t offset) {
      const unsigned char flagBits = comparison.ChangedBits(offset) & run.mask;
      if (flagBits == 0) return;
      for (int bit = 0; bit < 8; ++bit) {
        const unsigned char one = static_cast<unsigned char>(1u << bit);
        if ((flagBits & one) == 0) continue;
        const uint32_t below = static_cast<uint32_t>(std::bitset<8>(run.mask & (one - 1)).count());
        AddFlag(change, before + (offset - run.first) * perByte + below,
                (comparison.After(offset) & one) != 0);
      }
      comparison.ExplainBits(offset, flagBits);
    });
    before += (run.last - run.first + 1) * perByte;
  }
}

// An entry area: an entry is set while its first byte is not 0. An entry with any changed
// byte was set, cleared, or (set before and after, or clear before and after with another
// byte changed) changed; each explains the whole entry. Only entries that both files hold
// whole are compared.
void DiffEntryArea(const CFlagArea& area, CComparison& comparison, CFlagChange& change) {
  std::vector<uint32_t> entries;
  comparison.ForEachChanged(area.entryFirst, area.entryFirst + area.entrySize * area.entryCount,
                            [&](uint32_t offset) {
                              const uint32_t k = (offset - area.entryFirst) / area.entrySize;
                              if (entries.empty() || entries.back() != k) entries.push_back(k);
                            });
  for (uint32_t k : entries) {
    const uint32_t offset = area.entryFirst + area.entrySize * k;
    if (!comparison.Inside(offset, area.entrySize)) break;
    const bool wasSet = comparison.Before(offset) != 0, isSet = comparison.After(offset) != 0;
    if (wasSet == isSet)
      change.changed.push_back(k);
    else
      AddFlag(change, k, isSet);
    comparison.Explain(offset, area.entrySize);
  }
}

void DiffFlagAreas(CComparison& comparison, CAreaDiff& diff) {
  for (const CFlagArea* area : kFlagAreas) {
    CFlagChange change{area->name, {}, {}, {}};
    if (area->IsEntryArea())
      DiffEntryArea(*area, comparison, change);
    else
      DiffBitArea(*area, comparison, change);
    if (!change.set.empty() || !change.cleared.empty() || !change.changed.empty())
      diff.flags.push_back(std::move(change));
  }
}

std::string Decimal(uint32_t value) { return std::to_string(value); }

bool Inside(const CComparison& comparison, const std::vector<fields::CByteRange>& ranges) {
  for (const fields::CByteRange& range : ranges)
    if (!comparison.Inside(range.offset, range.length)) return false;
  return true;
}

bool Unexplained(const CComparison& comparison, const std::vector<fields::CByteRange>& ranges) {
  for (const fields::CByteRange& range : ranges)
    if (comparison.Unexplained(range.offset, range.length)) return true;
  return false;
}

void Explain(CComparison& comparison, const std::vector<fields::CByteRange>& ranges) {
  for (const fields::CByteRange& range : ranges) comparison.Explain(range.offset, range.length);
}

// What an action of the panel ("最強" / "通常" on the unlisted block) leaves in its bytes:
// it has no value of its own to show.
std::string FillText(const std::vector<fields::CByteRange>& ranges, bool after,
                     const CComparison& comparison) {
  uint32_t length = 0;
  int fill = -1;  // the one byte value of every byte so far; -2 once two differ
  for (const fields::CByteRange& range : ranges)
    for (uint32_t i = range.offset; i < range.offset + range.length; ++i, ++length) {
      const int byte = after ? comparison.After(i) : comparison.Before(i);
      fill = fill == -1 || fill == byte ? byte : -2;
    }
  char text[48];
  if (fill >= 0)
    std::snprintf(text, sizeof text, "all %02x (%u bytes)", fill, static_cast<unsigned>(length));
  else
    std::snprintf(text, sizeof text, "mixed (%u bytes)", static_cast<unsigned>(length));
  return text;
}

// Every value of the catalogue that an area can hold, made once for the program's run: the
// party values, the values of a member in each of the thirteen records (numbered as a list of
// thirteen would number them) and every bag slot, as ListValues makes them; and for each
// offset of a member record, the rows of MemberFields() whose bytes hold it. A diff names the
// values that changed from here: their names, labels and byte ranges are never made again.
class CValueIndex {
 public:
  static const CValueIndex& Instance() {
    static const CValueIndex index;
    return index;
  }

  const fields::CValueInfo& Party(size_t row) const { return party_[row]; }
  const fields::CValueInfo& Member(size_t record, size_t row) const {
    return members_[record * fields::MemberFields().size() + row];
  }
  const fields::CValueInfo& Bag(size_t bag, uint32_t slot) const { return bags_[bag][slot]; }
  // The rows of MemberFields() whose bytes hold this offset from a member base.
  const std::vector<uint16_t>& RowsAt(uint32_t offset) const { return rowsAt_[offset]; }

 private:
  CValueIndex() : rowsAt_(savemap::kMemberSize) {
    for (size_t row = 0; row < kInputInfoCount; ++row) party_.push_back(fields::PartyValueAt(row));
    const std::vector<fields::CMemberField>& rows = fields::MemberFields();
    for (uint32_t record = 0; record < savemap::kMemberCount; ++record)
      for (size_t row = 0; row < rows.size(); ++row)
        members_.push_back(
            fields::MemberValueAt(static_cast<int>(record + 1), savemap::MemberBase(record), row));
    for (size_t bag = 0; bag < kBagCount; ++bag)
      for (uint32_t slot = 0; slot < kBags[bag].slots; ++slot)
        bags_[bag].push_back(fields::BagSlotAt(bag, slot));
    for (size_t row = 0; row < rows.size(); ++row)
      for (const fields::CByteRange& range : rows[row].bytes)
        for (uint32_t offset = range.offset; offset < range.offset + range.length; ++offset)
          if (rowsAt_[offset].empty() || rowsAt_[offset].back() != row)
            rowsAt_[offset].push_back(static_cast<uint16_t>(row));
  }

  std::vector<fields::CValueInfo> party_;
  std::vector<fields::CValueInfo> members_;  // by record, then by row of MemberFields()
  std::array<std::vector<fields::CValueInfo>, kBagCount> bags_;
  std::vector<std::vector<uint16_t>> rowsAt_;
};

// Where the bags lie, all their arrays together.
constexpr uint32_t BagsFirst() {
  uint32_t first = UINT32_MAX;
  for (const CBagRecord& bag : kBags) first = std::min({first, bag.idArray, bag.countArray});
  return first;
}
constexpr uint32_t BagsEnd() {
  uint32_t end = 0;
  for (const CBagRecord& bag : kBags)
    end = std::max({end, bag.idArray + savemap::kItemIdWidth * bag.slots, bag.countArray + bag.slots});
  return end;
}
constexpr uint32_t kBagsFirst = BagsFirst();
constexpr uint32_t kBagsEnd = BagsEnd();

// The values of the catalogue whose bytes meet a changed byte, found from the changed runs
// through the places values lie (the party values' fields, the member records, the bags'
// arrays), and listed in the catalogue's own order: party values, members by number and
// field, bag slots. A member counts while either document lists it.
class CMetValues {
 public:
  CMetValues(const CComparison& comparison, size_t members) : members_(members) {
    for (const CComparison::CRun& run : comparison.Runs()) Meet(run.offset, run.offset + run.length);
  }

  // How many values met a changed byte.
  size_t Count() const { return count_; }
  // Calls visit(value) for each, in the catalogue's order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    const CValueIndex& index = CValueIndex::Instance();
    for (size_t row = 0; row < kInputInfoCount; ++row)
      if (party_[row]) visit(index.Party(row));
    for (size_t k = 0; k < members_.size(); ++k)
      for (size_t row = 0; row < members_[k].size(); ++row)
        if (members_[k][row]) visit(index.Member(k, row));
    for (size_t bag = 0; bag < kBagCount; ++bag)
      for (uint32_t slot = 0; slot < bags_[bag].size(); ++slot)
        if (bags_[bag][slot]) visit(index.Bag(bag, slot));
  }

 private:
  static bool Meets(uint32_t first, uint32_t end, uint32_t offset, uint32_t length) {
    return offset < end && first < offset + length;
  }

  void Meet(uint32_t first, uint32_t end) {
    for (size_t row = 0; row < kInputInfoCount; ++row) {
      const savemap::CField& field = kInputInfoTable[row].field;
      if (Meets(first, end, field.offset, field.width)) Mark(party_[row]);
    }
    for (size_t k = 0; k < members_.size(); ++k) {
      const uint32_t base = savemap::MemberBase(static_cast<uint32_t>(k));
      if (!Meets(first, end, base, savemap::kMemberSize)) continue;
      std::vector<unsigned char>& met = members_[k];
      if (met.empty()) met.resize(fields::MemberFields().size());
      for (uint32_t at = std::max(first, base); at < std::min(end, base + savemap::kMemberSize); ++at)
        for (uint16_t row : CValueIndex::Instance().RowsAt(at - base)) Mark(met[row]);
    }
    if (!Meets(first, end, kBagsFirst, kBagsEnd - kBagsFirst)) return;
    for (const CBagRecord& bag : kBags) {
      std::vector<unsigned char>& met = bags_[BagRow(bag)];
      const auto slots = [&](uint32_t array, uint32_t width) {
        if (!Meets(first, end, array, width * bag.slots)) return;
        if (met.empty()) met.resize(bag.slots);
        const uint32_t from = (std::max(first, array) - array) / width;
        const uint32_t to = (std::min(end, array + width * bag.slots) - array + width - 1) / width;
        for (uint32_t slot = from; slot < to; ++slot) Mark(met[slot]);
      };
      slots(bag.idArray, savemap::kItemIdWidth);
      slots(bag.countArray, 1);
    }
  }

  void Mark(unsigned char& met) {
    if (met) return;
    met = 1;
    ++count_;
  }

  size_t count_ = 0;
  unsigned char party_[kInputInfoCount] = {};
  std::vector<std::vector<unsigned char>>
      members_;  // by record, by row of MemberFields(); empty when untouched
  std::array<std::vector<unsigned char>, kBagCount> bags_;  // by slot; empty when untouched
};

// A changed value of the index, with its texts.
void Add(CAreaDiff& diff, const fields::CValueInfo& value, std::string&& oldText, std::string&& newText) {
  CValueChange& change = diff.values.emplace_back();
  change.name = value.name;
  change.label = value.label;
  change.member = static_cast<uint32_t>(value.member);
  change.oldText = std::move(oldText);
  change.newText = std::move(newText);
  change.bytes = {value.bytes.data(), value.bytes.size()};
}

// The members with a changed value, ascending by number, each with its name in both
// documents. One pass over the changes: two unrelated files change thousands of values, and
// looking each one's member up among those noted so far would pass over the list as often.
void NoteMembers(CAreaDiff& diff, const std::vector<CListedMember>& before,
                 const std::vector<CListedMember>& after) {
  std::vector<bool> changed(std::max(before.size(), after.size()) + 1, false);
  for (const CValueChange& value : diff.values) {
    if (value.member >= changed.size()) changed.resize(value.member + 1, false);
    changed[value.member] = true;
  }
  for (uint32_t number = 1; number < changed.size(); ++number) {
    if (!changed[number]) continue;
    const bool listedBefore = number <= before.size(), listedAfter = number <= after.size();
    diff.members.push_back({number, listedBefore, listedAfter, listedBefore ? before[number - 1].name : "",
                            listedAfter ? after[number - 1].name : ""});
  }
}

// Every value of the catalogue whose bytes changed and whose text with them. The settings
// rows are no data of the save; the panel's actions only come in for changed bytes that no
// value of their member explains. Only the values whose bytes meet a changed byte are made.
void DiffCatalogueValues(const CSaveData& before, const CSaveData& after, CComparison& comparison,
                         CAreaDiff& diff) {
  const std::vector<CListedMember> beforeMembers = ListMembers(before), afterMembers = ListMembers(after);
  const CMetValues met(comparison, std::max(beforeMembers.size(), afterMembers.size()));
  // The time counter and the checksum may follow.
  diff.values.reserve(met.Count() + kMapValueCount);
  fields::CValueReader oldReader(before), newReader(after);
  std::vector<const fields::CValueInfo*> actions;
  met.ForEach([&](const fields::CValueInfo& value) {
    if (!Inside(comparison, value.bytes)) return;
    if (value.kind == fields::Kind::kAction) {
      actions.push_back(&value);
      return;
    }
    fields::CValueReading oldReading = oldReader.Read(value), newReading = newReader.Read(value);
    std::string &oldText = oldReading.text, &newText = newReading.text;
    if (oldText == newText) {
      // Two stored values that show alike (an id no catalogue row holds shows as the empty
      // slot): the stored numbers tell them apart.
      if (oldReading.number == newReading.number) return;
      oldText += " (stored " + Decimal(oldReading.number) + ")";
      newText += " (stored " + Decimal(newReading.number) + ")";
    }
    Explain(comparison, value.bytes);
    Add(diff, value, std::move(oldText), std::move(newText));
  });
  for (const fields::CValueInfo* action : actions) {
    if (!Unexplained(comparison, action->bytes)) continue;
    std::string oldText = FillText(action->bytes, false, comparison);
    std::string newText = FillText(action->bytes, true, comparison);
    if (oldText == newText) continue;  // mixed bytes before and after: the runs show them
    Explain(comparison, action->bytes);
    Add(diff, *action, std::move(oldText), std::move(newText));
  }
  NoteMembers(diff, beforeMembers, afterMembers);
}

// A named value given by its stretch of the area and the text it reads as.
struct CMapValue {
  const char* name;
  fields::CByteRange bytes;
  std::string (*text)(const CSaveData& doc);
};

std::string TimeText(const CSaveData& doc) { return Decimal(doc.ReadField(savemap::field::kTimeCounter)); }

// The stored checksum and whether it is the one the area's bytes give.
std::string ChecksumText(const CSaveData& doc) {
  const uint32_t stored = doc.ReadField(savemap::field::kChecksum);
  return ChecksumHex(stored) + (!doc.ChecksumRangeFits()          ? ""
                                : stored == doc.ComputeChecksum() ? " (right)"
                                                                  : " (wrong)");
}

// Fields of the map that no editor shows: the settings commands write the time counter,
// every save the checksum.
const CMapValue kMapValues[kMapValueCount] = {
    {"time", {savemap::field::kTimeCounter.offset, savemap::field::kTimeCounter.width}, TimeText},
    {"checksum", {savemap::field::kChecksum.offset, savemap::field::kChecksum.width}, ChecksumText},
};

void DiffMapValues(const CSaveData& before, const CSaveData& after, CComparison& comparison,
                   CAreaDiff& diff) {
  for (const CMapValue& value : kMapValues) {
    const fields::CByteRange& bytes = value.bytes;
    if (!comparison.Inside(bytes.offset, bytes.length) || !comparison.Differs(bytes.offset, bytes.length))
      continue;
    std::string oldText = value.text(before), newText = value.text(after);
    if (oldText == newText) continue;
    diff.values.push_back({value.name, "", 0, std::move(oldText), std::move(newText), {&value.bytes, 1}});
    comparison.Explain(bytes.offset, bytes.length);
  }
}

// The bytes of a file in [first, first + length), as many as it holds.
std::vector<unsigned char> FileStretch(const CSaveData& doc, int64_t first, int64_t length) {
  const int64_t last = std::min<int64_t>(first + length, doc.FileSize());
  if (!doc.IsLoaded() || last <= first) return {};
  return std::vector<unsigned char>(doc.Bytes() + first, doc.Bytes() + last);
}

}  // namespace

void CRunBytes::assign(const unsigned char* first, const unsigned char* last) {
  // The bytes may be this run's own: they are copied before the old ones go.
  const size_t count = static_cast<size_t>(last - first);
  if (count <= kInPlace) {
    if (count > 0) std::memmove(inPlace_, first, count);
    onHeap_ = std::vector<unsigned char>();
  } else {
    std::vector<unsigned char> bytes(first, last);
    onHeap_.swap(bytes);
  }
  size_ = static_cast<uint32_t>(count);
}

bool CRunBytes::Equals(const unsigned char* bytes, size_t count) const {
  return count == size_ && std::equal(begin(), end(), bytes);
}

CAreaDiff DiffAreas(const CSaveData& before, const CSaveData& after) {
  const CAreaBytes old = AreaBytesOf(before), now = AreaBytesOf(after);
  CAreaDiff diff;
  diff.oldLength = old.length;
  diff.newLength = now.length;
  if (old.length == 0 || now.length == 0) return diff;
  // The usual answer for the area a user did not touch, without reading a value.
  if (old.length == now.length && std::memcmp(old.data, now.data, old.length) == 0) return diff;
  CComparison comparison(old, now);
  DiffCatalogueValues(before, after, comparison, diff);
  DiffMapValues(before, after, comparison, diff);
  DiffFlagAreas(comparison, diff);
  diff.bytes = comparison.UnexplainedRuns();
  return diff;
}

CFramingDiff DiffFraming(const CSaveData& before, const CSaveData& after) {
  CFramingDiff framing;
  framing.oldHeaderLength = static_cast<uint32_t>(before.HeaderOffset());
  framing.newHeaderLength = static_cast<uint32_t>(after.HeaderOffset());
  framing.headersDiffer =
      FileStretch(before, 0, before.HeaderOffset()) != FileStretch(after, 0, after.HeaderOffset());
  const int64_t oldEnd = int64_t{before.HeaderOffset()} + kGameDataLength;
  const int64_t newEnd = int64_t{after.HeaderOffset()} + kGameDataLength;
  const std::vector<unsigned char> oldTrailer = FileStretch(before, oldEnd, before.FileSize());
  const std::vector<unsigned char> newTrailer = FileStretch(after, newEnd, after.FileSize());
  framing.oldTrailerLength = static_cast<uint32_t>(oldTrailer.size());
  framing.newTrailerLength = static_cast<uint32_t>(newTrailer.size());
  framing.trailersDiffer = oldTrailer != newTrailer;
  return framing;
}
