// Files that reach the window from outside: dropped on it, as the shell drops them, or
// named on the program's command line. Each opens as "開く" → "セーブデータ" opens a chosen
// file, backup and all.
#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ControlIds.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"
#include "support/WideText.h"

namespace gui {
namespace {

// The file list of a drop as Explorer posts it with WM_DROPFILES: a DROPFILES header, then
// the wide names one after another, ended by an empty one. The receiver frees it.
HDROP ShellDrop(const std::vector<std::string>& paths) {
  std::wstring names;
  for (const std::string& path : paths) names += Utf16(path) + L'\0';
  names += L'\0';
  HGLOBAL memory =
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(),
              names.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

class OpeningFromOutside : public AppTest {
 protected:
  void Drop(const std::vector<std::string>& paths) {
    PostMessageA(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(ShellDrop(paths)), 0);
    RunLoop();
  }
  bool SaveDataChecked() const {
    return (GetMenuState(App().Menu().OpenMenu(), 5000, MF_BYCOMMAND) & MF_CHECKED) != 0;
  }
  std::string Backup(const std::string& name) const { return ProgramFolder() + "\\backup\\" + name; }
};

TEST_F(OpeningFromOutside, ADroppedFileOpensWithItsBackupAsTheMenuOpensOne) {
  const std::vector<unsigned char> bytes = SaveImage(154);
  const std::string path = WriteSave("冒険の書.SAV", bytes);
  const std::string second = WriteSave("second.SAV", SaveImage(0, 65536, 99));
  responder.Press(IDOK);  // "読み込み"
  Drop({path, second});
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(DocumentBytes(), bytes) << "of several files, the first";
  EXPECT_EQ(App().Document().HeaderOffset(), 154);
  EXPECT_EQ(App().Document().AreaBase(), 0);
  EXPECT_EQ(std::string(App().Document().Path()), TempPath("冒険の書"));
  EXPECT_EQ(ReadFileBytes(Backup("冒険の書.SAV")), bytes);
  EXPECT_FALSE(FileExists(Backup("second.SAV")));
  ASSERT_EQ(responder.Seen().size(), 1u) << "no open dialog";
  EXPECT_EQ(responder.Last().caption, "読み込み");
  EXPECT_EQ(responder.Last().owner, Main());
  EXPECT_TRUE(SaveDataChecked());
  EXPECT_GT(SendMessageA(Control(controlid::kMemberList), LB_GETCOUNT, 0, 0), 0) << "the editors refreshed";
}

TEST_F(OpeningFromOutside, ADropAfterEditsAsksFirst) {
  Open(WriteSave("a.SAV", SaveImage()));
  App().Document().WriteByte(3000, static_cast<unsigned char>(App().Document().ReadByte(3000) + 1));
  const std::vector<unsigned char> other = SaveImage(0, 65536, 99);
  const std::string path = WriteSave("b.SAV", other);
  responder.ClearSeen();
  responder.Press(IDCANCEL);
  Drop({path});
  ASSERT_EQ(responder.Seen().size(), 1u);
  EXPECT_EQ(responder.Last().caption, "確認");
  EXPECT_NE(DocumentBytes(), other) << "キャンセル keeps the document";

  responder.Press(IDNO);
  responder.Press(IDOK);  // "読み込み"
  Drop({path});
  EXPECT_EQ(DocumentBytes(), other);
}

TEST_F(OpeningFromOutside, ADropWhileABoxIsUpIsIgnored) {
  const std::string path = WriteSave("a.SAV", SaveImage());
  // The drop waits in the queue; the box's own loop takes it while the window is disabled.
  PostMessageA(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(ShellDrop({path})), 0);
  Menu(5014);
  RunLoop();
  EXPECT_FALSE(App().Document().IsLoaded());
  ASSERT_EQ(responder.Seen().size(), 1u);
  EXPECT_EQ(responder.Last().caption, "情報");
}

TEST(CommandLine, TheFirstArgumentIsSplitAndUnquotedAsWindowsDoes) {
  struct Case {
    const char* commandLine;
    const char* first;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"C:\\saves\\game.sav", "C:\\saves\\game.sav"},
      {"\"C:\\my saves\\冒険の書.sav\"", "C:\\my saves\\冒険の書.sav"},
      {"  \"C:\\a b\\x.sav\" \"C:\\second.sav\"", "C:\\a b\\x.sav"},
      {"C:\\a.sav C:\\b.sav", "C:\\a.sav"},
      {"C:\\\"quoted\"part", "C:\"quotedpart"},  // an escaped quote, then one that opens quoting
      {"\"C:\\folder\\\\\" rest", "C:\\folder\\"},
      {"a\\\\\\\"b", "a\\\"b"},
      {"\"say \"\"hi\"\"\"", "say \"hi\""},
      {"\tx.sav\ty", "x.sav"},
  };
  for (const Case& c : cases) EXPECT_EQ(commandline::FirstArgument(c.commandLine), c.first) << c.commandLine;
  EXPECT_EQ(commandline::FirstArgument(nullptr), "");
}

TEST_F(OpeningFromOutside, ACommandLineThatNamesNoFileIsIgnored) {
  const char* lines[] = {"", "/nologo", "\"missing.sav\"", nullptr};
  std::string folder = "\"" + TempPath("") + "\"";
  for (const char* line : lines) {
    App().SetCommandLine(line != nullptr ? line : folder.c_str());
    App().OnStarted();
  }
  EXPECT_FALSE(App().Document().IsLoaded());
  EXPECT_TRUE(responder.Seen().empty());
}

#ifdef TOVARUNE_EXE
// The program's own path as this test program can open it: under Wine a Unix path is
// reached through drive Z:.
std::string ProgramUnderTest() {
  std::string path = TOVARUNE_EXE;
  if (!path.empty() && path[0] == '/') {
    for (char& c : path)
      if (c == '/') c = '\\';
    path = "Z:" + path;
  }
  return path;
}

struct ProcessWindows {
  DWORD process;
  HWND main = nullptr;
  HWND box = nullptr;
};

BOOL CALLBACK FindProcessWindows(HWND window, LPARAM context) {
  auto* found = reinterpret_cast<ProcessWindows*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process || !IsWindowVisible(window)) return TRUE;
  const std::string kind = ClassOf(window);
  if (kind == "CAppTvr") found->main = window;
  if (kind == "#32770") found->box = window;
  return TRUE;
}

// Waits up to 30 s for the program's windows to satisfy the condition.
ProcessWindows WaitForWindows(DWORD process, bool (*done)(const ProcessWindows&)) {
  ProcessWindows found{process};
  for (int i = 0; i < 300; ++i) {
    found = ProcessWindows{process};
    EnumWindows(FindProcessWindows, reinterpret_cast<LPARAM>(&found));
    if (done(found)) break;
    Sleep(100);
  }
  return found;
}

TEST_F(OpeningFromOutside, AFileNamedOnTheCommandLineOpensAtStartUpWithItsBackup) {
  // The program runs from this test's folder, so that its backup folder is made there.
  const std::string program = TempPath("Tovarune.exe");
  ASSERT_TRUE(CopyFileA(ProgramUnderTest().c_str(), program.c_str(), FALSE)) << ProgramUnderTest();
  const std::vector<unsigned char> bytes = SaveImage(500);
  const std::string save = WriteSave("冒険の書.DUC", bytes);
  std::string commandLine = "\"" + program + "\" \"" + save + "\" --ignored";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             TempPath("").c_str(), &startup, &started));

  const ProcessWindows up =
      WaitForWindows(started.dwProcessId, [](const ProcessWindows& w) { return w.box != nullptr; });
  ASSERT_NE(up.box, nullptr) << "no box came up";
  EXPECT_EQ(WindowText(up.box), "読み込み");
  EXPECT_EQ(WindowText(GetDlgItem(up.box, 0xFFFF)), "成功");
  ASSERT_NE(up.main, nullptr);
  EXPECT_EQ(GetWindow(up.box, GW_OWNER), up.main);
  EXPECT_EQ(ReadFileBytes(TempPath("backup\\冒険の書.DUC")), bytes);
  PostMessageA(up.box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);

  HWND members = GetDlgItem(up.main, controlid::kMemberList);
  DWORD_PTR count = 0;
  for (int i = 0; i < 300 && count == 0; ++i) {
    SendMessageTimeoutA(members, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
    if (count == 0) Sleep(100);
  }
  EXPECT_GT(count, 0u) << "the member list shows the file";

  // Nothing changed, so closing asks nothing and the program ends.
  PostMessageA(up.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(started.hProcess, 30000), WAIT_OBJECT_0);
  DWORD exitCode = 1;
  GetExitCodeProcess(started.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
  if (WaitForSingleObject(started.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(started.hProcess, 1);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}
#endif

}  // namespace
}  // namespace gui
