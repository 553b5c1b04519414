#include "fields/SaveDiff.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "bulk/FlagAreas.h"
#include "character/MemberModel.h"
#include "fields/Catalogue.h"
#include "framework/HexText.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace {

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

// Which bits of the bytes both files hold differ, and which of those a named change has
// explained so far.
class CComparison {
 public:
  CComparison(CAreaBytes before, CAreaBytes after)
      : before_(before),
        after_(after),
        common_(std::min(before.length, after.length)),
        changed_(common_),
        explained_(common_) {
    for (uint32_t i = 0; i < common_; ++i) changed_[i] = before.data[i] ^ after.data[i];
  }

  // Whether a stretch lies inside both files.
  bool Inside(uint32_t offset, uint32_t length) const {
    return offset <= common_ && length <= common_ - offset;
  }
  bool Differs(uint32_t offset, uint32_t length) const {
    for (uint32_t i = offset; i < offset + length; ++i)
      if (changed_[i] != 0) return true;
    return false;
  }
  // Whether a changed byte of the stretch is not explained yet.
  bool Unexplained(uint32_t offset, uint32_t length) const {
    for (uint32_t i = offset; i < offset + length; ++i)
      if ((changed_[i] & ~explained_[i]) != 0) return true;
    return false;
  }
  unsigned char ChangedBits(uint32_t offset) const { return changed_[offset]; }
  unsigned char Before(uint32_t offset) const { return before_.data[offset]; }
  unsigned char After(uint32_t offset) const { return after_.data[offset]; }

  void Explain(uint32_t offset, uint32_t length) {
    for (uint32_t i = offset; i < offset + length; ++i) explained_[i] = 0xFF;
  }
  void ExplainBits(uint32_t offset, unsigned char bits) { explained_[offset] |= bits; }

  // Every run of bytes with a changed bit that nothing explained, and the bytes that only
  // one of the files holds.
  std::vector<CByteChange> UnexplainedRuns() const {
    std::vector<CByteChange> runs;
    bool open = false;
    for (uint32_t i = 0; i < common_; ++i) {
      if ((changed_[i] & ~explained_[i]) == 0) {
        open = false;
        continue;
      }
      if (!open) runs.push_back({i, {}, {}});
      open = true;
      runs.back().oldBytes.push_back(before_.data[i]);
      runs.back().newBytes.push_back(after_.data[i]);
    }
    if (before_.length != after_.length) {
      CByteChange tail{common_, {}, {}};
      tail.oldBytes.assign(before_.data + common_, before_.data + before_.length);
      tail.newBytes.assign(after_.data + common_, after_.data + after_.length);
      runs.push_back(std::move(tail));
    }
    return runs;
  }

 private:
  CAreaBytes before_;
  CAreaBytes after_;
  uint32_t common_;
  std::vector<unsigned char> changed_;
  std::vector<unsigned char> explained_;
};

void AddFlag(CFlagChange& change, uint32_t number, bool nowSet) {
  (nowSet ? change.set : change.cleared).push_back(number);
}

// A bit area: each changed bit inside a run's mask is a flag set or cleared.
void DiffBitArea(const CFlagArea& area, CComparison& comparison, CFlagChange& change) {
  uint32_t number = 0;
  for (size_t r = 0; r < area.runCount; ++r) {
    const CFlagBytes& run = area.runs[r];
    for (uint32_t offset = run.first; offset <= run.last; ++offset) {
      const bool inside = comparison.Inside(offset, 1);
      const unsigned char flagBits = inside ? comparison.ChangedBits(offset) & run.mask : 0;
      for (int bit = 0; bit < 8; ++bit) {
        const unsigned char one = static_cast<unsigned char>(1u << bit);
        if ((run.mask & one) == 0) continue;
        if (flagBits & one) AddFlag(change, number, (comparison.After(offset) & one) != 0);
        ++number;
      }
      if (flagBits != 0) comparison.ExplainBits(offset, flagBits);
    }
  }
}

// An entry area: an entry is set while its first byte is not 0. An entry with any changed
// byte was set, cleared, or (set before and after, or clear before and after with another
// byte changed) changed; each explains the whole entry.
void DiffEntryArea(const CFlagArea& area, CComparison& comparison, CFlagChange& change) {
  for (uint32_t k = 0; k < area.entryCount; ++k) {
    const uint32_t offset = area.entryFirst + area.entrySize * k;
    if (!comparison.Inside(offset, area.entrySize)) break;
    if (!comparison.Differs(offset, area.entrySize)) continue;
    const bool wasSet = comparison.Before(offset) != 0, isSet = comparison.After(offset) != 0;
    if (wasSet == isSet)
      change.changed.push_back(k);
    else
      AddFlag(change, k, isSet);
    comparison.Explain(offset, area.entrySize);
  }
}

