/*
 * Fills the value list from kInputInfoTable and lets the edit box and unit label serve whichever
 * entry is selected.
 */
#include "party/PartyPanel.h"

#include <memory>

#include "framework/ControlText.h"
#include "party/InputInfo.h"

namespace {

// The value list holds nothing but CInputInfo entries, so its editors are only ever
// handed those.
const CInputInfoRecord& ValueOf(CInfo& record) { return static_cast<CInputInfo&>(record).record; }

}  // namespace

void CLbInputStatus::Refresh(CSaveData&) {
  // Without clearing first, a second refresh would list every value twice.
  ClearEntries();
  for (const CInputInfoRecord& row : kInputInfoTable)
    AppendEntry(row.listLabel, std::make_unique<CInputInfo>(row));
}

void CEbInputStatus::ShowRecord(CSaveData& doc, CInfo& record) {
  const CInputInfoRecord& value = ValueOf(record);
  SetText(FormatUnsigned(ReadInputValue(doc, value)).c_str());
}

void CEbInputStatus::StoreRecord(CSaveData& doc, CInfo& record) {
  const std::optional<std::string> typed = GetControlText(hwnd_);
  // When no text is obtained, StoreInputValue still runs, with an empty string.
  StoreInputValue(doc, ValueOf(record), typed ? typed->c_str() : "");
}

void CLabelInputStatus::ShowRecord(CSaveData&, CInfo& record) { SetText(ValueOf(record).unitLabel); }
