/*
 * Turns a CDiffReport into text for people or JSON for scripts, without changing the report or
 * keeping any state. DiffText writes the header and trailer differences first and then one block
 * per area through AreaText, which puts changed values under their member. DiffJson builds a tree
 * from the same records, one small function per kind of record, and dumps it at the end. The two
 * differ in detail: the text cuts long byte runs and joins neighbouring flag numbers, while the
 * JSON keeps both in full.
 */
#include "DiffReport.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "DisplayText.h"
#include "framework/HexText.h"

namespace {

// Runs of bytes longer than this are cut in the text; the JSON carries them whole.
constexpr size_t kBytesShown = 16;

// The first kBytesShown bytes of a run, and " ..." for any more.
std::string ShownBytes(const CRunBytes& bytes) {
  // The limit itself still fits: a run of 16 bytes is shown whole, one of 17 as 16 bytes and the
  // dots.
  if (bytes.size() <= kBytesShown) return HexBytes(bytes);
  return HexBytes(bytes.data(), kBytesShown) + " ...";
}

// Gives the offset in both bases, 4660 as "4660 (0x1234)". The longest result, "4294967295
// (0xffffffff)", has 23 characters and fits the buffer with its final zero.
std::string Offset(uint32_t offset) {
  char text[32];
  std::snprintf(text, sizeof text, "%u (0x%x)", static_cast<unsigned>(offset), static_cast<unsigned>(offset));
  return text;
}

// "0-3, 7, 9-10": the numbers, ascending, with their runs joined.
std::string Runs(const std::vector<uint32_t>& numbers) {
  // From i, j walks to the last number that follows without a gap, and the next run starts at j +
  // 1. For 0, 1, 2, 3, 7 the first pass stops with j = 3 and adds "0-3", the second adds ", 7".
  // The numbers must ascend without repeats, as a repeated one would start a run of its own. An
  // empty list gives an empty text.
  std::string text;
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    text += (text.empty() ? "" : ", ") + std::to_string(numbers[i]);
    if (j > i) text += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return text;
}

// A member that is not listed shows these words whatever name its record carries.
std::string MemberName(bool listed, const std::string& name) {
  return listed ? EscapeBytes(name) : std::string("not listed");
}

std::string MemberHeading(const CMemberChange& member) {
  std::string text =
      "member " + std::to_string(member.number) + " (" + MemberName(member.listedBefore, member.oldName);
  // The arrow appears when either the listing or the name changed; otherwise the one name stands
  // for both sides. The raw names are compared, before any escaping.
  if (member.listedBefore != member.listedAfter || member.oldName != member.newName)
    text += " -> " + MemberName(member.listedAfter, member.newName);
  return text + ")";
}

// The core's texts are shown as they are: a name's text is escaped there already.
std::string ValueLine(const CValueChange& value) {
  return std::string(value.name) + ": " + value.oldText + " -> " + value.newText + "\n";
}

std::string LengthWords(uint32_t length) { return length == 0 ? "none" : std::to_string(length) + " bytes"; }

std::string AreaText(const CDiffReport& report, const CAreaReport& area) {
  const CAreaDiff& diff = area.diff;
  const std::string name = OpenAreaOf(area.area).name;
  // Asked before Same(), so that an area missing from both files is reported as missing and not as
  // unchanged.
  if (diff.oldLength == 0 && diff.newLength == 0) return name + ": in neither file\n";
  if (diff.Same()) return name + ": the same\n";
  std::string text = name + ":\n";
  if (diff.oldLength != diff.newLength)
    text += "  " + report.oldPath + " holds " + LengthWords(diff.oldLength) + " of it, " + report.newPath +
            " " + LengthWords(diff.newLength) + "\n";
  // Values are picked out by member number: first those of each changed member under its heading,
  // then those with number 0, which belong to no member. A value gets its line only if its number
  // is 0 or stands in diff.members, so the records must list every member that has a changed
  // value.
  for (const CMemberChange& member : diff.members) {
    text += "  " + MemberHeading(member) + "\n";
    for (const CValueChange& value : diff.values)
      if (value.member == member.number) text += "    " + ValueLine(value);
  }
  for (const CValueChange& value : diff.values)
    if (value.member == 0) text += "  " + ValueLine(value);
  // Only kinds with numbers are named: set 1, 2, 3 and cleared 7 give " set 1-3; cleared 7" behind
  // the colon. The first kind brings the space, later ones the semicolon.
  for (const CFlagChange& flags : diff.flags) {
    std::string lists;
    const std::pair<const char*, const std::vector<uint32_t>*> kinds[] = {
        {"set", &flags.set}, {"cleared", &flags.cleared}, {"changed", &flags.changed}};
    for (const auto& [kind, numbers] : kinds)
      if (!numbers->empty()) lists += (lists.empty() ? " " : "; ") + std::string(kind) + " " + Runs(*numbers);
    text += std::string("  ") + flags.area + ":" + lists + "\n";
  }
  for (const CByteChange& run : diff.bytes) {
    // The two sides of a run may differ in length, so the longer one is counted: nothing against
    // three bytes reads "3 bytes: (none) -> " and then the three.
    const size_t length = std::max(run.oldBytes.size(), run.newBytes.size());
    text += "  area offset " + Offset(run.offset) + ", " + std::to_string(length) +
            (length == 1 ? " byte: " : " bytes: ");
    text += (run.oldBytes.empty() ? "(none)" : ShownBytes(run.oldBytes)) + " -> ";
    text += (run.newBytes.empty() ? "(none)" : ShownBytes(run.newBytes)) + "\n";
  }
  return text;
}

// The noun in what must be plural to suit "differ". Lengths of 16 and 0 read "has 16 bytes" for
// the old file and "none" for the new.
std::string FramingLine(const char* what, uint32_t oldLength, uint32_t newLength, const CDiffReport& report) {
  return std::string(what) + " differ: " + report.oldPath + " has " + LengthWords(oldLength) + ", " +
         report.newPath + " " + LengthWords(newLength) + "\n";
}

using Json = nlohmann::ordered_json;

// An object or array with room for its members, so that adding them moves none of those
// before; every member is moved in, not copied. A report of two unrelated files holds tens
// of thousands of them.
Json ObjectOf(size_t members) {
  // The reserve works because ordered_json keeps an object's members in a vector, in the order
  // they were added; the sorted map of plain json has no such call. The count passed in should
  // match the keys set by the caller, though a wrong one costs only time or memory.
  Json json(Json::value_t::object);
  json.get_ref<Json::object_t&>().reserve(members);
  return json;
}
Json ArrayOf(size_t elements) {
  Json json(Json::value_t::array);
  json.get_ref<Json::array_t&>().reserve(elements);
  return json;
}

// The flag is passed in and not worked out from the lengths, so two lengths that agree may stand
// beside a true "differ".
Json FramingJson(bool differ, uint32_t oldLength, uint32_t newLength) {
  Json json = ObjectOf(3);
  json["differ"] = differ;
  json["old_length"] = oldLength;
  json["new_length"] = newLength;
  return json;
}

// Both names are written even for a side where the member is not listed; a script has to look at
// listed_before and listed_after, where the text says "not listed".
Json MemberJson(const CMemberChange& member) {
  Json json = ObjectOf(5);
  json["number"] = member.number;
  json["listed_before"] = member.listedBefore;
  json["listed_after"] = member.listedAfter;
  json["old_name"] = EscapeBytes(member.oldName);
  json["new_name"] = EscapeBytes(member.newName);
  return json;
}

// Values stay in one flat list here, tied to their member by number, with 0 for none; the text
// nests them instead.
Json ValueJson(const CValueChange& value) {
  Json bytes = ArrayOf(value.bytes.size());
  for (const fields::CByteRange& range : value.bytes) {
    Json entry = ObjectOf(2);
    entry["offset"] = range.offset;
    entry["length"] = range.length;
    bytes.push_back(std::move(entry));
  }
  Json json = ObjectOf(6);
  json["name"] = value.name;
  json["label"] = value.label;
  json["member"] = value.member;
  json["old"] = value.oldText;
  json["new"] = value.newText;
  json["bytes"] = std::move(bytes);
  return json;
}

Json FlagsJson(const CFlagChange& flags) {
  Json json = ObjectOf(4);
  json["area"] = flags.area;
  json["set"] = flags.set;
  json["cleared"] = flags.cleared;
  json["changed"] = flags.changed;
  return json;
}

// Takes the run whole, without the cut at kBytesShown.
Json RunJson(const CByteChange& run) {
  Json json = ObjectOf(3);
  json["offset"] = run.offset;
  json["old"] = HexBytes(run.oldBytes, "");
  json["new"] = HexBytes(run.newBytes, "");
  return json;
}

// Each record of a list as its JSON, in order.
template <typename Record, typename ToJson>
Json ListJson(const std::vector<Record>& records, ToJson toJson) {
  Json json = ArrayOf(records.size());
  for (const Record& record : records) json.push_back(toJson(record));
  return json;
}

// Every area has all eight keys, so scripts need not test for them. An area in neither file has no
// wording of its own and shows by both lengths being 0.
Json AreaJson(const CAreaReport& area) {
  const CAreaDiff& diff = area.diff;
  Json json = ObjectOf(8);
  json["area"] = OpenAreaOf(area.area).name;
  json["same"] = diff.Same();
  json["old_length"] = diff.oldLength;
  json["new_length"] = diff.newLength;
  json["members"] = ListJson(diff.members, MemberJson);
  json["values"] = ListJson(diff.values, ValueJson);
  json["flags"] = ListJson(diff.flags, FlagsJson);
  json["bytes"] = ListJson(diff.bytes, RunJson);
  return json;
}

}  // namespace

