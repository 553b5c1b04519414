#include "FileStore.h"

#include "CliError.h"

ByteVector ReadWholeFile(const std::string& path) {
  files::CReadResult read = files::ReadSaveFile(path);
  if (!read.Ok()) throw CCliError(files::DescribeFailure(path, read));
  return std::move(read.bytes);
}

namespace {

CCliError ReadOnly(const std::string& target) { return CCliError(target + " is read-only; nothing written"); }

CCliError NotRegular(const std::string& target) {
  return CCliError(target + " is not a regular file; nothing written");
}

}  // namespace

void RequireReplaceable(const std::string& target) {
  switch (files::CheckTarget(target)) {
    case files::TargetStatus::kReplaceable:
      return;
    case files::TargetStatus::kReadOnly:
      throw ReadOnly(target);
    case files::TargetStatus::kNotRegularFile:
      throw NotRegular(target);
  }
}

void ReplaceFileSafely(const std::string& target, const ByteVector& bytes) {
  const files::CReplaceResult result = files::ReplaceSafely(target, bytes);
  const std::string because = result.reason.empty() ? std::string() : ": " + result.reason;
  switch (result.status) {
    case files::ReplaceStatus::kReplaced:
      return;
    case files::ReplaceStatus::kReadOnly:
      throw ReadOnly(target);
    case files::ReplaceStatus::kNotRegularFile:
      throw NotRegular(target);
    case files::ReplaceStatus::kNoTemporary:
      throw CCliError("cannot create a temporary file beside " + target + because);
    case files::ReplaceStatus::kWriteFailed:
      break;
  }
  throw CCliError("cannot write " + target + because + "; it is left as it was");
}

void WriteToStandardOutput(const ByteVector& bytes) {
  std::string reason;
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
