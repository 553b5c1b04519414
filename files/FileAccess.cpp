/*
 * Turns file-access outcomes into results that both platform branches share: a refused target into
 * a ReplaceStatus, a read's outcome into one English line.
 */
#include "FileAccess.h"

#include "framework/Reasons.h"

namespace files {

bool MayReplace(const std::string& file, CReplaceResult& result) {
  switch (CheckTarget(file)) {
    case TargetStatus::kReplaceable:
      return true;
    case TargetStatus::kReadOnly:
      result.status = ReplaceStatus::kReadOnly;
      return false;
    case TargetStatus::kNotRegularFile:
      result.status = ReplaceStatus::kNotRegularFile;
      return false;
  }
  // Reached only by a value outside the enumerators: refuses, and result.status stays as the
  // caller set it.
  return false;
}

std::string DescribeFailure(const std::string& path, const CReadResult& result) {
  // An empty reason, as when the Win32 read cannot allocate its buffer, leaves no dangling colon.
  const std::string because = result.reason.empty() ? std::string() : ": " + result.reason;
  switch (result.status) {
    case ReadStatus::kRead:
      return path + " was read";
    case ReadStatus::kCannotOpen:
      return "cannot open " + path + because;
    case ReadStatus::kNotRegularFile:
      return path + " is not a regular file";
    case ReadStatus::kTooLarge:
      // The limit in whole mebibytes; the division drops any remainder.
      return path + " " +
             Worded(reason::kTooLarge, Language::kEnglish,
                    {std::to_string(kLargestSaveFile / (1024 * 1024))});
    case ReadStatus::kReadFailed:
      break;
  }
  return "cannot read " + path + because;
}

}  // namespace files
