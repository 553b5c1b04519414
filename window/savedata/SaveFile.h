// The save document as the user sees it: chosen through the standard file dialogs, read
// whole from disk, backed up beside the program, and written back without ever leaving a
// half-written file in the target's place.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "savedata/SaveData.h"

class CSaveFile : public CSaveData {
 public:
  enum class LoadResult { Cancelled, Failed, NoMagic, Loaded };
  enum class SaveResult { NothingLoaded, Cancelled, Failed, Saved };

  CSaveFile();

  // The window that owns the file dialogs and message boxes, disabled while one is up.
  void SetOwner(HWND owner) { dialog_.hwndOwner = owner; }

  // Opens the given area of a file: the one chosen in the open dialog, or without the
  // dialog the one at `chosenPath` (a file dropped on the window or named on the command
  // line). A file that cannot be read leaves the earlier document exactly as it was; a
  // file without game data leaves nothing loaded. Tells the user in a message box.
  LoadResult Load(SaveArea area, const char* chosenPath = nullptr);
  // Shows the save dialog, stores the open area's checksum and writes the whole file.
  SaveResult Save();
  // Leaves a copy of the opened file in the backup folder beside the program; an existing
  // backup of the same name is never replaced.
  void MakeBackup(const char* openedPath) const;

  // Full path chosen in the last file dialog; without extension after a successful open.
  const char* Path() const { return path_; }

 private:
  // Takes the file to open: from the open dialog, or the given path when it fits.
  bool ChooseFile(const char* chosenPath);

  char path_[MAX_PATH] = {};
  OPENFILENAMEA dialog_;  // shared by the open and the save dialog
};
