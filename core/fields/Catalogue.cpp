/*
 * Turns stable names such as member.2.level.warrior into descriptors that say where a value lies,
 * and reads or edits a save document through them. Resolve and the functions ending in At build a
 * CValueInfo whose group and index select a table row; CValueReader::Read and CEditSession::Set
 * switch on that group and go back to the same row. Readers and sessions refer to their document
 * and list its members on first need. Set gathers edits in memory, and Apply writes them: party
 * values, members, bag slots, then ticked settings rows.
 */
#include "fields/Catalogue.h"

#include <bitset>
#include <charconv>
#include <cstring>
#include <memory>

#include "bulk/Bags.h"
#include "bulk/CommandTable.h"
#include "fields/MemberFieldTable.h"
#include "fields/ValueNames.h"
#include "party/InputInfo.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace fields {

namespace {

constexpr char kMemberPrefix[] = "member.";
constexpr char kBagPrefix[] = "bag.";
constexpr char kNone[] = "none";
constexpr char kOn[] = "on";
constexpr char kOff[] = "off";

// Searching backwards from position 0 can match at the start alone, so a long text is not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A document's member list, read when first asked for: reading party values or bag slots
// needs none.
class CMemberList {
 public:
  // The list is not refreshed after the first Get, so later changes to doc_ do not show in it.
  // doc_ is a reference and must outlive this object.
  explicit CMemberList(const CSaveData& doc) : doc_(doc) {}
  const std::vector<CListedMember>& Get() {
    if (!read_) {
      members_ = ListMembers(doc_);
      read_ = true;
    }
    return members_;
  }

