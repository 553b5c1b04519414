// A save as the page makes it, worked out once for everything that shows or writes it: the
// ticked commands run on the document, then the checksum stored, as the window's save does. The
// list of changes shows that result and the download writes that same result; another change of
// the document or of the ticks works it out anew. Standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EditHistory.h"
#include "savedata/SaveContainer.h"

struct CSavedFile {
  std::vector<unsigned char> bytes;
  std::string refusal;  // why nothing was saved, in Japanese; empty when saved
};

class CSavePlan {
 public:
  explicit CSavePlan(CEditHistory& history) : history_(history) {}

  // The document as saving with these commands ticked (rows of kSettingCommands) writes it.
  const CSaveData& Saved(const std::vector<uint32_t>& ticked);

  // Why the file cannot be saved in that form (in Japanese), or empty; null is the form the
  // file came in.
  std::string Refusal(const CEmulatorFormName* form) const;

  // The save: the saved document becomes the document (a step of its own) and the one last
  // saved; its file as it came, or in an emulator's form. A form the file cannot take refuses,
  // and nothing changes.
  CSavedFile Save(const std::vector<uint32_t>& ticked, const CEmulatorFormName* form);

 private:
  CEditHistory& history_;
  CSaveData saved_;
  uint64_t savedRevision_ = 0;
  std::vector<uint32_t> savedTicks_;
  bool planned_ = false;
};