void DiffFlagAreas(CComparison& comparison, CAreaDiff& diff) {
  for (size_t i = 0; i < kFlagAreaCount; ++i) {
    const CFlagArea& area = *kFlagAreas[i];
    CFlagChange change{area.name, {}, {}, {}};
    if (area.IsEntryArea())
      DiffEntryArea(area, comparison, change);
    else
      DiffBitArea(area, comparison, change);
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

bool Differs(const CComparison& comparison, const std::vector<fields::CByteRange>& ranges) {
  for (const fields::CByteRange& range : ranges)
    if (comparison.Differs(range.offset, range.length)) return true;
  return false;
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

// The values of the catalogue: those of the old document, with the members that only the
// new one lists put in before the bags, so that a member who joined the list is compared too.
std::vector<fields::CValueInfo> ValuesOfBoth(const CSaveData& before, const CSaveData& after,
                                             size_t beforeMembers, size_t afterMembers) {
  std::vector<fields::CValueInfo> values = fields::ListValues(before);
  if (afterMembers <= beforeMembers) return values;
  std::vector<fields::CValueInfo> joined;
  for (fields::CValueInfo& value : fields::ListValues(after))
    if (value.group == fields::Group::kMember && value.member > static_cast<int>(beforeMembers))
      joined.push_back(std::move(value));
  const auto bags = std::find_if(values.begin(), values.end(), [](const fields::CValueInfo& value) {
    return value.group == fields::Group::kBag;
  });
  values.insert(bags, std::make_move_iterator(joined.begin()), std::make_move_iterator(joined.end()));
  return values;
}

void NoteMember(CAreaDiff& diff, uint32_t number, const std::vector<CListedMember>& before,
                const std::vector<CListedMember>& after) {
  for (const CMemberChange& member : diff.members)
    if (member.number == number) return;
  const bool listedBefore = number <= before.size(), listedAfter = number <= after.size();
  diff.members.push_back({number, listedBefore, listedAfter, listedBefore ? before[number - 1].name : "",
                          listedAfter ? after[number - 1].name : ""});
}

// Every value of the catalogue whose bytes changed and whose text with them. The settings
// rows are no data of the save; the panel's actions only come in for changed bytes that no
// value of their member explains.
void DiffCatalogueValues(const CSaveData& before, const CSaveData& after, CComparison& comparison,
                         CAreaDiff& diff) {
  const std::vector<CListedMember> beforeMembers = ListMembers(before), afterMembers = ListMembers(after);
  const std::vector<fields::CValueInfo> values =
      ValuesOfBoth(before, after, beforeMembers.size(), afterMembers.size());
  fields::CValueReader oldReader(before), newReader(after);
  std::vector<const fields::CValueInfo*> actions;
  for (const fields::CValueInfo& value : values) {
    if (value.group == fields::Group::kCommand) continue;
    if (!Inside(comparison, value.bytes) || !Differs(comparison, value.bytes)) continue;
    if (value.kind == fields::Kind::kAction) {
      actions.push_back(&value);
      continue;
    }
    const fields::CValueReading oldReading = oldReader.Read(value), newReading = newReader.Read(value);
    std::string oldText = oldReading.text, newText = newReading.text;
    if (oldText == newText) {
      // Two stored values that show alike (an id no catalogue row holds shows as the empty
      // slot): the stored numbers tell them apart.
      if (oldReading.number == newReading.number) continue;
      oldText += " (stored " + Decimal(oldReading.number) + ")";
      newText += " (stored " + Decimal(newReading.number) + ")";
    }
    diff.values.push_back({value.name, value.label, static_cast<uint32_t>(value.member), std::move(oldText),
                           std::move(newText), value.bytes});
    Explain(comparison, value.bytes);
  }
  for (const fields::CValueInfo* action : actions) {
    if (!Unexplained(comparison, action->bytes)) continue;
    std::string oldText = FillText(action->bytes, false, comparison);
    std::string newText = FillText(action->bytes, true, comparison);
    if (oldText == newText) continue;  // mixed bytes before and after: the runs show them
    diff.values.push_back({action->name, action->label, static_cast<uint32_t>(action->member),
                           std::move(oldText), std::move(newText), action->bytes});
    Explain(comparison, action->bytes);
  }
  for (const CValueChange& value : diff.values)
    if (value.member > 0) NoteMember(diff, value.member, beforeMembers, afterMembers);
  std::sort(diff.members.begin(), diff.members.end(),
            [](const CMemberChange& a, const CMemberChange& b) { return a.number < b.number; });
}

// A named value given by its stretch of the area and the text it reads as.
struct CMapValue {
  const char* name;
  savemap::CField field;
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
const CMapValue kMapValues[] = {
    {"time", savemap::field::kTimeCounter, TimeText},
    {"checksum", savemap::field::kChecksum, ChecksumText},
};

void DiffMapValues(const CSaveData& before, const CSaveData& after, CComparison& comparison,
                   CAreaDiff& diff) {
  for (const CMapValue& value : kMapValues) {
    const savemap::CField& field = value.field;
    if (!comparison.Inside(field.offset, field.width) || !comparison.Differs(field.offset, field.width))
      continue;
    std::string oldText = value.text(before), newText = value.text(after);
    if (oldText == newText) continue;
    diff.values.push_back(
        {value.name, "", 0, std::move(oldText), std::move(newText), {{field.offset, field.width}}});
    comparison.Explain(field.offset, field.width);
  }
}

// The bytes of a file in [first, first + length), as many as it holds.
std::vector<unsigned char> FileStretch(const CSaveData& doc, int64_t first, int64_t length) {
  const int64_t last = std::min<int64_t>(first + length, doc.FileSize());
  if (!doc.IsLoaded() || last <= first) return {};
  return std::vector<unsigned char>(doc.Bytes() + first, doc.Bytes() + last);
}

}  // namespace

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