 private:
  const CSaveData& doc_;
  std::vector<CListedMember> members_;
  bool read_ = false;
};

// The regions a settings row writes.
std::vector<CByteRange> CommandBytes(const CSettingCommand& command) {
  return {command.writes, command.writes + command.writeCount};
}

// The items a bag takes, as options: an equipment bag's catalogue without its empty row;
// the item bag's fill list, which has no names. By row of kBags, built once.
const std::vector<COption>& BagOptions(size_t bagRow) {
  // CValueInfo::options points into these vectors; they are static and unchanged once built, so
  // the pointers stay good.
  static const std::vector<std::vector<COption>> options = [] {
    std::vector<std::vector<COption>> built;
    for (const CBagRecord& bag : kBags) {
      std::vector<COption>& items = built.emplace_back();
      if (bag.IsEquipment()) {
        // Row 0 is the empty row, hence the start at 1: option 0 here is table row 1, while the
        // equipment options of MemberFields() keep row 0.
        const CChoiceTable& rows = ChoiceFieldOf(bag.part)->table();
        for (size_t row = 1; row < rows.size(); ++row) items.push_back({rows[row].name, "", rows[row].male});
      } else {
        for (uint16_t id : FillIds(bag)) items.push_back({std::to_string(id), "", id});
      }
    }
    return built;
  }();
  return options[bagRow];
}

// A number as zero-terminated decimal text, without a string of its own.
struct CDecimal {
  // to_chars writes no terminator, so the last byte is held back for it. The largest uint32_t,
  // 4294967295, takes 10 of the 11 bytes left.
  explicit CDecimal(uint32_t number) { *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0'; }
  char text[12];
};

// The name is written into its place piece by piece: ListValues makes thousands of these.
CValueInfo Value(std::initializer_list<const char*> name, const char* label, Kind kind, Group group) {
  CValueInfo value;
  // The first pass sums the lengths so that one reserve covers the whole name:
  // member.2.level.warrior is 7 + 1 + 1 + 13 = 22 bytes.
  size_t length = 0;
  for (const char* part : name) length += std::strlen(part);
  value.name.reserve(length);
  for (const char* part : name) value.name += part;
  value.label = label;
  value.kind = kind;
  value.group = group;
  return value;
}

CValueInfo CommandValue(size_t row) {
  const CSettingCommand& command = kSettingCommands[row];
  CValueInfo value = Value({command.name}, command.label, Kind::kCommand, Group::kCommand);
  value.bytes = CommandBytes(command);
  value.index = row;
  return value;
}

// The value a name stands for in the document whose members are listed; throws
// CFieldError naming what is unknown.
CValueInfo Resolve(const std::vector<CListedMember>& members, const std::string& name) {
  // Exact party names come first and settings commands last. A name with one of the two prefixes
  // ends in its own branch, by return or by throw.
  for (size_t row = 0; row < kInputInfoCount; ++row)
    if (name == kInputInfoTable[row].name) return PartyValueAt(row);
  if (StartsWith(name, kMemberPrefix)) {
    // sizeof counts the terminating zero, so numberStart is 7. In member.2.level.warrior the next
    // dot is at 8, which gives the number text 2 and the key level.warrior with its own dot kept.
    const size_t numberStart = sizeof kMemberPrefix - 1;
    const size_t dot = name.find('.', numberStart);
    const long long number =
        dot == std::string::npos ? -1 : PlainNumber(name.substr(numberStart, dot - numberStart), 1000);
    // A missing dot and a text that is no number share this error; member 0 passes here and is
    // refused by the range check below.
    if (number < 0) throw CFieldError("unknown field '" + name + "' (member.N.FIELD)");
    if (number < 1 || static_cast<size_t>(number) > members.size())
      throw CFieldError("no member " + std::to_string(number) + " (the area lists " +
                        std::to_string(members.size()) + ")");
    const CMemberField& field = ResolveMemberField(name.substr(dot + 1), name);
    // The subtraction gives the row because ResolveMemberField returns a reference into the
    // MemberFields() vector itself, not to a copy.
    return MemberValueAt(static_cast<int>(number), members[static_cast<size_t>(number) - 1].entry.memberBase,
                         static_cast<size_t>(&field - MemberFields().data()));
  }
  if (StartsWith(name, kBagPrefix)) {
    const size_t bagStart = sizeof kBagPrefix - 1;
    const size_t dot = name.find('.', bagStart);
    if (dot == std::string::npos) throw CFieldError("unknown field '" + name + "' (bag.BAG.SLOT)");
    const std::string bagName = name.substr(bagStart, dot - bagStart);
    const CBagRecord* bag = FindBag(bagName.c_str());
    if (bag == nullptr) throw CFieldError("unknown bag '" + bagName + "' in " + name);
    // The limit is the largest uint32_t, so the later cast loses nothing. Slots count from 0: a
    // bag of 10 slots takes 0 to 9.
    const long long slot = PlainNumber(name.substr(dot + 1), 0xFFFFFFFF);
    if (slot < 0) throw CFieldError("unknown slot '" + name.substr(dot + 1) + "' in " + name);
    if (slot >= bag->slots)
      throw CFieldError("no slot " + std::to_string(slot) + " in " + name + " (the " + bag->name +
                        " bag has " + std::to_string(bag->slots) + ")");
    return BagSlotAt(BagRow(*bag), static_cast<uint32_t>(slot));
  }
  const int command = FindSettingCommand(name);
  if (command >= 0) return CommandValue(static_cast<size_t>(command));
  throw CFieldError("unknown field '" + name + "'");
}

// Into text: the diff reads every slot of a changed bag.
void SlotText(const CBagSlot& slot, std::string& text) {
  // Both halves must be the empty marks; a slot with just one of them is shown as ID:COUNT.
  if (slot.id == savemap::kNoItem && slot.count == savemap::kEmptyBagCount) {
    text = kNone;
    return;
  }
  char digits[12];  // "65535:255" at most
  char* end = std::to_chars(digits, digits + sizeof digits, slot.id).ptr;
  *end++ = ':';
  end = std::to_chars(end, digits + sizeof digits, slot.count).ptr;
  text.assign(digits, end);
}

// ITEM[:COUNT] or "none", as a bag slot edit takes it.
CBagSlot ParseSlot(const CBagRecord& bag, const std::vector<COption>& items, const std::string& typed,
                   const std::string& name) {
  if (typed == kNone) return {savemap::kNoItem, savemap::kEmptyBagCount};
  std::string item = typed;
  unsigned char count = savemap::kFullBagCount;
  // The last colon splits item from count: 19050:5 gives item 19050 and count 5. Without a colon
  // the count stays kFullBagCount.
  const size_t colon = typed.rfind(':');
  if (colon != std::string::npos) {
    item = typed.substr(0, colon);
    const std::string countText = typed.substr(colon + 1);
    const long long parsed = PlainNumber(countText, savemap::kFullBagCount);
    if (parsed < 1)
      throw CFieldError("count '" + countText + "' for " + name + " is not 1 to " +
                        std::to_string(savemap::kFullBagCount));
    count = static_cast<unsigned char>(parsed);
  }
  // Text that reads as a number is settled as an id, taken or refused, and is not tried as a
  // label. The limit keeps the cast to uint16_t exact.
  const long long id = PlainNumber(item, 0xFFFF);
  if (id >= 0) {
    if (!BagTakes(bag, static_cast<uint16_t>(id))) throw CFieldError("unknown item " + item + " for " + name);
    return {static_cast<uint16_t>(id), count};
  }
  // The item bag's labels are its ids, which the number branch has already handled, so labels are
  // searched for equipment bags alone.
  if (bag.IsEquipment())
    for (const COption& option : items)
      if (item == option.label) return {static_cast<uint16_t>(option.number), count};
  throw CFieldError("unknown item '" + item + "' for " + name);
}

}  // namespace

// row is not checked and must be below kInputInfoCount. It is kept as index, by which Read and Set
// find the same record again.
CValueInfo PartyValueAt(size_t row) {
  const CInputInfoRecord& record = kInputInfoTable[row];
  CValueInfo value = Value({record.name}, record.listLabel, Kind::kNumber, Group::kParty);
  value.minimum = record.field.minimum;
  value.maximum = record.field.maximum;
  value.unit = record.unitLabel;
  value.bytes = {{record.field.offset, record.field.width}};
  value.index = row;
  return value;
}

// field.bytes count from the member's record, so memberBase is added: a range at 4 in a record at
// 1000 lies at 1004. The caller must pass a number and a base that belong together, as nothing
// here compares them.
CValueInfo MemberValueAt(int number, uint32_t memberBase, size_t index) {
  const CMemberField& field = MemberFields()[index];
  CValueInfo value =
      Value({kMemberPrefix, CDecimal(static_cast<uint32_t>(number)).text, ".", field.key.c_str()},
            field.label.c_str(), field.kind, Group::kMember);
  value.minimum = field.minimum;
  value.maximum = field.maximum;
  if (!field.options.empty()) value.options = &field.options;
  value.bytes.reserve(field.bytes.size());
  for (const CByteRange& range : field.bytes)
    value.bytes.push_back({memberBase + range.offset, range.length});
  value.member = number;
  value.index = index;
  return value;
}

// Ids and counts lie in two parallel arrays, so a slot covers two ranges: slot 3 has its id at
// idArray + 3 * kItemIdWidth and its count at countArray + 3. The arguments are not checked here.
CValueInfo BagSlotAt(size_t bagRow, uint32_t slot) {
  const CBagRecord& bag = kBags[bagRow];
  CValueInfo value =
      Value({kBagPrefix, bag.name, ".", CDecimal(slot).text}, bag.label, Kind::kBagSlot, Group::kBag);
  value.minimum = 1;  // the count
  value.maximum = savemap::kFullBagCount;
  value.options = &BagOptions(bagRow);
  value.bytes = {{bag.idArray + savemap::kItemIdWidth * slot, savemap::kItemIdWidth},
                 {bag.countArray + slot, 1}};
  value.index = bagRow;
  value.slot = slot;
  return value;
}

// The list is local, so the member is returned by value.
CListedMember MemberNumbered(const CSaveData& doc, int number) {
  std::vector<CListedMember> members = ListMembers(doc);
  if (number < 1 || static_cast<size_t>(number) > members.size())
    throw CFieldError("no member " + std::to_string(number) + " (the area lists " +
                      std::to_string(members.size()) + ")");
  return members[static_cast<size_t>(number) - 1];
}

std::vector<CValueInfo> ListValues(const CSaveData& doc) {
  std::vector<CValueInfo> values;
  for (size_t row = 0; row < kInputInfoCount; ++row) values.push_back(PartyValueAt(row));
  for (size_t row = 0; row < kSettingCommandCount; ++row) values.push_back(CommandValue(row));
  int number = 0;
  for (const CListedMember& member : ListMembers(doc)) {
    ++number;
    for (size_t index = 0; index < MemberFields().size(); ++index)
      values.push_back(MemberValueAt(number, member.entry.memberBase, index));
  }
  for (size_t row = 0; row < kBagCount; ++row)
    for (uint32_t slot = 0; slot < kBags[row].slots; ++slot) values.push_back(BagSlotAt(row, slot));
  return values;
}

// Catches CFieldError alone, so other exceptions still reach the caller. The member list is read
// up front, whatever the name.
std::optional<CValueInfo> FindValue(const CSaveData& doc, const std::string& name) {
  try {
    return Resolve(ListMembers(doc), name);
  } catch (const CFieldError&) {
    return std::nullopt;
  }
}

// Member parts are cached, so a change to doc after a part was read does not show in that part;
// party values and bag slots are read from doc each time.
struct CValueReader::CState {
  // What the panel shows of a member, each part read on first use.
  struct CShown {
    CMemberValues values;
    std::bitset<kMemberPartCount> read;
  };

