// The POSIX branch: the command line on Linux, macOS and the BSDs.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "FileAccess.h"

namespace files {

namespace {

std::string SystemReason() { return std::strerror(errno); }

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

CReadResult ReadSaveFile(const std::string& path) {
  CReadResult result;
  // O_NONBLOCK: opening a FIFO with no writer must not wait for one; it is refused below.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.reason = SystemReason();
    return result;
  }
  struct stat status;
  if (fstat(fd, &status) != 0) {
    result.status = ReadStatus::kReadFailed;
    result.reason = SystemReason();
  } else if (!S_ISREG(status.st_mode)) {
    result.status = ReadStatus::kNotRegularFile;
  } else if (static_cast<uint64_t>(status.st_size) > kLargestSaveFile) {
    result.status = ReadStatus::kTooLarge;
  } else {
    result.status = ReadStatus::kRead;
    // Read to the end, not to the size seen: a file that grows meanwhile is still bounded.
    unsigned char chunk[65536];
    for (;;) {
      const ssize_t got = read(fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        result.status = ReadStatus::kReadFailed;
        result.reason = SystemReason();
        break;
      }
      if (got == 0) break;
      result.bytes.insert(result.bytes.end(), chunk, chunk + got);
      if (result.bytes.size() > kLargestSaveFile) {
        result.status = ReadStatus::kTooLarge;
        break;
      }
    }
  }
  close(fd);
  if (!result.Ok()) result.bytes.clear();
  return result;
}

TargetStatus CheckTarget(const std::string& path) {
  struct stat status;
  // stat follows links. Nothing there (or a link to nothing, whose file is then made) is a
  // new file; any other failure is left to the write, which reports it.
  if (stat(path.c_str(), &status) != 0) return TargetStatus::kReplaceable;
  if (!S_ISREG(status.st_mode)) return TargetStatus::kNotRegularFile;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return TargetStatus::kReadOnly;
  if (access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) return TargetStatus::kReadOnly;
  return TargetStatus::kReplaceable;
}

std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  // As the system does, a chain longer than this is a loop; its last name is used, and the
  // write then fails on it as it would anywhere.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat status;
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    char text[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), text, sizeof text - 1);
    if (length <= 0) return current;
    const std::string named(text, static_cast<size_t>(length));
    // A relative link is relative to the folder that holds the link.
    current =
        named[0] == '/' || current.find('/') == std::string::npos ? named : FolderOf(current) + "/" + named;
  }
  return current;
}

CReplaceResult ReplaceSafely(const std::string& target, const std::function<ByteVector()>& contents) {
  CReplaceResult result;
  const std::string file = ResolveLinks(target);
  if (!MayReplace(file, result)) return result;
  const std::string folder = FolderOf(file);
  std::string temporary = folder + "/." + BaseNameOf(file) + ".tmp-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    result.status = ReplaceStatus::kNoTemporary;
    result.reason = SystemReason();
    return result;
  }
  bool done = fchmod(fd, ModeFor(file)) == 0 && WriteAll(fd, contents());
  if (!done) result.reason = SystemReason();
  if (close(fd) != 0 && done) {
    done = false;
    result.reason = SystemReason();
  }
  if (done && rename(temporary.c_str(), file.c_str()) != 0) {
    done = false;
    result.reason = SystemReason();
  }
  if (!done) {
    unlink(temporary.c_str());
    result.status = ReplaceStatus::kWriteFailed;
    return result;
  }
  SyncFolder(folder);
  result.status = ReplaceStatus::kReplaced;
  return result;
}

StreamStatus WriteStandardOutput(const ByteVector& bytes, std::string& reason) {
  if (isatty(STDOUT_FILENO)) return StreamStatus::kTerminal;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      reason = SystemReason();
      return StreamStatus::kFailed;
    }
    done += static_cast<size_t>(written);
  }
  return StreamStatus::kWritten;
}

CreateStatus CreateNewFile(const std::string& path, const ByteVector& bytes, std::string& reason) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return CreateStatus::kExists;
    reason = SystemReason();
    return CreateStatus::kFailed;
  }
  const bool written = WriteAll(fd, bytes);
  reason = written ? std::string() : SystemReason();
  if (close(fd) != 0 || !written) {
    unlink(path.c_str());
    return CreateStatus::kFailed;
  }
  return CreateStatus::kCreated;
}

}  // namespace files
