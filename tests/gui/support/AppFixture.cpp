/*
 * Gives GUI tests a real main window, a private temporary folder and generated save images to open
 * in it. SetUp makes the folder and the window; Open and SaveAs queue answers on the shared
 * responder and then send a menu command. SendMessageA returns only once the window has handled
 * the command, so answers must be queued before it. TearDown closes the window, checks that the
 * queued answers were used up and deletes the files.
 */
#include "support/AppFixture.h"

#include <shlwapi.h>

#include <cstdio>
#include <cstring>

#include "savedata/Crc32.h"

namespace gui {

// A file that can't be opened and an empty file both give an empty vector, so a test that must
// tell them apart has to ask FileExists.
std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  std::vector<unsigned char> bytes;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(GetFileSize(file, nullptr));
  DWORD got = 0;
  if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  // Cut to the count really read, so a short or failed read leaves no zero padding at the end.
  bytes.resize(got);
  CloseHandle(file);
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // A failed ASSERT leaves only this function; callers such as WriteSave carry on and still return
  // the path.
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  if (!bytes.empty()) WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  PathRemoveFileSpecA(path);
  return path;
}

void PumpMessages() {
  MSG message;
  // The wide calls, as the program's loop: an ANSI pump would convert characters on the
  // way that the program's loop passes on unchanged.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A quit message is dropped, not obeyed, so the messages still queued behind it are handled
    // too.
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Least significant byte first: bytes 34 12 read with width 2 give 0x1234. Width may be at most 4,
// and at() throws if the range runs past the end.
uint32_t ReadLe(const std::vector<unsigned char>& bytes, size_t position, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= uint32_t{bytes.at(position + i)} << (8 * i);
  return value;
}

// The checksummed range is 136 to 28643 of the area, so the vector must hold 28644 bytes from
// areaStart. The result goes to 132 to 135, outside that range, so storing it doesn't invalidate
// it.
void StoreAreaChecksum(std::vector<unsigned char>& bytes, uint32_t areaStart) {
  const uint32_t crc = Crc32(bytes.data() + areaStart + 136, 28508);
  for (int i = 0; i < 4; ++i) bytes[areaStart + 132 + i] = static_cast<unsigned char>(crc >> (8 * i));
}

// The same arguments give the same image, because the pattern depends only on the seed. With seed
// 7 the first x is 3429651764, and its bits 16 to 23 give the byte 0x6C. The size must leave room
// for the 15 magic bytes.
std::vector<unsigned char> SaveImage(uint32_t header, uint32_t size, uint32_t seed) {
  std::vector<unsigned char> bytes(header + size);
  uint32_t x = seed;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<unsigned char>(x >> 16);
  }
  std::memcpy(bytes.data() + header, "DRAGON QUEST IX", 15);
  // The second area starts at 32768 and needs 28644 bytes, so it is filled in from size 61412 up;
  // the default 65536 holds both areas, while 40000 gets only the first checksum.
  if (size >= 32768 + 28644) {
    std::memcpy(bytes.data() + header + 32768, "DRAGON QUEST IX", 15);
    StoreAreaChecksum(bytes, header + 32768);
  }
  if (size >= 28644) StoreAreaChecksum(bytes, header);
  return bytes;
}

void AppTest::SetUp() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  char unique[MAX_PATH] = {};
  GetTempFileNameA(temp, "tvt", 0, unique);
  // GetTempFileNameA has created an empty file to reserve the name, and a folder of that name
  // can't be made until it is gone.
  DeleteFileA(unique);
  CreateDirectoryA(unique, nullptr);
  folder_ = unique;
  app_ = new CAppTvr;
  // app_ is set before this check, so TearDown, which runs even after a failed SetUp, can still
  // delete the object.
  ASSERT_EQ(app_->CreateMainWindow(GetModuleHandleA(nullptr), nullptr, {CW_USEDEFAULT, CW_USEDEFAULT, 745, 557}), 0);
  PumpMessages();
}

void AppTest::TearDown() {
  if (app_ != nullptr && app_->Handle() != nullptr) SendMessageA(app_->Handle(), WM_CLOSE, 0, 0);
  PumpMessages();
  delete app_;
  app_ = nullptr;
  // Checked after the window has closed, so an answer meant for a box shown during closing still
  // counts as used.
  EXPECT_EQ(responder.PendingAnswers(), 0u) << "a scripted answer found no window";
  EXPECT_EQ(responder.StuckBoxes(), 0) << "a box stayed open after its answer";
  if (HasFailure()) {
    // What the person saw, to tell a wrong answer from a wrong program.
    for (const SeenBox& box : responder.Seen())
      std::fprintf(stderr, "  seen: %s \"%s\" \"%s\"%s\n", box.isFileDialog ? "file dialog" : "box",
                   box.caption.c_str(), box.text.c_str(), box.answeredByScript ? "" : " (unscripted)");
  }
  // Remove this test's files and the backups they left beside the exe.
  RemoveFolder(folder_);
  RemoveFolder(ProgramFolder() + "\\backup");
}

void RemoveFolder(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      // Following "." would recurse without end, and ".." would delete the parent folder's
      // contents.
      if (name == "." || name == "..") continue;
      const std::string path = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveFolder(path);
      } else {
        // DeleteFileA refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    // The search handle keeps the folder in use, so it is closed before the folder is removed.
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

std::string AppTest::WriteSave(const std::string& name, const std::vector<unsigned char>& bytes) const {
  const std::string path = TempPath(name);
  WriteFileBytes(path, bytes);
  return path;
}

// A zero high word and a zero lParam are what mark WM_COMMAND as coming from a menu.
void AppTest::Menu(unsigned id) const { SendMessageA(app_->Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

// The area is itself the menu command's identifier. The two answers are queued in the order their
// windows appear: the file dialog, then the box.
void AppTest::Open(const std::string& path, unsigned area) {
  responder.ChooseFile(path);
  responder.Press(IDOK);  // the "読み込み" box
  Menu(area);
}

void AppTest::SaveAs(const std::string& path) {
  responder.ChooseFile(path);
  // The file must be looked for before the command runs, since a successful save creates it.
  if (FileExists(path)) responder.Press(IDYES);  // Windows asks before replacing
  Menu(5013);
}

void AppTest::SelectListItem(int id, int index) const {
  HWND list = Control(id);
  // LB_SETCURSEL doesn't notify the parent, so the LBN_SELCHANGE of a real click is sent by hand
  // below.
  SendMessageA(list, LB_SETCURSEL, index, 0);
  SendMessageA(app_->Handle(), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

}  // namespace gui