  const CSaveData& doc;
  CMemberList members;
  std::vector<std::unique_ptr<CShown>> shown;  // by member number - 1

  // index is the member number less 1 and must be below the list's size, which Read checks first.
  // The result holds document values just for the parts read so far, the asked one included.
  const CMemberValues& Shown(size_t index, MemberPart part) {
    if (shown.size() < members.Get().size()) shown.resize(members.Get().size());
    std::unique_ptr<CShown>& member = shown[index];
    if (!member) member = std::make_unique<CShown>();
    if (!member->read[static_cast<size_t>(part)]) {
      // The bit is set after ReadPart returns, so a part whose reading throws is tried again next
      // time.
      ReadPart(doc, members.Get()[index].entry, part, member->values);
      member->read.set(static_cast<size_t>(part));
    }
    return member->values;
  }
};

CValueReader::CValueReader(const CSaveData& doc) : state_(new CState{doc, CMemberList(doc), {}}) {}
// Defined here, where CState is complete, because unique_ptr needs the full type to delete it.
CValueReader::~CValueReader() = default;

CValueReading CValueReader::Read(const CValueInfo& value) {
  const CSaveData& doc = state_->doc;
  CValueReading reading;
  switch (value.group) {
    case Group::kParty:
      reading.number = ReadInputValue(doc, kInputInfoTable[value.index]);
      reading.text = std::to_string(reading.number);
      break;
    // A settings row has no current value: text stays empty and present stays true.
    case Group::kCommand:
      break;
    case Group::kMember: {
      const std::vector<CListedMember>& members = state_->members.Get();
      if (value.member < 1 || static_cast<size_t>(value.member) > members.size()) {
        reading.present = false;
        break;
      }
      // A field's editor shows its own part alone.
      const size_t index = static_cast<size_t>(value.member) - 1;
      const CMemberField& field = MemberFields()[value.index];
      reading = ReadMemberField(state_->Shown(index, field.part), doc, members[index].entry, value.index);
      break;
    }
    case Group::kBag: {
      const CBagSlot slot = ReadBagSlot(doc, kBags[value.index], value.slot);
      reading.number = slot.id;
      reading.row = slot.count;
      SlotText(slot, reading.text);
      break;
    }
  }
  return reading;
}

std::string ValueText(const CSaveData& doc, const CValueInfo& value) { return CValueReader(doc).Text(value); }

// Holds the pending edits by kind, since Apply stores kind by kind and not in the order of the Set
// calls.
struct CEditSession::CState {
  struct CPartyEdit {
    size_t row;
    // Kept as typed: the text is not read before Apply, so Set reports no error for a party
    // number.
    std::string typed;
  };
  // A member as shown in the character panel, with the edits made on screen.
  struct CMemberEdit {
    int number;
    CStatus entry;
    CMemberValues shown;
  };
  struct CSlotEdit {
    size_t bag;
    uint32_t slot;
    CBagSlot value;
  };

