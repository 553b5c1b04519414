/*
 * Passes reads and writes to the shared file layer and turns its result codes into exceptions, so
 * a caller gets either the finished result or a CCliError.
 */
#include "FileStore.h"

#include "CliError.h"

ByteVector ReadWholeFile(const std::string& path) {
  files::CReadResult read = files::ReadSaveFile(path);
  if (!read.Ok()) throw CCliError(files::DescribeFailure(path, read));
  // Moves the bytes out of the local result; returning a member of it by name would copy them.
  return std::move(read.bytes);
}

bool IsReadOnlyFile(const std::string& path) { return files::IsReadOnlyFile(files::ResolveLinks(path)); }

void ReplaceFileSafely(const std::string& target, const ByteVector& bytes) {
  const files::CReplaceResult result = files::ReplaceSafely(target, bytes);
  const std::string because = result.reason.empty() ? std::string() : ": " + result.reason;
  switch (result.status) {
    case files::ReplaceStatus::kReplaced:
      return;
    case files::ReplaceStatus::kReadOnly:
      throw CCliError(target + " is read-only; nothing written");
    case files::ReplaceStatus::kNoTemporary:
      throw CCliError("cannot create a temporary file beside " + target + because);
    // Leads to the throw after the switch, which a status outside the cases would reach too, so no
    // failure can return as if it were success.
    case files::ReplaceStatus::kWriteFailed:
      break;
  }
  throw CCliError("cannot write " + target + because + "; it is left as it was");
}

bool KeepBackupOnce(const std::string& backupPath, const ByteVector& bytes) {
  std::string reason;
  switch (files::CreateNewFile(backupPath, bytes, reason)) {
    case files::CreateStatus::kCreated:
      return true;
    // An existing file is an ordinary outcome here and not an error; it is left to the caller to
    // act on the false.
    case files::CreateStatus::kExists:
      return false;
    case files::CreateStatus::kFailed:
      break;
  }
  throw CCliError("cannot keep the backup " + backupPath + (reason.empty() ? "" : ": " + reason) +
                  "; nothing written");
}
