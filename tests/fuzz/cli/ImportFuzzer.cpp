// Fuzz target for import's reader: arbitrary bytes as a member JSON document. The reader
// either refuses it with a reason in both languages (CMemberFileError, nothing else may be
// thrown) or gives values
// that, stored as "決定" stores them into member 2 of a party, change nothing outside that
// member's record and leave every status number within its row's limits, the name as the
// document's bytes and every choice on a row of its table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CliFuzzSupport.h"
#include "MemberFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CSaveData party = clifuzz::PartyDocument();
  CMemberValues values;
  try {
    values = MemberFromJson(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const CMemberFileError& error) {
    CLI_FUZZ_CHECK(*error.what() != '\0' && !error.Text(Language::kJapanese).empty());
    return 0;
  }
  for (MemberPart part : kMemberParts)
    if (const CChoiceField* choice = ChoiceFieldOf(part))
      CLI_FUZZ_CHECK(ChoiceRow(values, part) < choice->table().size());
  CLI_FUZZ_CHECK(!values.strongestBlock && !values.normalBlock);

  CSaveData doc = party;
  const std::vector<unsigned char> before(doc.Bytes(), doc.Bytes() + doc.FileSize());
  CStatus entry = ListMembers(doc).at(1).entry;
  StoreMember(doc, entry, values);
  const size_t record = clifuzz::kHeader + entry.memberBase;
  CLI_FUZZ_CHECK(!clifuzz::ChangedOutside(before, doc, record, record + savemap::kMemberSize));
  clifuzz::CheckWithinLimits(doc, entry);
  const CMemberValues shown = ReadMember(doc, entry);
  if (values.name[0] != 0) CLI_FUZZ_CHECK(shown.name == values.name);
  CLI_FUZZ_CHECK(shown.learned == values.learned);
  CLI_FUZZ_CHECK(shown.female == values.female);
  return 0;
}
