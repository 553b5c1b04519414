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

// The bag's slots as the catalogue reads them.
std::vector<CSlotLine> SlotsOf(const CSaveData& doc, const CBagRecord& bag) {
  std::vector<CSlotLine> lines;
  fields::CValueReader reader(doc);
  const size_t row = static_cast<size_t>(&bag - kBags);
  for (const fields::CValueInfo& value : fields::ListValues(doc)) {
    if (value.group != fields::Group::kBag || value.index != row) continue;
    const fields::CValueReading reading = reader.Read(value);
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

nlohmann::ordered_json SlotsJson(const CSaveData& doc, const CBagRecord& bag) {
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (const CSlotLine& line : SlotsOf(doc, bag))
    slots.push_back({{"slot", line.slot},
                     {"id", line.id},
                     {"name", line.name != nullptr ? nlohmann::ordered_json(*line.name) : nlohmann::ordered_json()},
                     {"count", line.count}});
  return slots;
}

}  // namespace

std::string BagText(const CSaveData& doc, const CBagRecord* bag) {
  std::string text;
  for (const CBagRecord* each : Chosen(bag)) {
    if (bag == nullptr) text += (text.empty() ? "" : "\n") + std::string(each->name) + "\n";
    CTextTable table({{"Slot", CTextTable::Align::Right},
                      {"Id", CTextTable::Align::Right},
                      {"Name"},
                      {"Count", CTextTable::Align::Right}});
    for (const CSlotLine& line : SlotsOf(doc, *each))
      table.AddRow({std::to_string(line.slot), std::to_string(line.id), line.name != nullptr ? *line.name : "-",
                    std::to_string(line.count)});
    text += table.Render();
  }
  return text;
}

std::string BagJson(const CSaveData& doc, const CBagRecord* bag) {
  nlohmann::ordered_json json;
  if (bag != nullptr) {
    json["slots"] = SlotsJson(doc, *bag);
  } else {
    json["bags"] = nlohmann::ordered_json::array();
    for (const CBagRecord& each : kBags) json["bags"].push_back({{"bag", each.name}, {"slots", SlotsJson(doc, each)}});
  }
  return json.dump(2) + "\n";
}
