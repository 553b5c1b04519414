/*
 * Prints bag slots as a text table or as JSON from one shared reading step. Both printers build a
 * CBagSlots, which lists the document's values once, and ask it for the lines of each bag. A null
 * bag selects every entry of kBags and also changes the shape of the output, giving each bag its
 * name.
 */
#include "BagReport.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "TextTable.h"
#include "bulk/Bags.h"
#include "fields/Catalogue.h"

namespace {

struct CSlotLine {
  uint32_t slot;
  uint32_t id;
  const std::string* name;  // null where no catalogue names the id
  size_t count;
};

// The document's bag slots as the catalogue names and reads them.
class CBagSlots {
 public:
  explicit CBagSlots(const CSaveData& doc) : values_(fields::ListValues(doc)), reader_(doc) {}
  std::vector<CSlotLine> Of(const CBagRecord& bag);

 private:
  std::vector<fields::CValueInfo> values_;
  fields::CValueReader reader_;
};

std::vector<CSlotLine> CBagSlots::Of(const CBagRecord& bag) {
  std::vector<CSlotLine> lines;
  // The index comes from pointer distance, so bag must be an element of kBags itself and not a
  // copy of one.
  const size_t row = static_cast<size_t>(&bag - kBags);
  for (const fields::CValueInfo& value : values_) {
    if (value.group != fields::Group::kBag || value.index != row) continue;
    const fields::CValueReading reading = reader_.Read(value);
    // Stays null for a bag that is not equipment and for an id without an option. Otherwise it
    // points at the option's own label, which is not copied.
    const std::string* name = nullptr;
    if (bag.IsEquipment())
      for (const fields::COption& option : *value.options)
        if (option.number == reading.number) name = &option.label;
    lines.push_back({value.slot, reading.number, name, reading.row});
  }
  return lines;
}

std::vector<const CBagRecord*> Chosen(const CBagRecord* bag) {
  std::vector<const CBagRecord*> bags;
  if (bag != nullptr)
    bags.push_back(bag);
  else
    for (const CBagRecord& each : kBags) bags.push_back(&each);
  return bags;
}

nlohmann::ordered_json SlotsJson(CBagSlots& slotsOf, const CBagRecord& bag) {
  // Starts as an array so that a bag without lines prints [] and not null.
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (const CSlotLine& line : slotsOf.Of(bag))
    slots.push_back(
        {{"slot", line.slot},
         {"id", line.id},
         {"name", line.name != nullptr ? nlohmann::ordered_json(*line.name) : nlohmann::ordered_json()},
         {"count", line.count}});
  return slots;
}

}  // namespace

std::string BagText(const CSaveData& doc, const CBagRecord* bag) {
  CBagSlots slots(doc);
  std::string text;
  for (const CBagRecord* each : Chosen(bag)) {
    // Headings appear only when every bag is printed. The blank line is left out before the first,
    // while text is still empty.
    if (bag == nullptr) text += (text.empty() ? "" : "\n") + std::string(each->name) + "\n";
    CTextTable table({{"Slot", CTextTable::Align::Right},
                      {"Id", CTextTable::Align::Right},
                      {"Name"},
                      {"Count", CTextTable::Align::Right}});
    for (const CSlotLine& line : slots.Of(*each))
      table.AddRow({std::to_string(line.slot), std::to_string(line.id),
                    line.name != nullptr ? *line.name : "-", std::to_string(line.count)});
    text += table.Render();
  }
  return text;
}

std::string BagJson(const CSaveData& doc, const CBagRecord* bag) {
  CBagSlots slots(doc);
  nlohmann::ordered_json json;
  if (bag != nullptr) {
    json["slots"] = SlotsJson(slots, *bag);
  } else {
    json["bags"] = nlohmann::ordered_json::array();
    for (const CBagRecord& each : kBags)
      json["bags"].push_back({{"bag", each.name}, {"slots", SlotsJson(slots, each)}});
  }
  return json.dump(2) + "\n";
}
