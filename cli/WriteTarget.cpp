/*
 * Settles where a result goes, then delivers it there. Choose turns the two options into a path
 * and a kind, and Write acts on that kind.
 */
#include "WriteTarget.h"

#include "CliError.h"

CWriteTarget CWriteTarget::Choose(const std::string& input, const std::string& output, bool inPlace) {
  if (inPlace && !output.empty()) throw CCliError("give either -o OUT or --in-place, not both");
  if (!inPlace && output.empty()) throw CCliError("give -o OUT or --in-place");
  if (inPlace) return CWriteTarget(input, Kind::kInPlace);
  return CWriteTarget(output, output == "-" ? Kind::kStandardOutput : Kind::kFile);
}

void CWriteTarget::Write(const ByteVector& original, const ByteVector& result) const {
  if (kind_ == Kind::kStandardOutput) {
    WriteToStandardOutput(result);
    return;
  }
  // Refused before a backup is made, so a refused write leaves nothing behind.
  RequireReplaceable(path_);
  // Must come before the replacement: a failure here still leaves the input untouched.
  if (kind_ == Kind::kInPlace) KeepBackupOnce(path_ + ".bak", original);
  ReplaceFileSafely(path_, result);
}
