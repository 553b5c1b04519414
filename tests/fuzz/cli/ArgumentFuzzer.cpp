// Fuzz target for the values the command line takes: arbitrary bytes, split at newlines,
// as "set"'s assignments, as command names for "run" and as names that are escaped for
// the tables. Every assignment is either refused with a message (CCliError, or the
// catalogue's CFieldError) or noted; the noted ones are then stored, after which the party
// values and each member's numbers lie within their limits and nothing changed outside the
// party values, the member records, the bag slots and the regions of the settings rows.
// An escaped text reads back as the bytes it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assignments.h"
#include "CliError.h"
#include "CliFuzzSupport.h"
#include "DisplayText.h"
#include "bulk/CommandTable.h"
#include "fields/Catalogue.h"
#include "fields/ValueNames.h"
#include "party/InputInfo.h"

namespace {

std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size && lines.size() <= 64; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(static_cast<char>(data[i]));
  }
  return lines;
}

// The stretches of the file that "set" must leave alone: everything but the member records,
// the party values, the bag slots and what the settings rows write, as [first, last) pairs
// in file order.
std::vector<std::pair<size_t, size_t>> FixedStretches(const CSaveData& doc, size_t size) {
  std::vector<std::pair<size_t, size_t>> editable{
      {clifuzz::kHeader + savemap::kMemberFirst,
       clifuzz::kHeader + savemap::kMemberFirst + savemap::kMemberCount * savemap::kMemberSize}};
  for (const CInputInfoRecord& record : kInputInfoTable)
    editable.push_back({clifuzz::kHeader + record.field.offset,
                        clifuzz::kHeader + record.field.offset + record.field.width});
  for (const fields::CValueInfo& value : fields::ListValues(doc))
    if (value.group == fields::Group::kBag || value.group == fields::Group::kCommand)
      for (const fields::CByteRange& range : value.bytes)
        editable.push_back({clifuzz::kHeader + range.offset, clifuzz::kHeader + range.offset + range.length});
  std::sort(editable.begin(), editable.end());
  std::vector<std::pair<size_t, size_t>> fixed;
  size_t from = 0;
  for (const auto& stretch : editable) {
    if (stretch.first > from) fixed.push_back({from, stretch.first});
    from = std::max(from, stretch.second);
  }
  fixed.push_back({from, size});
  return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CSaveData party = clifuzz::PartyDocument();
  const std::vector<std::string> lines = Lines(data, size);

  CSaveData doc = party;
  const std::vector<unsigned char> before(doc.Bytes(), doc.Bytes() + doc.FileSize());
  CEditPlan plan(doc);
  for (const std::string& line : lines) {
    try {
      plan.Add(line);
    } catch (const CCliError& error) {
      CLI_FUZZ_CHECK(std::string(error.what()).find('\n') == std::string::npos);
    } catch (const fields::CFieldError& error) {
      CLI_FUZZ_CHECK(std::string(error.what()).find('\n') == std::string::npos);
    }
    const int command = FindSettingCommand(line);
    CLI_FUZZ_CHECK(command >= -1 && command < static_cast<int>(kSettingCommandCount));

    std::string back;
    const std::string escaped = EscapeBytes(line);
    CLI_FUZZ_CHECK(UnescapeBytes(escaped, back) && back == line);
    CLI_FUZZ_CHECK(DisplayWidth(escaped) <= escaped.size());
  }
  CLI_FUZZ_CHECK(std::memcmp(doc.Bytes(), before.data(), before.size()) == 0);  // nothing yet

  plan.ApplyTo(doc);
  // A stored value lies within its limits; one whose bytes did not change was either not
  // stored or already within them.
  for (const CInputInfoRecord& record : kInputInfoTable) {
    const size_t first = clifuzz::kHeader + record.field.offset;
    if (std::memcmp(before.data() + first, doc.Bytes() + first, record.field.width) == 0) continue;
    const uint32_t value = doc.ReadValue(record.field.offset, record.field.width);
    CLI_FUZZ_CHECK(value >= record.field.minimum && value <= record.field.maximum);
  }
  // Only the party values and the member records may change.
  static const std::vector<std::pair<size_t, size_t>> fixed = FixedStretches(party, before.size());
  for (const auto& stretch : fixed)
    CLI_FUZZ_CHECK(std::memcmp(before.data() + stretch.first, doc.Bytes() + stretch.first,
                               stretch.second - stretch.first) == 0);
  // A stored member keeps to its limits; a record that did not change was either not stored
  // or already within them.
  for (const CListedMember& listed : ListMembers(doc)) {
    const size_t record = clifuzz::kHeader + listed.entry.memberBase;
    if (std::memcmp(before.data() + record, doc.Bytes() + record, savemap::kMemberSize) != 0)
      clifuzz::CheckWithinLimits(doc, listed.entry);
  }
  return 0;
}
