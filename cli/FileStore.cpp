#include "FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CliError.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The files are save images of some tens of kilobytes; anything beyond what the document
// can count in 32 bits is no save of this game.
constexpr unsigned long long kLargestFile = 0xFFFFFFFEull;

std::string SystemReason() { return std::strerror(errno); }

}  // namespace

ByteVector ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw CCliError("cannot open " + path + ": " + SystemReason());
  ByteVector bytes;
  unsigned char chunk[65536];
  bool failed = false;
  for (;;) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, file);
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > kLargestFile) {
      std::fclose(file);
      throw CCliError(path + " is too large to be a save file");
    }
    if (got < sizeof chunk) {
      failed = std::ferror(file) != 0;
      break;
    }
  }
  const std::string reason = failed ? SystemReason() : std::string();
  std::fclose(file);
  if (failed) throw CCliError("cannot read " + path + ": " + reason);
  return bytes;
}

#ifdef _WIN32

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

bool WriteAll(HANDLE file, const ByteVector& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
    if (!WriteFile(file, bytes.data() + done, want, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

}  // namespace

bool IsReadOnlyFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void ReplaceFileSafely(const std::string& target, const ByteVector& bytes) {
  if (IsReadOnlyFile(target)) throw CCliError(target + " is read-only; nothing written");
  char temporary[MAX_PATH] = {};
  if (GetTempFileNameA(FolderOf(target).c_str(), "tvr", 0, temporary) == 0)
    throw CCliError("cannot create a temporary file beside " + target);
  HANDLE file =
      CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileA(temporary);
    throw CCliError("cannot write a temporary file beside " + target);
  }
  const bool written = WriteAll(file, bytes);
  CloseHandle(file);
  if (!written ||
      !MoveFileExA(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary);
    throw CCliError("cannot write " + target + "; it is left as it was");
  }
}

bool KeepBackupOnce(const std::string& backupPath, const ByteVector& bytes) {
  HANDLE file =
      CreateFileA(backupPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) return false;
    throw CCliError("cannot keep the backup " + backupPath + "; nothing written");
  }
  const bool written = WriteAll(file, bytes);
  CloseHandle(file);
  if (!written) {
    DeleteFileA(backupPath.c_str());
    throw CCliError("cannot keep the backup " + backupPath + "; nothing written");
  }
  return true;
}

#else

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const ByteVector& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return fsync(fd) == 0;
}

// The permissions a file created here would get: those of the file it replaces, else the
// usual ones under the process's umask.
mode_t ModeFor(const std::string& target) {
  struct stat status;
  if (stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself durable; a folder that cannot be synced is no failure of the write.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool IsReadOnlyFile(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

void ReplaceFileSafely(const std::string& target, const ByteVector& bytes) {
  if (IsReadOnlyFile(target)) throw CCliError(target + " is read-only; nothing written");
  const std::string folder = FolderOf(target);
  std::string temporary = folder + "/." + BaseNameOf(target) + ".tmp-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) throw CCliError("cannot create a temporary file beside " + target + ": " + SystemReason());
  bool done = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes);
  std::string reason = done ? std::string() : SystemReason();
  if (close(fd) != 0 && done) {
    done = false;
    reason = SystemReason();
  }
  if (done && rename(temporary.c_str(), target.c_str()) != 0) {
    done = false;
    reason = SystemReason();
  }
  if (!done) {
    unlink(temporary.c_str());
    throw CCliError("cannot write " + target + ": " + reason + "; it is left as it was");
  }
  SyncFolder(folder);
}

bool KeepBackupOnce(const std::string& backupPath, const ByteVector& bytes) {
  const int fd = open(backupPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    throw CCliError("cannot keep the backup " + backupPath + ": " + SystemReason() + "; nothing written");
  }
  const bool written = WriteAll(fd, bytes);
  const std::string reason = written ? std::string() : SystemReason();
  if (close(fd) != 0 || !written) {
    unlink(backupPath.c_str());
    throw CCliError("cannot keep the backup " + backupPath + ": " + reason + "; nothing written");
  }
  return true;
}

#endif
