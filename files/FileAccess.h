// Save files on disk, for the front ends: read whole (a regular file of save size only), and
// replaced so that the target is either the old file or the complete new one, never a
// half-written mix. The one place besides window/ and cli/ that calls the platform; the core
// only ever sees the bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "savedata/SaveContainer.h"  // kLargestSaveFile

namespace files {

using ByteVector = std::vector<unsigned char>;

enum class ReadStatus { kRead, kCannotOpen, kNotRegularFile, kTooLarge, kReadFailed };

struct CReadResult {
  ReadStatus status = ReadStatus::kCannotOpen;
  ByteVector bytes;    // the whole file when status is kRead
  std::string reason;  // the system's words for a failure, when it gave any
  bool Ok() const { return status == ReadStatus::kRead; }
};

// Reads a regular file of at most kLargestSaveFile bytes whole. A directory, a device, a FIFO
// or a socket is refused without reading from it, so that the call always returns.
CReadResult ReadSaveFile(const std::string& path);

// One line that says why a read failed, naming the path.
std::string DescribeFailure(const std::string& path, const CReadResult& result);

enum class ReplaceStatus { kReplaced, kReadOnly, kNotRegularFile, kNoTemporary, kWriteFailed };

struct CReplaceResult {
  ReplaceStatus status = ReplaceStatus::kWriteFailed;
  std::string reason;
  bool Ok() const { return status == ReplaceStatus::kReplaced; }
};

enum class TargetStatus { kReplaceable, kReadOnly, kNotRegularFile };

// Whether what a path names (through links) may be replaced by a save: nothing yet, or a
// regular file that may be written. A read-only file (no write permission, a read-only
// attribute) is the user's own protection, and anything that is no regular file (a folder,
// a device, a pipe, a socket) is no save; neither is ever replaced, not even by the
// super-user.
TargetStatus CheckTarget(const std::string& path);

// The file a path finally names: a symbolic link (and a link to a link) is followed, so that
// replacing writes through it and the link stays. Any other path is returned as it is.
std::string ResolveLinks(const std::string& path);

// Writes a fresh temporary file beside the file that target names (through links), flushes
// it to the disk and only then renames it into that file's place. The contents are asked for
// only once the temporary file exists, so a caller can leave its document untouched when
// nothing can be written. On any failure the temporary file is removed and the target is left
// as it was. A target that CheckTarget does not find replaceable is refused.
CReplaceResult ReplaceSafely(const std::string& target, const std::function<ByteVector()>& contents);
inline CReplaceResult ReplaceSafely(const std::string& target, const ByteVector& bytes) {
  return ReplaceSafely(target, [&bytes] { return bytes; });
}
// ReplaceSafely's first step in both branches: whether CheckTarget lets the file be replaced;
// if not, result says why.
bool MayReplace(const std::string& file, CReplaceResult& result);

enum class StreamStatus { kWritten, kTerminal, kFailed };

// Writes bytes to the process's standard output, as they are (no line ends converted). A
// terminal is refused: a save's bytes are no text to show.
StreamStatus WriteStandardOutput(const ByteVector& bytes, std::string& reason);

enum class CreateStatus { kCreated, kExists, kFailed };

// Writes bytes as a new file, only when no file of that name exists (created exclusively).
CreateStatus CreateNewFile(const std::string& path, const ByteVector& bytes, std::string& reason);

}  // namespace files
