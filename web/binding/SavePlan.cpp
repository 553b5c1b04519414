/*
 * Turns the document and the ticked command rows into the data to save, and keeps that result
 * until the history's revision or the ticks differ. A save settles any refusal before touching the
 * history, then edits the result in, marks it saved and builds the file from the history's
 * document.
 */
#include "SavePlan.h"

#include "bulk/CommandTable.h"

const CSaveData& CSavePlan::Saved(const std::vector<uint32_t>& ticked) {
  // Without planned_, a first call at revision 0 with no ticks would match the initial members and
  // return the unfilled saved_.
  if (planned_ && savedRevision_ == history_.Revision() && savedTicks_ == ticked) return saved_;
  bool rows[kSettingCommandCount] = {};
  for (const uint32_t row : ticked)
    if (row < kSettingCommandCount) rows[row] = true;
  saved_ = history_.Document();
  if (saved_.IsLoaded()) {
    RunTickedCommands(saved_, rows);
    saved_.StoreChecksum();
  }
  savedRevision_ = history_.Revision();
  savedTicks_ = ticked;
  planned_ = true;
  return saved_;
}

std::string CSavePlan::Refusal(const CEmulatorFormName* form) const {
  if (form == nullptr || !history_.IsOpen()) return "";
  return ConversionRefusal(history_.Document().Container(), Language::kJapanese);
}

CSavedFile CSavePlan::Save(const std::vector<uint32_t>& ticked, const CEmulatorFormName* form) {
  CSavedFile file;
  if (!history_.IsOpen()) return file;
  file.refusal = Refusal(form);
  if (!file.refusal.empty()) return file;
  const CSaveData& saved = Saved(ticked);
  history_.Edit([&](CSaveData& doc) { doc = saved; });
  history_.MarkSaved();
  const CSaveData& doc = history_.Document();
  file.bytes = form == nullptr ? doc.FileBytes()
                               : ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), form->form);
  return file;
}
