/*
 * Wraps the file layer for the subcommands: its status results become a plain return on success
 * and a CCliError with one line of text on failure. RequireReplaceable asks beforehand whether a
 * target may be replaced, and ReplaceFileSafely does the replacing; both word a refusal through
 * ReplaceFailure, so the user reads the same message either way.
 */
#include "FileStore.h"

#include "CliError.h"

ByteVector ReadWholeFile(const std::string& path) {
  files::CReadResult read = files::ReadSaveFile(path);
  if (!read.Ok()) throw CCliError(files::DescribeFailure(path, read));
  // The move is needed because bytes is a member of read, and returning a member would otherwise
  // copy the whole file.
  return std::move(read.bytes);
}

namespace {

// One line for a replace that did not happen.
CCliError ReplaceFailure(const std::string& target, const files::CReplaceResult& result) {
  // Stays empty without a reason, so that no message ends in a bare colon.
  const std::string because = result.reason.empty() ? std::string() : ": " + result.reason;
  switch (result.status) {
    case files::ReplaceStatus::kReadOnly:
      return CCliError(target + " is read-only; nothing written");
    case files::ReplaceStatus::kNotRegularFile:
      return CCliError(target + " is not a regular file; nothing written");
    case files::ReplaceStatus::kNoTemporary:
      return CCliError("cannot create a temporary file beside " + target + because);
    // Callers pass only results that are no success; kReplaced is listed so that the switch names
    // it too.
    case files::ReplaceStatus::kReplaced:
    case files::ReplaceStatus::kWriteFailed:
      break;
  }
  return CCliError("cannot write " + target + because + "; it is left as it was");
}

}  // namespace

void RequireReplaceable(const std::string& target) {
  files::CReplaceResult refused;
  if (!files::MayReplace(target, refused)) throw ReplaceFailure(target, refused);
}

void ReplaceFileSafely(const std::string& target, const ByteVector& bytes) {
  const files::CReplaceResult result = files::ReplaceSafely(target, bytes);
  if (!result.Ok()) throw ReplaceFailure(target, result);
}

void WriteToStandardOutput(const ByteVector& bytes) {
  std::string reason;
  // A terminal is refused with advice of its own, as save bytes are no text to display; other
  // failures share the message at the end.
  switch (files::WriteStandardOutput(bytes, reason)) {
    case files::StreamStatus::kWritten:
      return;
    case files::StreamStatus::kTerminal:
      throw CCliError(
          "standard output is a terminal, which takes no save; redirect it to a file or give -o OUT");
    case files::StreamStatus::kFailed:
      break;
  }
  throw CCliError("cannot write to standard output" + (reason.empty() ? "" : ": " + reason));
}

bool KeepBackupOnce(const std::string& backupPath, const ByteVector& bytes) {
  std::string reason;
  // True means the backup was made now, false that a file of that name was there already and is
  // kept, so a later run does not replace the first backup. Throwing stops the caller before it
  // goes on without one.
  switch (files::CreateNewFile(backupPath, bytes, reason)) {
    case files::CreateStatus::kCreated:
      return true;
    case files::CreateStatus::kExists:
      // A folder or a pipe of that name is no backup: going on would leave none.
      if (files::CheckTarget(backupPath) == files::TargetStatus::kNotRegularFile)
        throw CCliError("cannot keep the backup " + backupPath +
                        ": it is not a regular file; nothing written");
      return false;
    case files::CreateStatus::kFailed:
      break;
  }
  throw CCliError("cannot keep the backup " + backupPath + (reason.empty() ? "" : ": " + reason) +
                  "; nothing written");
}
