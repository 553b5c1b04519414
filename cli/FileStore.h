// Files on disk: read whole, and written so that the target is either the old file or the
// complete new one, never a half-written mix. Every failure throws CCliError.
#pragma once

#include <string>
#include <vector>

using ByteVector = std::vector<unsigned char>;

// The whole file; a file that cannot be opened or read whole is an error.
ByteVector ReadWholeFile(const std::string& path);

// Whether the file exists and is marked read-only (no write permission at all, or a
// read-only attribute): such a target is never replaced, not even by the super-user.
bool IsReadOnlyFile(const std::string& path);

// Writes bytes to a fresh temporary file in the target's folder (created exclusively),
// flushes it to the disk and only then puts it in the target's place. On any failure the
// temporary file is removed and the target is left as it was. A read-only target is
// refused.
void ReplaceFileSafely(const std::string& target, const ByteVector& bytes);

// Keeps bytes as backupPath unless a file of that name exists already: an existing backup
// is never replaced. Returns whether a new backup was written.
bool KeepBackupOnce(const std::string& backupPath, const ByteVector& bytes);