  const CSaveData& doc;
  CMemberList members;
  std::vector<CPartyEdit> party;
  std::vector<CMemberEdit> memberEdits;  // in the order first named
  std::vector<CSlotEdit> slots;
  // One flag per row, so on followed by off leaves the row unticked.
  bool ticked[kSettingCommandCount] = {};
};

CEditSession::CEditSession(const CSaveData& doc) : state_(new CState{doc, CMemberList(doc), {}, {}, {}}) {}
CEditSession::~CEditSession() = default;

void CEditSession::Set(const std::string& name, const std::string& typed) {
  Set(Resolve(state_->members.Get(), name), typed);
}

void CEditSession::Set(const CValueInfo& value, const std::string& typed) {
  CState& state = *state_;
  const std::string& name = value.name;
  switch (value.group) {
    case Group::kParty:
      state.party.push_back({value.index, typed});
      break;
    case Group::kCommand:
      if (typed != kOn && typed != kOff)
        throw CFieldError("unknown value '" + typed + "' for " + name + " (on or off)");
      state.ticked[value.index] = typed == kOn;
      break;
    case Group::kMember: {
      // A member's second edit starts from the result of the first, so a level and a name set in
      // turn end in one entry and one StoreMember call.
      CState::CMemberEdit* edit = nullptr;
      for (CState::CMemberEdit& shown : state.memberEdits)
        if (shown.number == value.member) edit = &shown;
      const std::vector<CListedMember>& members = state.members.Get();
      if (value.member < 1 || static_cast<size_t>(value.member) > members.size())
        throw CFieldError("no member " + std::to_string(value.member) + " (the area lists " +
                          std::to_string(members.size()) + ")");
      const CStatus& entry = members[static_cast<size_t>(value.member) - 1].entry;
      // The edit is made on a copy, so a value the editor refuses leaves nothing behind.
      CMemberValues shown = edit != nullptr ? edit->shown : ReadMember(state.doc, entry);
      EditMemberField(shown, MemberFields()[value.index], typed, name);
      if (edit != nullptr)
        edit->shown = shown;
      else
        state.memberEdits.push_back({value.member, entry, shown});
      break;
    }
    case Group::kBag: {
      const CBagRecord& bag = kBags[value.index];
      // ParseSlot throws before push_back runs, so a refused slot is not noted. value.options must
      // not be null; BagSlotAt sets it.
      state.slots.push_back({value.index, value.slot, ParseSlot(bag, *value.options, typed, name)});
      break;
    }
  }
}

// The edits stay in the session, so a second call stores them again. The order matters where bytes
// overlap: a later store works on what the earlier ones wrote.
void CEditSession::Apply(CSaveData& doc) {
  CState& state = *state_;
  // The party panel's "決定": the typed text read by the number-entry rule, clamped.
  for (const CState::CPartyEdit& edit : state.party)
    StoreInputValue(doc, kInputInfoTable[edit.row], edit.typed.c_str());
  for (CState::CMemberEdit& edit : state.memberEdits) StoreMember(doc, edit.entry, edit.shown);
  for (const CState::CSlotEdit& edit : state.slots) StoreBagSlot(doc, kBags[edit.bag], edit.slot, edit.value);
  // As a save with these rows ticked: the last changes, in table order.
  RunTickedCommands(doc, state.ticked);
}

}  // namespace fields