bool CDiffReport::Same() const {
  // One differing area settles it; a report without areas counts as the same.
  for (const CAreaReport& area : areas)
    if (!area.diff.Same()) return false;
  return true;
}

std::string DiffText(const CDiffReport& report) {
  std::string text;
  const CFramingDiff& framing = report.framing;
  // Equal headers or trailers get no line, while each area below gets at least one, even when
  // nothing in it changed.
  if (framing.headersDiffer)
    text += FramingLine("headers", framing.oldHeaderLength, framing.newHeaderLength, report);
  if (framing.trailersDiffer)
    text += FramingLine("trailers", framing.oldTrailerLength, framing.newTrailerLength, report);
  for (const CAreaReport& area : report.areas) text += AreaText(report, area);
  return text;
}

std::string DiffJson(const CDiffReport& report) {
  const CFramingDiff& framing = report.framing;
  // "same" speaks for the areas alone, so it can be true while "differ" under header or trailer is
  // true as well.
  Json json = ObjectOf(6);
  json["old_file"] = EscapeBytes(report.oldPath);
  json["new_file"] = EscapeBytes(report.newPath);
  json["same"] = report.Same();
  json["header"] = FramingJson(framing.headersDiffer, framing.oldHeaderLength, framing.newHeaderLength);
  json["trailer"] = FramingJson(framing.trailersDiffer, framing.oldTrailerLength, framing.newTrailerLength);
  json["areas"] = ListJson(report.areas, AreaJson);
  // Every text is UTF-8 already; should a table ever hold another byte, the report still
  // comes out whole.
  std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
  // dump ends without a line break, so one is added to finish the last line.
  text += '\n';
  return text;
}
