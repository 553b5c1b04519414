/*
 * Settles the destination first and writes later, so a subcommand can reject bad options before it
 * reads or edits anything.
 */
#include "WriteTarget.h"

#include "CliError.h"

CWriteTarget CWriteTarget::Choose(const std::string& input, const std::string& output, bool inPlace) {
  if (inPlace && !output.empty()) throw CCliError("give either -o OUT or --in-place, not both");
  if (!inPlace && output.empty()) throw CCliError("give -o OUT or --in-place");
  return inPlace ? CWriteTarget(input, true) : CWriteTarget(output, false);
}

void CWriteTarget::Write(const ByteVector& original, const ByteVector& result) const {
  // Refused before a backup is made, so a refused write leaves nothing behind.
  if (IsReadOnlyFile(path_)) throw CCliError(path_ + " is read-only; nothing written");
  // The backup comes before the replacement: if keeping it throws, the input has not been replaced
  // yet.
  if (inPlace_) KeepBackupOnce(path_ + ".bak", original);
  ReplaceFileSafely(path_, result);
}
