// The command line's use of the shared file layer: the same reads and safe replaces as the
// window's, every failure turned into a CCliError of one line.
#pragma once

#include <string>

#include "FileAccess.h"

using ByteVector = files::ByteVector;

// The whole file; anything but a regular file of save size, or a file that cannot be opened
// or read whole, is an error.
ByteVector ReadWholeFile(const std::string& path);

// Refuses a target that may not be replaced: a read-only file, or one that is no regular file.
void RequireReplaceable(const std::string& target);

// Replaces the target (the file it names, through links) safely; a target RequireReplaceable
// refuses is refused, and on any failure the target is left as it was.
void ReplaceFileSafely(const std::string& target, const ByteVector& bytes);

// The file on standard output ("-o -"), and nothing else there; a terminal is refused.
void WriteToStandardOutput(const ByteVector& bytes);

// Keeps bytes as backupPath unless a file of that name exists already: an existing backup
// is never replaced. Returns whether a new backup was written.
bool KeepBackupOnce(const std::string& backupPath, const ByteVector& bytes);
