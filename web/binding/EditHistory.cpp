/*
 * Edits run on a copy of the document, and the byte runs that differ become one step. Steps below
 * done_ are in the document and later ones wait for Redo; Undo and Redo write a step's stored
 * bytes over the same positions, without running the change again.
 */
#include "EditHistory.h"

#include <algorithm>
#include <utility>

namespace {

// Changed bytes closer than this are kept as one run: the equal bytes between cost less than
// the record of another run.
constexpr uint32_t kJoinedGap = 8;

}  // namespace

bool CEditHistory::Open(std::vector<unsigned char> fileBytes, SaveArea area) {
  CSaveData candidate;
  if (!candidate.Adopt(std::move(fileBytes), area)) return false;
  Open(std::move(candidate), area);
  return true;
}

void CEditHistory::Open(CSaveData opened, SaveArea area) {
  opened_ = opened;
  unsaved_.Remember(opened);
  document_ = std::move(opened);
  steps_.clear();
  steps_.shrink_to_fit();
  done_ = 0;
  area_ = area;
  ++revision_;
}

CEditHistory::CStep CEditHistory::StepBetween(const CSaveData& from, const CSaveData& to) {
  CStep step;
  const unsigned char* old = from.Bytes();
  const unsigned char* now = to.Bytes();
  const uint32_t size = from.FileSize();
  for (uint32_t i = 0; i < size; ++i) {
    if (old[i] == now[i]) continue;
    // Changes at 10 and 19 have 19 - 11 = 8 equal bytes between them and become one run of length
    // 10; at 10 and 20 they stay two.
    if (!step.runs.empty() && i - (step.runs.back().position + step.runs.back().length) <= kJoinedGap)
      step.runs.back().length = i + 1 - step.runs.back().position;
    else
      step.runs.push_back({i, 1});
  }
  for (const CRun& run : step.runs) {
    step.before.insert(step.before.end(), old + run.position, old + run.position + run.length);
    step.after.insert(step.after.end(), now + run.position, now + run.position + run.length);
  }
  step.runs.shrink_to_fit();
  return step;
}

void CEditHistory::Put(const CStep& step, const std::vector<unsigned char>& bytes) {
  size_t at = 0;
  for (const CRun& run : step.runs) {
    document_.OverwriteImage(run.position, bytes.data() + at, run.length);
    at += run.length;
  }
}

bool CEditHistory::Edit(const std::function<void(CSaveData&)>& change) {
  if (!IsOpen()) return false;
  CSaveData next = document_;
  change(next);
  // StepBetween reads both images up to the old size, so the sizes must match first.
  if (next.FileSize() != document_.FileSize() || !next.IsLoaded()) return false;
  CStep step = StepBetween(document_, next);
  if (step.runs.empty()) return false;
  // A new edit discards the undone steps: with three steps and done_ at 1, two are dropped.
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  ++done_;
  document_ = std::move(next);
  ++revision_;
  return true;
}

bool CEditHistory::Undo() {
  if (!CanUndo()) return false;
  // Lowered first, so that done_ indexes the newest applied step; Redo reads its step before
  // raising it.
  --done_;
  Put(steps_[done_], steps_[done_].before);
  ++revision_;
  return true;
}

bool CEditHistory::Redo() {
  if (!CanRedo()) return false;
  Put(steps_[done_], steps_[done_].after);
  ++done_;
  ++revision_;
  return true;
}
