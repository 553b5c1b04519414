// The Win32 branch: the window and the command line on Windows. Paths are in the process's
// ANSI code page (the command line's manifest makes that UTF-8).
#include <windows.h>

#include <algorithm>
#include <new>

#include "FileAccess.h"

namespace files {

namespace {

std::string SystemReason() {
  char text[256] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      GetLastError(), 0, text, sizeof text, nullptr);
  std::string reason(text, length);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

bool WriteEvery(HANDLE file, const ByteVector& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
    if (!WriteFile(file, bytes.data() + done, want, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// Every byte, and then on the disk.
bool WriteAll(HANDLE file, const ByteVector& bytes) {
  return WriteEvery(file, bytes) && FlushFileBuffers(file) != FALSE;
}

}  // namespace

CReadResult ReadSaveFile(const std::string& path) {
  CReadResult result;
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    result.reason = SystemReason();
    return result;
  }
  LARGE_INTEGER size{};
  // A console, a pipe or a device is no file on a disk, and may never end.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    result.status = ReadStatus::kNotRegularFile;
  } else if (!GetFileSizeEx(file, &size)) {
    result.status = ReadStatus::kReadFailed;
    result.reason = SystemReason();
  } else if (static_cast<uint64_t>(size.QuadPart) > kLargestSaveFile) {
    result.status = ReadStatus::kTooLarge;
  } else {
    result.status = ReadStatus::kRead;
    try {
      result.bytes.assign(static_cast<size_t>(size.QuadPart), 0);
    } catch (const std::bad_alloc&) {
      result.status = ReadStatus::kReadFailed;
    }
    size_t done = 0;
    while (result.Ok() && done < result.bytes.size()) {
      DWORD got = 0;
      const DWORD want = static_cast<DWORD>(std::min<size_t>(result.bytes.size() - done, 1u << 24));
      // A file that shrinks while it is read is not read whole.
      if (!ReadFile(file, result.bytes.data() + done, want, &got, nullptr) || got == 0) {
        result.status = ReadStatus::kReadFailed;
        result.reason = SystemReason();
      }
      done += got;
    }
  }
  CloseHandle(file);
  if (!result.Ok()) result.bytes.clear();
  return result;
}

// Whether a path names a device: one in the device namespace (\\.\PhysicalDrive0), or a
// device name in any folder (NUL, CON, COM1, aux.sav), which the system's own full path
// of it shows as one.
bool IsDevicePath(const std::string& path) {
  constexpr char kDeviceNamespace[] = "\\\\.\\";
  if (path.rfind(kDeviceNamespace, 0) == 0) return true;
  char full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return length > 0 && length < sizeof full && std::string(full).rfind(kDeviceNamespace, 0) == 0;
}

TargetStatus CheckTarget(const std::string& path) {
  const std::string file = ResolveLinks(path);
  if (IsDevicePath(file)) return TargetStatus::kNotRegularFile;
  const DWORD attributes = GetFileAttributesA(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
    return TargetStatus::kNotRegularFile;
  // A pipe (under Wine also a Unix FIFO or socket) opens, but as no file on a disk.
  HANDLE opened = CreateFileA(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (opened != INVALID_HANDLE_VALUE) {
    const DWORD type = GetFileType(opened);
    CloseHandle(opened);
    if (type != FILE_TYPE_DISK) return TargetStatus::kNotRegularFile;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return TargetStatus::kReadOnly;
  return TargetStatus::kReplaceable;
}

std::string ResolveLinks(const std::string& path) {
  // Asked of every existing file, not only of those marked as reparse points: Wine shows a
  // Unix symbolic link as a plain file, yet names its target here.
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return path;
  char final[MAX_PATH + 16] = {};
  const DWORD length = GetFinalPathNameByHandleA(file, final, sizeof final, FILE_NAME_NORMALIZED);
  CloseHandle(file);
  if (length == 0 || length >= sizeof final) return path;
  // The answer comes as \\?\C:\... or \\?\UNC\server\...; the ANSI calls take the plain forms.
  std::string resolved(final, length);
  if (resolved.rfind("\\\\?\\UNC\\", 0) == 0)
    resolved = "\\\\" + resolved.substr(8);
  else if (resolved.rfind("\\\\?\\", 0) == 0 && resolved.size() > 6 && resolved[5] == ':')
    resolved.erase(0, 4);
  else
    return path;
  return resolved.size() < MAX_PATH ? resolved : path;
}

CReplaceResult ReplaceSafely(const std::string& target, const std::function<ByteVector()>& contents) {
  CReplaceResult result;
  const std::string path = ResolveLinks(target);
  if (!MayReplace(path, result)) return result;
  char temporary[MAX_PATH] = {};
  if (GetTempFileNameA(FolderOf(path).c_str(), "tvr", 0, temporary) == 0) {
    result.status = ReplaceStatus::kNoTemporary;
    result.reason = SystemReason();
    return result;
  }
  HANDLE file =
      CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    result.status = ReplaceStatus::kNoTemporary;
    result.reason = SystemReason();
    DeleteFileA(temporary);
    return result;
  }
  const bool written = WriteAll(file, contents());
  CloseHandle(file);
  if (!written || !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    result.status = ReplaceStatus::kWriteFailed;
    result.reason = SystemReason();
    DeleteFileA(temporary);
    return result;
  }
  result.status = ReplaceStatus::kReplaced;
  return result;
}

StreamStatus WriteStandardOutput(const ByteVector& bytes, std::string& reason) {
  // Straight to the handle, past the C runtime's text mode, which would turn 0x0A into 0x0D 0x0A.
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (output != nullptr && output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode))
    return StreamStatus::kTerminal;
  if (!WriteEvery(output, bytes)) {
    reason = SystemReason();
    return StreamStatus::kFailed;
  }
  return StreamStatus::kWritten;
}

CreateStatus CreateNewFile(const std::string& path, const ByteVector& bytes, std::string& reason) {
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS)
      return CreateStatus::kExists;
    reason = SystemReason();
    return CreateStatus::kFailed;
  }
  const bool written = WriteAll(file, bytes);
  if (!written) reason = SystemReason();
  CloseHandle(file);
  if (!written) {
    DeleteFileA(path.c_str());
    return CreateStatus::kFailed;
  }
  return CreateStatus::kCreated;
}

}  // namespace files
