#include "savedata/SaveFile.h"

#include <shlwapi.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// The dialog record up to lpTemplateName, without the fields that Windows 2000 added.
constexpr DWORD kDialogRecordSize = offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR);
static_assert(kDialogRecordSize == 76, "open-file-name record of i686 Windows");
constexpr char kFilters[] = "SAV\0*.SAV\0DAT\0*.DAT\0DUC\0*.DUC\0ALL\0*.*\0";

bool ReadWholeFile(const char* path, std::vector<unsigned char>& bytes) {
  HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool complete = false;
  LARGE_INTEGER size{};
  // The buffer holds the file plus one zero byte, counted in 32 bits.
  if (GetFileSizeEx(file, &size) && size.QuadPart < 0xFFFFFFFFLL) {
    try {
      bytes.assign(static_cast<size_t>(size.QuadPart), 0);
      complete = true;
    } catch (const std::bad_alloc&) {
      complete = false;
    }
    size_t done = 0;
    while (complete && done < bytes.size()) {
      DWORD got = 0;
      const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
      if (!ReadFile(file, bytes.data() + done, want, &got, nullptr) || got == 0) complete = false;
      done += got;
    }
  }
  CloseHandle(file);
  return complete;
}

bool WriteWholeFile(HANDLE file, const unsigned char* bytes, uint32_t size) {
  uint32_t done = 0;
  while (done < size) {
    DWORD written = 0;
    const DWORD want = std::min<uint32_t>(size - done, 1u << 24);
    if (!WriteFile(file, bytes + done, want, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

void ShowLoadFailure(HWND owner) { MessageBoxA(owner, "エラー", "読み込み失敗", MB_OK | MB_ICONERROR); }
void ShowSaveFailure(HWND owner) { MessageBoxA(owner, "エラー", "保存失敗", MB_OK | MB_ICONERROR); }

}  // namespace

CSaveFile::CSaveFile() {
  std::memset(&dialog_, 0, sizeof dialog_);
  dialog_.lStructSize = kDialogRecordSize;
  dialog_.lpstrFilter = kFilters;
  dialog_.lpstrFile = path_;
  dialog_.nMaxFile = MAX_PATH;
  dialog_.lpstrDefExt = "SAV";
}

bool CSaveFile::ChooseFile(const char* chosenPath) {
  dialog_.Flags = OFN_FILEMUSTEXIST;
  if (chosenPath == nullptr) return GetOpenFileNameA(&dialog_) != FALSE;
  // A path longer than the path field holds is never composed; it opens as an
  // unreadable file would.
  if (std::strlen(chosenPath) >= sizeof path_) {
    path_[0] = '\0';
    return true;
  }
  std::strcpy(path_, chosenPath);
  return true;
}

CSaveFile::LoadResult CSaveFile::Load(SaveArea area, const char* chosenPath) {
  char previousPath[MAX_PATH];
  std::memcpy(previousPath, path_, sizeof path_);
  if (!ChooseFile(chosenPath)) {
    std::memcpy(path_, previousPath, sizeof path_);
    return LoadResult::Cancelled;
  }
  // Read into a buffer of its own: the open document is replaced only by a complete read.
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(path_, bytes)) {
    std::memcpy(path_, previousPath, sizeof path_);
    ShowLoadFailure(dialog_.hwndOwner);
    return LoadResult::Failed;
  }
  MakeBackup(path_);
  PathRemoveExtensionA(path_);  // the next dialog proposes the name without extension
  if (!Adopt(std::move(bytes), area)) {
    std::memset(path_, 0, sizeof path_);
    ShowLoadFailure(dialog_.hwndOwner);
    return LoadResult::NoMagic;
  }
  MessageBoxA(dialog_.hwndOwner, "成功", "読み込み", MB_OK);
  return LoadResult::Loaded;
}

void CSaveFile::MakeBackup(const char* openedPath) const {
  char programPath[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, programPath, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  PathRemoveFileSpecA(programPath);
  std::string folder = programPath;
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  folder += "backup\\";
  const std::string target = folder + PathFindFileNameA(openedPath);
  // Paths live in MAX_PATH fields: a longer one is never composed, and then no backup
  // is made.
  if (target.size() >= MAX_PATH) return;
  CreateDirectoryA(folder.c_str(), nullptr);
  CopyFileA(openedPath, target.c_str(), TRUE);
}

CSaveFile::SaveResult CSaveFile::Save() {
  if (!IsLoaded()) return SaveResult::NothingLoaded;
  dialog_.Flags = OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameA(&dialog_)) return SaveResult::Cancelled;

  // A read-only target is the user's own protection: it is not replaced, on any system.
  const DWORD attributes = GetFileAttributesA(path_);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    ShowSaveFailure(dialog_.hwndOwner);
    return SaveResult::Failed;
  }
  // Write a temporary file beside the target and put it in the target's place only once
  // the whole buffer is on disk, so a failed save never leaves a broken file behind.
  char folder[MAX_PATH];
  std::memcpy(folder, path_, sizeof folder);
  PathRemoveFileSpecA(folder);
  char temporary[MAX_PATH] = {};
  if (GetTempFileNameA(folder[0] ? folder : ".", "tvr", 0, temporary) == 0) {
    ShowSaveFailure(dialog_.hwndOwner);
    return SaveResult::Failed;
  }
  HANDLE file =
      CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileA(temporary);
    ShowSaveFailure(dialog_.hwndOwner);
    return SaveResult::Failed;
  }
  StoreChecksum();
  const bool written = WriteWholeFile(file, Bytes(), FileSize());
  CloseHandle(file);
  if (!written || !MoveFileExA(temporary, path_, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary);
    ShowSaveFailure(dialog_.hwndOwner);
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}
