#include "ChangeList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "JsonText.h"
#include "PageValues.h"
#include "bulk/FlagAreas.h"
#include "fields/EscapedText.h"
#include "framework/HexText.h"

namespace {

// A member's line names this many of its changed values and counts the rest.
constexpr size_t kValuesInMemberLine = 3;

void WriteNumbers(CJsonText& json, const char* key, const std::vector<uint32_t>& numbers) {
  json.Key(key).BeginArray();
  for (uint32_t n : numbers) json.Number(n);
  json.EndArray();
}

// A flag area's record opened: its name and its label (the window's words for it).
void BeginFlagArea(CJsonText& json, const char* name) {
  const char* label = name;
  for (const CFlagArea* area : kFlagAreas)
    if (std::string_view(area->name) == name) label = area->label;
  json.BeginObject().Key("area").String(name).Key("label").String(label);
}

void WriteSlotSide(CJsonText& json, const char* key, const CSlotSide& side) {
  json.Key(key).BeginObject().Key("item").String(side.item).Key("count").Number(side.count).EndObject();
}

// A value's record; a bag slot's with its items as the bag names them, where `slots` is given.
void WriteValue(CJsonText& json, const CValueChange& change, CBagSlotNamer* slots) {
  json.BeginObject().Key("name").String(change.name).Key("label").String(change.label);
  json.Key("member")
      .Number(change.member)
      .Key("old")
      .String(change.oldText)
      .Key("new")
      .String(change.newText);
  if (slots != nullptr) {
    if (const std::optional<CSlotChange> slot = slots->Named(change)) {
      json.Key("slot").BeginObject().Key("bag").String(slot->bag).Key("slot").Number(slot->slot);
      WriteSlotSide(json, "old", slot->before);
      WriteSlotSide(json, "new", slot->after);
      json.EndObject();
    }
  }
  json.EndObject();
}

// A member's name as the name box shows it, the new one where it has one.
std::string MemberName(const CAreaDiff& diff, uint32_t number) {
  for (const CMemberChange& member : diff.members) {
    if (member.number != number) continue;
    const std::string name = EscapeBytes(member.newName);
    return name.empty() ? EscapeBytes(member.oldName) : name;
  }
  return "";
}

// Every change of an area, as the diff gives it.
void WriteAreaDetail(CJsonText& json, const CAreaChanges& changes) {
  const CAreaDiff& diff = changes.diff;
  json.BeginObject().Key("area").String(changes.area.name).Key("label").String(changes.area.label);
  CBagSlotNamer slots(changes.before, changes.after);
  json.Key("values").BeginArray();
  for (const CValueChange& change : diff.values) WriteValue(json, change, &slots);
  json.EndArray().Key("flags").BeginArray();
  for (const CFlagChange& change : diff.flags) {
    BeginFlagArea(json, change.area);
    WriteNumbers(json, "set", change.set);
    WriteNumbers(json, "cleared", change.cleared);
    WriteNumbers(json, "changed", change.changed);
    json.EndObject();
  }
  json.EndArray().Key("bytes").BeginArray();
  for (const CByteChange& change : diff.bytes) {
    json.BeginObject().Key("offset").Number(change.offset);
    json.Key("old")
        .String(HexBytes(change.oldBytes))
        .Key("new")
        .String(HexBytes(change.newBytes))
        .EndObject();
  }
  json.EndArray().EndObject();
}

struct CMemberLine {
  uint32_t number;
  std::vector<const CValueChange*> values;
};
struct CBagLine {
  size_t bag;
  const CValueChange* first;  // its first changed slot, whose name and label name the bag
  uint32_t slots;
};

// An area's short list: each plain value whole, each member (in the order of its first
// change) with its first values and how many it has, each bag and flag area counted, and the
// runs of bytes no value explains counted.
void WriteAreaSummary(CJsonText& json, const CAreaChanges& changes) {
  const CAreaDiff& diff = changes.diff;
  std::vector<const CValueChange*> plain;
  std::vector<CMemberLine> members;
  std::vector<CBagLine> bags;
  for (const CValueChange& change : diff.values) {
    if (change.member != 0) {
      auto line = std::find_if(members.begin(), members.end(),
                               [&](const CMemberLine& m) { return m.number == change.member; });
      if (line == members.end()) line = members.insert(members.end(), CMemberLine{change.member, {}});
      line->values.push_back(&change);
    } else if (const std::optional<CBagPlace> place = BagPlaceOf(change)) {
      auto line =
          std::find_if(bags.begin(), bags.end(), [&](const CBagLine& b) { return b.bag == place->bag; });
      if (line == bags.end()) line = bags.insert(bags.end(), CBagLine{place->bag, &change, 0});
      ++line->slots;
    } else {
      plain.push_back(&change);
    }
  }
  json.BeginObject().Key("area").String(changes.area.name).Key("label").String(changes.area.label);
  json.Key("oldLength").Number(diff.oldLength).Key("newLength").Number(diff.newLength);
  json.Key("values").BeginArray();
  for (const CValueChange* change : plain) WriteValue(json, *change, nullptr);
  json.EndArray().Key("members").BeginArray();
  for (const CMemberLine& line : members) {
    json.BeginObject().Key("number").Number(line.number).Key("name").String(MemberName(diff, line.number));
    json.Key("count").Number(line.values.size()).Key("values").BeginArray();
    for (size_t k = 0; k < std::min(line.values.size(), kValuesInMemberLine); ++k)
      WriteValue(json, *line.values[k], nullptr);
    json.EndArray().EndObject();
  }
  json.EndArray().Key("bags").BeginArray();
  for (const CBagLine& line : bags) {
    json.BeginObject().Key("name").String(line.first->name).Key("label").String(line.first->label);
    json.Key("slots").Number(line.slots).EndObject();
  }
  json.EndArray().Key("flags").BeginArray();
  for (const CFlagChange& change : diff.flags) {
    BeginFlagArea(json, change.area);
    json.Key("set").Number(change.set.size()).Key("cleared").Number(change.cleared.size());
    json.Key("changed").Number(change.changed.size()).EndObject();
  }
  size_t length = 0;
  for (const CByteChange& change : diff.bytes)
    length += std::max(change.oldBytes.size(), change.newBytes.size());
  json.EndArray()
      .Key("bytes")
      .BeginObject()
      .Key("runs")
      .Number(diff.bytes.size())
      .Key("length")
      .Number(length);
  json.EndObject().EndObject();
}

// How many lines the detail has: a value, a run of bytes, each of a flag area's lists that is
// not empty, and the header's and the trailer's.
size_t DetailLines(const CChangesBeforeSaving& changes) {
  size_t lines = (changes.framing.headersDiffer ? 1 : 0) + (changes.framing.trailersDiffer ? 1 : 0);
  for (const CAreaChanges& area : changes.areas) {
    lines += area.diff.values.size() + area.diff.bytes.size();
    for (const CFlagChange& flags : area.diff.flags)
      lines += !flags.set.empty() + !flags.cleared.empty() + !flags.changed.empty();
  }
  return lines;
}

template <typename WriteArea>
std::string ChangesJson(const CChangesBeforeSaving& changes, WriteArea writeArea) {
  CJsonText json;
  json.BeginObject().Key("areas").BeginArray();
  for (const CAreaChanges& area : changes.areas) writeArea(json, area);
  json.EndArray();
  json.Key("headerChanged").Bool(changes.framing.headersDiffer);
  json.Key("trailerChanged").Bool(changes.framing.trailersDiffer);
  json.Key("detailLines").Number(DetailLines(changes));
  return json.EndObject().Text();
}

CSaveData OpenedOn(const CSaveData& doc, SaveArea area) {
  CSaveData other;
  other.Adopt(doc.FileBytes(), area);
  return other;
}

}  // namespace

std::string SummaryText(const CChangesBeforeSaving& changes) {
  return ChangesJson(changes, WriteAreaSummary);
}
std::string DetailText(const CChangesBeforeSaving& changes) { return ChangesJson(changes, WriteAreaDetail); }

std::string ChangesBetween(const CSaveData& before, const CSaveData& after, SaveArea open,
                           std::string (*text)(const CChangesBeforeSaving&)) {
  if (!before.IsLoaded() || !after.IsLoaded()) return text(CChangesBeforeSaving{});
  const SaveArea other = OpenAreaOf(open).other;
  const CSaveData otherBefore = OpenedOn(before, other);
  const CSaveData otherAfter = OpenedOn(after, other);
  CChangesBeforeSaving changes{{}, DiffFraming(before, after)};
  changes.areas.push_back({OpenAreaOf(open), before, after, DiffAreas(before, after)});
  changes.areas.push_back({OpenAreaOf(other), otherBefore, otherAfter, DiffAreas(otherBefore, otherAfter)});
  return text(changes);
}
