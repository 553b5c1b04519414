// A real main window of the program, driven with real window messages, and a folder of
// save files for it to open. Modal windows are answered through `responder`.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTvr.h"
#include "support/ModalResponder.h"

namespace gui {

std::vector<unsigned char> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool FileExists(const std::string& path);
// The folder the running exe lives in (the backup folder goes there).
std::string ProgramFolder();
// Deletes a folder with everything in it.
void RemoveFolder(const std::string& folder);
// Handles whatever messages are waiting, as the message loop would.
void PumpMessages();

// A save file image: magic at the header offset and at the suspend area, the rest a
// repeatable pseudo-random pattern, and valid checksums in both areas.
std::vector<unsigned char> SaveImage(uint32_t header = 0, uint32_t size = 65536, uint32_t seed = 7);
// Stores the CRC-32 of an area's checksummed range at its offset 132, as the game does.
void StoreAreaChecksum(std::vector<unsigned char>& bytes, uint32_t areaStart);
uint32_t ReadLe(const std::vector<unsigned char>& bytes, size_t position, int width);

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path in this test's own temporary folder.
  std::string TempPath(const std::string& name) const { return folder_ + "\\" + name; }
  std::string WriteSave(const std::string& name, const std::vector<unsigned char>& bytes) const;

  // The menu command as the menu sends it.
  void Menu(unsigned id) const;
  // Opens a file into an area (5000 save data, 5005 suspend data) through the open dialog,
  // answering "いいえ" when the window first asks about unsaved edits.
  void Open(const std::string& path, unsigned area = 5000);
  // Saves through the save dialog, confirming a replace if Windows asks.
  void SaveAs(const std::string& path);

  HWND Main() const { return app_->Handle(); }
  HWND Control(int id) const { return GetDlgItem(app_->Handle(), id); }
  // A click of a push button or check box, as the mouse gives it.
  void Click(int id) const { SendMessageA(Control(id), BM_CLICK, 0, 0); }
  // A user's selection in a list box: the selection, then the notification it sends.
  void SelectListItem(int id, int index) const;

  // Keys as the keyboard gives them: to the window with the focus, with Shift or Ctrl
  // held, and handled by the program's own message loop with what else is waiting.
  enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2 };
  void PressKey(UINT key, unsigned modifiers = kNoModifier);
  // Handles the messages waiting as the program's message loop does.
  void RunLoop();
  // The identifier of the control with the focus; 0 when no control of the window has it.
  int FocusedControl() const;

  CAppTvr& App() { return *app_; }
  const CAppTvr& App() const { return *app_; }
  // The open document's bytes: the whole file image, header included.
  std::vector<unsigned char> DocumentBytes() const {
    const CSaveData& doc = app_->Document();
    return std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize());
  }

  ModalResponder responder;
  CAppTvr* app_ = nullptr;

 private:
  std::string folder_;
};

}  // namespace gui
