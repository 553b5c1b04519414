#include "savedata/SaveFile.h"

#include <shlwapi.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "FileAccess.h"

namespace {

// The dialog record up to lpTemplateName, without the fields that Windows 2000 added.
constexpr DWORD kDialogRecordSize = offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR);
static_assert(kDialogRecordSize == 76, "open-file-name record of i686 Windows");
constexpr char kFilters[] = "SAV\0*.SAV\0DAT\0*.DAT\0DUC\0*.DUC\0ALL\0*.*\0";

void ShowLoadFailure() { MessageBoxA(nullptr, "エラー", "読み込み失敗", MB_OK | MB_ICONERROR); }
void ShowSaveFailure() { MessageBoxA(nullptr, "エラー", "保存失敗", MB_OK | MB_ICONERROR); }

}  // namespace

CSaveFile::CSaveFile() {
  std::memset(&dialog_, 0, sizeof dialog_);
  dialog_.lStructSize = kDialogRecordSize;
  dialog_.lpstrFilter = kFilters;
  dialog_.lpstrFile = path_;
  dialog_.nMaxFile = MAX_PATH;
  dialog_.lpstrDefExt = "SAV";
}

CSaveFile::LoadResult CSaveFile::Load(SaveArea area) {
  char previousPath[MAX_PATH];
  std::memcpy(previousPath, path_, sizeof path_);
  dialog_.Flags = OFN_FILEMUSTEXIST;
  if (!GetOpenFileNameA(&dialog_)) {
    std::memcpy(path_, previousPath, sizeof path_);
    return LoadResult::Cancelled;
  }
  // Read into a buffer of its own: the open document is replaced only by a complete read.
  // Only a regular file of save size is read: a device or a pipe would never end.
  files::CReadResult read = files::ReadSaveFile(path_);
  if (!read.Ok()) {
    std::memcpy(path_, previousPath, sizeof path_);
    ShowLoadFailure();
    return LoadResult::Failed;
  }
  MakeBackup(path_);
  PathRemoveExtensionA(path_);  // the next dialog proposes the name without extension
  if (!Adopt(std::move(read.bytes), area)) {
    std::memset(path_, 0, sizeof path_);
    ShowLoadFailure();
    return LoadResult::NoMagic;
  }
  MessageBoxA(nullptr, "成功", "読み込み", MB_OK);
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

  // The checksum is stored, and the file made, only once a temporary file beside the target
  // exists: a save that cannot even begin leaves the document as it was.
  const files::CReplaceResult written = files::ReplaceSafely(path_, [this] {
    StoreChecksum();
    return FileBytes();
  });
  if (!written.Ok()) {
    ShowSaveFailure();
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}
