// How long the program's own work takes for each thing a user does, measured in process
// on the real main window with the performance counter over many repetitions.
//   (no argument)        start-up, its floor (the same windows bare) and every user
//                        action; prints table rows
//   --reps N             repetitions of each user action (default 1000)
//   --startup-reps N     repetitions of start-up and of its floor (default 300)
//   --dialog-reps N      repetitions of the rows with Wine's real dialogs (default 30)
//   --start-once         starts like Tovarune.exe, reports entry and ready, exits
//   --process-starts N   starts the empty window and this program N times each as whole
//                        processes, and Tovarune.exe itself, and prints their rows
//   --from-outside N     each user action N times from another process, through the real
//                        window of a second process of this program, until painted
//   --serve PATH --idle-mark NAME
//                        that second process: the window with PATH open, until closed
//   --breakdown          where start-up and showing a member spend their time, by control
//   --actions-only       only the user actions with stand-in dialogs, to try a change
//   --startup-only       only start-up and its floor, to try a change
//   --startup-trace      one start-up and one floor between debug strings, for
//                        scripts/startup-requests.sh
//
// Every action is timed until it returns and the messages it left behind (repaints
// included) have been handled, as the message loop would handle them.
//
// The open and save dialogs and the program's message boxes are the user's time, not
// the program's. For the main rows they are replaced by stand-ins that answer at once:
// the exe's own import slots of GetOpenFileNameA, GetSaveFileNameA and MessageBoxA are
// pointed at functions that fill in the path or press OK. Everything else runs as it
// does for a user: the menu command through the window procedure, reading the whole
// file, the backup, finding the magic, the refresh broadcast; on save the commit
// broadcast, the checksum and the write. Two reference rows afterwards use Wine's real
// dialogs, and give both the whole command and the command less the time its dialog
// windows were open.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PerfClock.h"
#include "app/AppTvr.h"
#include "app/ControlIds.h"
#include "framework/LbMgrBase.h"
#include "savedata/Crc32.h"
#include "savedata/SaveMap.h"
#include "support/MemberFixture.h"
#include "support/ModalResponder.h"

namespace {

constexpr int kMemberCount = 13;
constexpr int kValueCount = 6;
constexpr int kSettingCount = 40;
constexpr int kWarmUp = 10;

const CPlacement kMainPlacement{CW_USEDEFAULT, CW_USEDEFAULT, 745, 557};

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

std::string ExeFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return FolderOf(path);
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// A full 65536-byte save: both areas with the magic and valid checksums, thirteen named
// members (the longest member list), everything else a repeatable pattern. With
// `sharedSkills` the members' learned-skill flags are alike but for four each, as in a
// party that has played together; otherwise about half of them differ between members.
std::vector<unsigned char> BenchImage(bool sharedSkills) {
  std::vector<unsigned char> bytes(65536);
  uint32_t x = 7;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<unsigned char>(x >> 16);
  }
  for (uint32_t area : {0u, 32768u}) {
    std::memcpy(bytes.data() + area, "DRAGON QUEST IX", 15);
    for (uint32_t k = 0; k < kMemberCount; ++k)
      gui::PutMember(bytes, k, "Member" + std::to_string(k), k % 2 == 1, 0, area);
    if (sharedSkills) {
      using savemap::member::kLearnedSkills;
      const size_t first = gui::MemberPosition(0, area, 0) + kLearnedSkills;
      for (uint32_t k = 1; k < kMemberCount; ++k) {
        const size_t field = gui::MemberPosition(0, area, k) + kLearnedSkills;
        std::memcpy(bytes.data() + field, bytes.data() + first, savemap::member::kLearnedSkillBytes);
        bytes[field + k] ^= 0x5A;
      }
    }
    const uint32_t crc =
        Crc32(bytes.data() + area + savemap::kChecksumRangeStart, savemap::kChecksumRangeLength);
    for (int i = 0; i < 4; ++i)
      bytes[area + savemap::kChecksum + i] = static_cast<unsigned char>(crc >> (8 * i));
  }
  return bytes;
}

// Points one import slot of this exe at a replacement; returns the previous target.
void* PatchImport(const char* dll, const char* function, void* replacement) {
  auto* base = reinterpret_cast<unsigned char*>(GetModuleHandleA(nullptr));
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0;
       ++d) {
    if (lstrcmpiA(reinterpret_cast<char*>(base + d->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(
        base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<char*>(byName->Name), function) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection);
      void* previous = reinterpret_cast<void*>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
      return previous;
    }
  }
  return nullptr;
}

// The stand-in dialogs: the user has already chosen the file and pressed OK.
std::string standInOpenPath;
std::string standInSavePath;

BOOL WINAPI StandInOpenDialog(OPENFILENAMEA* dialog) {
  lstrcpynA(dialog->lpstrFile, standInOpenPath.c_str(), static_cast<int>(dialog->nMaxFile));
  return TRUE;
}
BOOL WINAPI StandInSaveDialog(OPENFILENAMEA* dialog) {
  lstrcpynA(dialog->lpstrFile, standInSavePath.c_str(), static_cast<int>(dialog->nMaxFile));
  return TRUE;
}
int WINAPI StandInMessageBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

class StandIns {
 public:
  StandIns() {
    open_ = PatchImport("comdlg32.dll", "GetOpenFileNameA", reinterpret_cast<void*>(StandInOpenDialog));
    save_ = PatchImport("comdlg32.dll", "GetSaveFileNameA", reinterpret_cast<void*>(StandInSaveDialog));
    box_ = PatchImport("user32.dll", "MessageBoxA", reinterpret_cast<void*>(StandInMessageBox));
  }
  ~StandIns() {
    PatchImport("comdlg32.dll", "GetOpenFileNameA", open_);
    PatchImport("comdlg32.dll", "GetSaveFileNameA", save_);
    PatchImport("user32.dll", "MessageBoxA", box_);
  }
  bool Complete() const { return open_ != nullptr && save_ != nullptr && box_ != nullptr; }

 private:
  void* open_;
  void* save_;
  void* box_;
};

// Records when each top-level dialog window (file dialogs, message boxes, the replace
// question) was created and destroyed, so that a command's time can be told apart from
// the time its dialogs were on screen.
class DialogClock {
 public:
  DialogClock() {
    current_ = this;
    hook_ = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~DialogClock() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  void Clear() {
    open_.clear();
    spans_.clear();
  }
  // The time within [from, to] during which at least one dialog window existed.
  double DialogMilliseconds(int64_t from, int64_t to) const {
    std::vector<std::pair<int64_t, int64_t>> spans = spans_;
    for (const auto& o : open_) spans.push_back({o.second, to});
    std::sort(spans.begin(), spans.end());
    int64_t covered = 0, end = from;
    for (auto [s, e] : spans) {
      s = std::max(s, end);
      e = std::min(e, to);
      if (e > s) {
        covered += e - s;
        end = e;
      }
    }
    return perf::Milliseconds(covered);
  }

 private:
  static bool IsDialogClass(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return LOWORD(reinterpret_cast<ULONG_PTR>(name)) == 32770;
    return std::strcmp(name, "#32770") == 0;
  }
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    DialogClock* self = current_;
    HWND window = reinterpret_cast<HWND>(wParam);
    if (self != nullptr && code == HCBT_CREATEWND) {
      const CREATESTRUCTA* creation = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
      if ((creation->style & WS_CHILD) == 0 && IsDialogClass(creation->lpszClass))
        self->open_.push_back({window, perf::Now()});
    } else if (self != nullptr && code == HCBT_DESTROYWND) {
      for (size_t i = 0; i < self->open_.size(); ++i) {
        if (self->open_[i].first != window) continue;
        self->spans_.push_back({self->open_[i].second, perf::Now()});
        self->open_.erase(self->open_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static DialogClock* current_;
  HHOOK hook_;
  std::vector<std::pair<HWND, int64_t>> open_;
  std::vector<std::pair<int64_t, int64_t>> spans_;
};
DialogClock* DialogClock::current_ = nullptr;

// Records when each child control window is created, with its control identifier and
// the place the program asks for. Read back from the window instead, a drop-down list
// reports only its closed box, where the program creates it as high as its opened list.
class ChildClock {
 public:
  ChildClock() {
    current_ = this;
    hook_ = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~ChildClock() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  struct Creation {
    int id;
    int64_t at;
    RECT place;
  };
  const std::vector<Creation>& Created() const { return created_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (current_ != nullptr && code == HCBT_CREATEWND) {
      const CREATESTRUCTA* creation = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
      const int id = static_cast<int>(reinterpret_cast<UINT_PTR>(creation->hMenu));
      // Only the main window's own children: controls create windows of their own too.
      char parentClass[32] = {};
      if ((creation->style & WS_CHILD) != 0 && creation->hwndParent != nullptr)
        GetClassNameA(creation->hwndParent, parentClass, sizeof parentClass);
      if (std::strcmp(parentClass, "CAppTvr") == 0)
        current_->created_.push_back(
            {id,
             perf::Now(),
             {creation->x, creation->y, creation->x + creation->cx, creation->y + creation->cy}});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static ChildClock* current_;
  HHOOK hook_;
  std::vector<Creation> created_;
};
ChildClock* ChildClock::current_ = nullptr;

class Bench {
 public:
  explicit Bench(int reps) : reps_(reps) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "tovarune-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    savePath_ = folder_ + "\\bench.SAV";
    sharedPath_ = folder_ + "\\shared.SAV";
    outPath_ = folder_ + "\\saved.SAV";
    WriteBytes(savePath_, BenchImage(false));
    WriteBytes(sharedPath_, BenchImage(true));
  }
  ~Bench() {
    CloseApp();
    DeleteFileA(savePath_.c_str());
    DeleteFileA(sharedPath_.c_str());
    DeleteFileA(outPath_.c_str());
    RemoveDirectoryA(folder_.c_str());
    const std::string backup = ExeFolder() + "\\backup";
    DeleteFileA((backup + "\\bench.SAV").c_str());
    DeleteFileA((backup + "\\shared.SAV").c_str());
    RemoveDirectoryA(backup.c_str());
  }

  // Start-up of the program and its floor, one after the other in every repetition (in
  // turn which goes first), so that both see the same load of a shared machine.
  const std::string& SavePath() const { return savePath_; }

  void StartUpAgainstFloor(int reps) {
    const std::vector<BareChild> children = BareChildren();
    std::vector<double> program, floor;
    for (int i = -kWarmUp; i < reps; ++i) {
      double programMs = 0, floorMs = 0;
      if (i % 2 == 0) {
        programMs = StartUpOnce();
        floorMs = BareLayoutOnce(children);
      } else {
        floorMs = BareLayoutOnce(children);
        programMs = StartUpOnce();
      }
      if (i < 0) continue;
      program.push_back(programMs);
      floor.push_back(floorMs);
    }
    perf::PrintRow("start-up, Tovarune (construct, create window, pump)", perf::Summarise(program));
    perf::PrintRow("start-up floor: the same 44 windows, bare (no menus, items or font)",
                   perf::Summarise(floor));
  }

  // One start-up of the program and one of its floor, after a few of each, each between
  // two debug strings, for scripts/startup-requests.sh to count the window-system
  // requests of each (WINEDEBUG=+server,+debugstr).
  void StartUpTrace() {
    const std::vector<BareChild> children = BareChildren();
    for (int i = 0; i < 3; ++i) {
      StartUpOnce();
      BareLayoutOnce(children);
    }
    Traced() = true;
    StartUpOnce();
    BareLayoutOnce(children);
    Traced() = false;
  }

 private:
  // Marks the timed spans for --startup-trace, where the clock starts and stops.
  static bool& Traced() {
    static bool traced = false;
    return traced;
  }
  static void Mark(const char* text) {
    if (Traced()) OutputDebugStringA(text);
  }

  double StartUpOnce() {
    Mark("tovarune-bench: program begin\n");
    const int64_t start = perf::Now();
    app_ = new CAppTvr;
    app_->CreateMainWindow(GetModuleHandleA(nullptr), nullptr, kMainPlacement);
    perf::PumpPending();
    const int64_t ready = perf::Now();
    Mark("tovarune-bench: program end\n");
    CloseApp();
    return perf::Milliseconds(ready - start);
  }

  // The floor under start-up that no code of the program sets: a main window like the
  // program's with the same 44 child windows (classes, styles, places, texts) and nothing
  // else: no menus, no items, no font. What this costs, the window system costs.
  struct BareChild {
    std::string className, text;
    DWORD style, exStyle;
    RECT place;
  };
  // Each child at the place the program asks for when it creates it (ChildClock), so that
  // the floor's drop-down lists have pop-up lists as high as the program's.
  std::vector<BareChild> BareChildren() {
    std::vector<BareChild> children;
    std::vector<ChildClock::Creation> created;
    {
      ChildClock clock;
      OpenApp();
      created = clock.Created();
    }
    const CCompMgrBase& components = app_->Components();
    for (size_t c = 0; c < components.ComponentCount(); ++c) {
      const CCompBase* component = components.ComponentAt(c);
      RECT place{};
      for (const ChildClock::Creation& creation : created)
        if (creation.id == static_cast<int>(component->ControlId())) place = creation.place;
      children.push_back({component->ClassName(), component->Text() ? component->Text() : "",
                          component->Style(), component->ExStyle(), place});
    }
    CloseApp();
    return children;
  }

  static double BareLayoutOnce(const std::vector<BareChild>& children) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "BareLayout";
    Mark("tovarune-bench: floor begin\n");
    const int64_t start = perf::Now();
    windowClass.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    RegisterClassA(&windowClass);
    // Created hidden and shown at the end, as a window that builds its children in
    // WM_CREATE is.
    HWND main = CreateWindowExA(0, "BareLayout", "Bare", WS_OVERLAPPEDWINDOW, kMainPlacement.x,
                                kMainPlacement.y, kMainPlacement.width, kMainPlacement.height, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
    int id = controlid::kMemberGroup;
    for (const BareChild& c : children)
      CreateWindowExA(c.exStyle, c.className.c_str(), c.text.c_str(), c.style, c.place.left, c.place.top,
                      c.place.right - c.place.left, c.place.bottom - c.place.top, main,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id++)), windowClass.hInstance, nullptr);
    ShowWindow(main, SW_SHOW);
    perf::PumpPending();
    const int64_t ready = perf::Now();
    Mark("tovarune-bench: floor end\n");
    DestroyWindow(main);
    perf::PumpPending();
    UnregisterClassA("BareLayout", windowClass.hInstance);
    DeleteObject(windowClass.hbrBackground);
    return perf::Milliseconds(ready - start);
  }

 public:
  void UserActions() {
    StandIns standIns;
    if (!standIns.Complete()) {
      perf::Print("stand-in dialogs could not be installed\n");
      return;
    }
    standInOpenPath = savePath_;
    standInSavePath = outPath_;
    OpenApp();
    Menu(menuid::kOpenFirst);
    if (!app_->Document().IsLoaded()) {
      perf::Print("the bench file did not open\n");
      return;
    }
    // The Max half of every pair is ticked, so each save runs twenty commands, among
    // them the fills of the item bag and the eight equipment bags.
    for (int row = 1; row < kSettingCount; row += 2) {
      LVITEMA item{};
      item.stateMask = LVIS_STATEIMAGEMASK;
      item.state = INDEXTOSTATEIMAGEMASK(2);
      SendMessageA(Control(controlid::kSettingsList), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }

    int rep = 0;
    Row("open, file to refreshed lists (dialogs stood in)", nullptr, [&] { Menu(menuid::kOpenFirst); });
    // Every open leaves the lists without a selection; the member rows run on one file.
    Row("select a member (LBN_SELCHANGE)", nullptr,
        [&] { SelectListItem(controlid::kMemberList, rep++ % kMemberCount); });
    Row(
        "select a member, until the handler returns (repaint untimed)", nullptr,
        [&] { SelectListItem(controlid::kMemberList, rep++ % kMemberCount); }, Until::Returned);
    Row(
        "select a member (mouse click), until the handler returns",
        [&] { PressListItem(controlid::kMemberList, rep++ % kMemberCount); },
        [&] { SendMessageA(Control(controlid::kMemberList), WM_LBUTTONUP, 0, MAKELPARAM(8, 1)); },
        Until::Returned);
    Row(
        "decide, member panel (BM_CLICK 5022)",
        [&] { SelectListItem(controlid::kMemberList, rep++ % kMemberCount); },
        [&] { Click(controlid::kMemberDecide); });
    Row("select a party value (LBN_SELCHANGE)", nullptr,
        [&] { SelectListItem(controlid::kPartyValueList, rep++ % kValueCount); });
    Row(
        "decide, party value (BM_CLICK 5059)",
        [&] {
          SelectListItem(controlid::kPartyValueList, rep++ % kValueCount);
          SetWindowTextA(Control(controlid::kPartyValueBox), std::to_string(rep * 7).c_str());
        },
        [&] { Click(controlid::kPartyValueDecide); });
    Row("save, 20 ticked commands + checksum + write (dialog stood in)", nullptr,
        [&] { Menu(menuid::kSave); });
    standInOpenPath = sharedPath_;
    Menu(menuid::kOpenFirst);
    Row("select a member, members sharing their learned skills", nullptr,
        [&] { SelectListItem(controlid::kMemberList, rep++ % kMemberCount); });
    CloseApp();
  }

  // Wine's real dialogs, answered by the responder of the GUI tests; few repetitions,
  // since the dialogs themselves take most of the time.
  void RealDialogs(int reps) {
    OpenApp();
    DialogClock clock;
    ModalResponder responder;
    std::vector<double> whole, own;
    auto timed = [&](const std::function<void()>& act) {
      clock.Clear();
      const int64_t start = perf::Now();
      act();
      perf::PumpPending();
      const int64_t end = perf::Now();
      whole.push_back(perf::Milliseconds(end - start));
      own.push_back(perf::Milliseconds(end - start) - clock.DialogMilliseconds(start, end));
    };
    for (int i = -2; i < reps; ++i) {
      responder.ChooseFile(savePath_);
      responder.Press(IDOK);  // "成功"
      timed([&] { Menu(menuid::kOpenFirst); });
      if (i < 0) whole.clear(), own.clear();
    }
    perf::PrintRow("open with Wine's dialogs, whole command", perf::Summarise(whole));
    perf::PrintRow("open with Wine's dialogs, less the time dialogs were open", perf::Summarise(own));
    whole.clear();
    own.clear();
    for (int i = -2; i < reps; ++i) {
      DeleteFileA(outPath_.c_str());  // no replace question
      responder.ChooseFile(outPath_);
      timed([&] { Menu(menuid::kSave); });
      if (i < 0) whole.clear(), own.clear();
    }
    perf::PrintRow("save with Wine's dialog, whole command", perf::Summarise(whole));
    perf::PrintRow("save with Wine's dialog, less the time the dialog was open", perf::Summarise(own));
    if (responder.PendingAnswers() != 0) perf::Print("some scripted answers found no dialog\n");
    CloseApp();
  }

  // Start-up by control: the time from each child window's creation to the next one's
  // is that control's creation and filling. Then the time each editor of the member
  // list takes to show a member.
  void Breakdown(int reps) {
    constexpr int kFirstId = controlid::kMemberGroup, kLastId = controlid::kPartyValueDecide;
    std::vector<std::vector<double>> perControl(kLastId - kFirstId + 2);
    std::vector<double> beforeFirst, afterLast;
    for (int i = -2; i < reps; ++i) {
      ChildClock clock;
      const int64_t start = perf::Now();
      OpenApp();
      const int64_t end = perf::Now();
      const auto& created = clock.Created();
      if (i >= 0 && !created.empty()) {
        beforeFirst.push_back(perf::Milliseconds(created.front().at - start));
        for (size_t c = 0; c < created.size(); ++c) {
          const int64_t next = c + 1 < created.size() ? created[c + 1].at : end;
          const int id = created[c].id;
          if (id >= kFirstId && id <= kLastId)
            perControl[id - kFirstId].push_back(perf::Milliseconds(next - created[c].at));
        }
      }
      CloseApp();
    }
    perf::Print(
        "start-up by control: median ms from its creation to the next control's (the last: to ready)\n");
    perf::Print("  menus, font, before the first control: %.3f\n", perf::Median(beforeFirst));
    for (int id = kFirstId; id <= kLastId; ++id)
      perf::Print("  %d: %.3f\n", id, perf::Median(perControl[id - kFirstId]));

    // The last two steps of start-up again, on the finished window: the font sent to
    // every control, and a repaint of the whole window.
    std::vector<double> font, repaint, frame;
    std::vector<std::vector<double>> repaintOf(kLastId - kFirstId + 1);
    OpenApp();
    for (int i = 0; i < reps; ++i) {
      for (int id = kFirstId; id <= kLastId; ++id) {
        const int64_t start = perf::Now();
        RedrawWindow(GetDlgItem(app_->Handle(), id), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        repaintOf[id - kFirstId].push_back(perf::Milliseconds(perf::Now() - start));
      }
      const int64_t framed = perf::Now();
      RedrawWindow(app_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
      frame.push_back(perf::Milliseconds(perf::Now() - framed));
      perf::PumpPending();
      int64_t start = perf::Now();
      app_->Components().SetFontAll(app_->ControlFont());
      perf::PumpPending();
      font.push_back(perf::Milliseconds(perf::Now() - start));
      start = perf::Now();
      RedrawWindow(app_->Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      perf::PumpPending();
      repaint.push_back(perf::Milliseconds(perf::Now() - start));
    }
    CloseApp();
    perf::Print("  the font sent again to every control: %.3f\n", perf::Median(font));
    perf::Print("  a repaint of the whole window: %.3f\n", perf::Median(repaint));
    perf::Print("  a repaint of the main window alone, frame and menu bar included: %.3f\n",
                perf::Median(frame));
    perf::Print("  a repaint of each control alone:\n");
    for (int id = kFirstId; id <= kLastId; ++id)
      perf::Print("    %d: %.3f\n", id, perf::Median(repaintOf[id - kFirstId]));

    StandIns standIns;
    standInOpenPath = savePath_;
    OpenApp();
    Menu(menuid::kOpenFirst);
    CLbMgrBase* members = nullptr;
    for (size_t c = 0; c < app_->Components().ComponentCount(); ++c)
      if (app_->Components().ComponentAt(c)->ControlId() == controlid::kMemberList)
        members = dynamic_cast<CLbMgrBase*>(app_->Components().ComponentAt(c));
    if (members == nullptr) return;
    std::vector<std::vector<double>> perEditor(members->ComponentCount());
    std::vector<std::vector<double>> perRepaint(members->ComponentCount());
    std::vector<double> pump;
    for (int i = 0; i < reps * 10; ++i) {
      SendMessageA(members->Handle(), LB_SETCURSEL, i % kMemberCount, 0);
      CInfo* entry = members->SelectedEntry();
      for (size_t e = 0; e < members->ComponentCount(); ++e) {
        const int64_t start = perf::Now();
        members->ComponentAt(e)->ShowRecord(app_->Document(), *entry);
        perEditor[e].push_back(perf::Milliseconds(perf::Now() - start));
      }
      // Each control's own repaint first, then whatever is left.
      for (size_t e = 0; e < members->ComponentCount(); ++e) {
        HWND window = members->ComponentAt(e)->Handle();
        const int64_t start = perf::Now();
        UpdateWindow(window);
        perRepaint[e].push_back(perf::Milliseconds(perf::Now() - start));
      }
      const int64_t start = perf::Now();
      perf::PumpPending();
      pump.push_back(perf::Milliseconds(perf::Now() - start));
    }
    perf::Print("showing a member by editor: median ms of ShowRecord, then of its control's repaint\n");
    for (size_t e = 0; e < members->ComponentCount(); ++e)
      perf::Print("  %u: %.3f, %.3f\n", members->ComponentAt(e)->ControlId(), perf::Median(perEditor[e]),
                  perf::Median(perRepaint[e]));
    perf::Print("  the messages left behind after those repaints: %.3f\n", perf::Median(pump));
    CloseApp();
  }

 private:
  // One table row: `reps` timed runs of `act` after ten unrecorded ones; `prepare`, when
  // given, runs untimed before each.
  // With `Until::Returned` the clock stops when the action returns and the repaints it
  // left are handled untimed: the program's own work without the window system's drawing.
  enum class Until { Repainted, Returned };
  void Row(const char* what, const std::function<void()>& prepare, const std::function<void()>& act,
           Until until = Until::Repainted) {
    std::vector<double> ms;
    for (int i = -kWarmUp; i < reps_; ++i) {
      if (prepare) {
        prepare();
        perf::PumpPending();
      }
      const int64_t start = perf::Now();
      act();
      if (until == Until::Repainted) perf::PumpPending();
      const int64_t end = perf::Now();
      perf::PumpPending();
      if (i >= 0) ms.push_back(perf::Milliseconds(end - start));
    }
    perf::PrintRow(what, perf::Summarise(ms));
  }

  void OpenApp() {
    app_ = new CAppTvr;
    app_->CreateMainWindow(GetModuleHandleA(nullptr), nullptr, kMainPlacement);
    perf::PumpPending();
  }
  void CloseApp() {
    if (app_ == nullptr) return;
    if (app_->Handle() != nullptr) SendMessageA(app_->Handle(), WM_CLOSE, 0, 0);
    perf::PumpPending();
    delete app_;
    app_ = nullptr;
  }
  HWND Control(int id) const { return GetDlgItem(app_->Handle(), id); }
  void Menu(unsigned id) const { SendMessageA(app_->Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void Click(int id) const { SendMessageA(Control(id), BM_CLICK, 0, 0); }
  // The press of a mouse click on a list item; the release makes the list tell its parent.
  void PressListItem(int id, int index) const {
    const int height = static_cast<int>(SendMessageA(Control(id), LB_GETITEMHEIGHT, 0, 0));
    SendMessageA(Control(id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, index * height + height / 2));
  }
  // What a click on a list item does: the selection moves, the list tells its parent.
  void SelectListItem(int id, int index) const {
    SendMessageA(Control(id), LB_SETCURSEL, index, 0);
    SendMessageA(app_->Handle(), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Control(id)));
  }

  int reps_;
  CAppTvr* app_ = nullptr;
  std::string folder_, savePath_, sharedPath_, outPath_;
};

// --- Whole-process starts -----------------------------------------------------------

struct StartTimes {
  double launchToEntry = 0, entryToReady = 0, launchToReady = 0;
};

// Starts an instrumented child (--start-once) and reads the two counters it reports.
bool StartInstrumented(const std::string& exe, StartTimes& times) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  startup.hStdInput = nullptr;
  std::string command = "\"" + exe + "\" --start-once";
  PROCESS_INFORMATION process{};
  const int64_t launch = perf::Now();
  const BOOL started = CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                      FolderOf(exe).c_str(), &startup, &process);
  CloseHandle(writeEnd);
  std::string output;
  char chunk[256];
  DWORD got = 0;
  while (started && ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0)
    output.append(chunk, got);
  CloseHandle(readEnd);
  if (!started) return false;
  WaitForSingleObject(process.hProcess, 30000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  long long entry = 0, ready = 0;
  const size_t at = output.find("start ");
  if (at == std::string::npos || std::sscanf(output.c_str() + at, "start %lld %lld", &entry, &ready) != 2)
    return false;
  times.launchToEntry = perf::Milliseconds(entry - launch);
  times.entryToReady = perf::Milliseconds(ready - entry);
  times.launchToReady = perf::Milliseconds(ready - launch);
  return true;
}

struct WindowSearch {
  DWORD process;
  const char* windowClass;
  HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner != search->process || std::strcmp(name, search->windowClass) != 0 || !IsWindowVisible(window))
    return TRUE;
  search->found = window;
  return FALSE;
}

// Returns once a window of another process has painted everything that waited to be
// painted, its children included: the window system sends it the paint messages one
// after another (RDW_UPDATENOW does that for another thread's windows), and the last
// message returns only when that thread is back in its message loop, so a paint it had
// begun on its own has ended too.
void WaitPainted(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  SendMessageA(window, WM_NULL, 0, 0);
}

HWND WaitForProcessWindow(const PROCESS_INFORMATION& process, const char* windowClass) {
  WindowSearch search{process.dwProcessId, windowClass, nullptr};
  // Idle alone could come before the window exists; the window alone before it is drawn.
  for (int tries = 0; tries < 30000 && search.found == nullptr; ++tries) {
    WaitForInputIdle(process.hProcess, 30000);
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) Sleep(0);
  }
  WaitForInputIdle(process.hProcess, 30000);
  return search.found;
}

void CloseProcessWindow(const PROCESS_INFORMATION& process, HWND window) {
  if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

struct IdleTimes {
  double launchToIdle = 0, launchToPainted = 0;
};

// Starts an unchanged program and waits until its main window exists and its thread
// waits for input with nothing left to do (WaitForInputIdle), then until the window has
// painted all of itself; then closes it.
bool StartUntilIdle(const std::string& exe, const char* windowClass, IdleTimes& times) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string command = "\"" + exe + "\"";
  PROCESS_INFORMATION process{};
  const int64_t launch = perf::Now();
  if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, FolderOf(exe).c_str(),
                      &startup, &process))
    return false;
  HWND window = WaitForProcessWindow(process, windowClass);
  const int64_t idle = perf::Now();
  if (window != nullptr) WaitPainted(window);
  const int64_t painted = perf::Now();
  CloseProcessWindow(process, window);
  times.launchToIdle = perf::Milliseconds(idle - launch);
  times.launchToPainted = perf::Milliseconds(painted - launch);
  return window != nullptr;
}

void ProcessStarts(int runs) {
  const std::string folder = ExeFolder();
  const std::string empty = folder + "\\tovarune_empty_window.exe";
  const std::string bench = folder + "\\tovarune_gui_bench.exe";
  const std::string program = folder + "\\Tovarune.exe";
  std::vector<double> emptyEntry, emptyOwn, emptyWhole, benchEntry, benchOwn, benchWhole, emptyIdle,
      programIdle, emptyPainted, programPainted;
  int failures = 0;
  for (int i = -1; i < runs; ++i) {  // one unrecorded round: the first start loads files
    StartTimes e, b;
    IdleTimes ei, pi;
    const bool ok = StartInstrumented(empty, e) && StartInstrumented(bench, b) &&
                    StartUntilIdle(empty, "EmptyWindow", ei) && StartUntilIdle(program, "CAppTvr", pi);
    if (!ok) {
      ++failures;
      continue;
    }
    if (i < 0) continue;
    emptyEntry.push_back(e.launchToEntry);
    emptyOwn.push_back(e.entryToReady);
    emptyWhole.push_back(e.launchToReady);
    benchEntry.push_back(b.launchToEntry);
    benchOwn.push_back(b.entryToReady);
    benchWhole.push_back(b.launchToReady);
    emptyIdle.push_back(ei.launchToIdle);
    programIdle.push_back(pi.launchToIdle);
    emptyPainted.push_back(ei.launchToPainted);
    programPainted.push_back(pi.launchToPainted);
  }
  perf::PrintRow("process, empty window: launch to entry", perf::Summarise(emptyEntry));
  perf::PrintRow("process, empty window: entry to usable window", perf::Summarise(emptyOwn));
  perf::PrintRow("process, empty window: launch to usable window", perf::Summarise(emptyWhole));
  perf::PrintRow("process, Tovarune start-up: launch to entry", perf::Summarise(benchEntry));
  perf::PrintRow("process, Tovarune start-up: entry to usable window", perf::Summarise(benchOwn));
  perf::PrintRow("process, Tovarune start-up: launch to usable window", perf::Summarise(benchWhole));
  perf::PrintRow("process, empty window exe: launch to input idle", perf::Summarise(emptyIdle));
  perf::PrintRow("process, Tovarune.exe: launch to input idle", perf::Summarise(programIdle));
  perf::PrintRow("process, empty window exe: launch to a fully painted window",
                 perf::Summarise(emptyPainted));
  perf::PrintRow("process, Tovarune.exe: launch to a fully painted window", perf::Summarise(programPainted));
  if (failures != 0) perf::Print("%d rounds of process starts failed\n", failures);
}

// --- The user's side: another process drives the real window ---------------------------

// Where the serving process marks each moment its queue ran empty, paints included: the
// time, in memory that the driving process reads, and how many of the driver's queue
// markers it had taken by then.
struct IdleMark {
  volatile LONGLONG at;
  volatile LONG markers;
};

// A thread message the driver posts to the serving thread after an action's messages have
// been handled. The serving loop counts it and dispatches nothing: the first moment its
// queue runs empty with the marker counted comes after the action, and after every paint
// the action left behind. A moment counted without it may belong to what went before
// (the member list's press starts a timer that keeps the queue busy until the release).
constexpr UINT kQueueMarker = WM_APP + 0x5A;

std::string IdleMarkName(DWORD driver) { return "TovaruneBenchIdle" + std::to_string(driver); }

// The program's main window in a process of its own, for FromOutside: the file opened
// (its open dialog and message box stood in), then a message loop that does what the
// program's does and also marks every moment it has nothing left to handle.
int Serve(const std::string& path, const std::string& markName) {
  HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, markName.c_str());
  auto* mark = mapping
                   ? static_cast<IdleMark*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(IdleMark)))
                   : nullptr;
  StandIns standIns;
  standInOpenPath = path;
  CAppTvr app;
  if (mark == nullptr || !standIns.Complete() ||
      app.CreateMainWindow(GetModuleHandleA(nullptr), nullptr, kMainPlacement) != 0)
    return 1;
  SendMessageA(app.Handle(), WM_COMMAND, MAKEWPARAM(menuid::kOpenFirst, 0), 0);
  LONG markers = 0;
  for (;;) {
    MSG message;
    // Sent messages, posted ones and paints, until none is left.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        UnmapViewOfFile(const_cast<IdleMark*>(mark));
        CloseHandle(mapping);
        return 0;
      }
      if (message.hwnd == nullptr && message.message == kQueueMarker) {
        ++markers;
        continue;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    mark->at = perf::Now();
    // The time is written before the count that tells the driver to read it.
    InterlockedExchange(&mark->markers, markers);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
  }
}

// Each action as another process gives it to the window, with the messages that a click
// or a key gives sent across, timed from the first message until the serving window has
// handled it and painted everything it changed, the moment its queue next runs empty.
// The serving process holds the 65536-byte save with thirteen members.
void FromOutside(const std::string& savePath, int reps) {
  const std::string markName = IdleMarkName(GetCurrentProcessId());
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(IdleMark),
                                      markName.c_str());
  auto* mark = static_cast<IdleMark*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(IdleMark)));
  const std::string exe = ExeFolder() + "\\tovarune_gui_bench.exe";
  std::string command = "\"" + exe + "\" --serve \"" + savePath + "\" --idle-mark " + markName;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (mark == nullptr || !CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                                         ExeFolder().c_str(), &startup, &process)) {
    perf::Print("the served window did not start\n");
    return;
  }
  HWND main = WaitForProcessWindow(process, "CAppTvr");
  auto control = [main](int id) { return GetDlgItem(main, id); };
  if (main == nullptr || SendMessageA(control(controlid::kMemberList), LB_GETCOUNT, 0, 0) != kMemberCount) {
    perf::Print("the served window did not open the bench file\n");
    CloseProcessWindow(process, main);
    return;
  }

  struct Message {
    int id;  // the control it goes to; 0 for the main window
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  auto send = [&](const Message& m) {
    SendMessageA(m.id != 0 ? control(m.id) : main, m.message, m.wParam, m.lParam);
  };
  // The moment the window's queue has run empty after everything sent so far was handled
  // (SendMessage returns once the handler has), paints included.
  LONG markersPosted = 0;
  auto idleNow = [&] {
    const LONG target = ++markersPosted;
    PostThreadMessageA(process.dwThreadId, kQueueMarker, 0, 0);
    while (mark->markers < target) Sleep(0);
    return static_cast<int64_t>(mark->at);
  };
  auto idleAfter = [&](const Message& last) {
    send(last);
    return idleNow();
  };
  // A click on a list item: the press selects it, and the release makes the list tell the
  // main window, as under the mouse. The user waits from the release.
  auto press = [&](int id, int index) {
    const int height = static_cast<int>(SendMessageA(control(id), LB_GETITEMHEIGHT, 0, 0));
    idleAfter({id, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, index * height + height / 2)});
  };
  auto release = [&](int id) { return std::vector<Message>{{id, WM_LBUTTONUP, 0, MAKELPARAM(8, 1)}}; };
  enum class Until { Painted, Returned };
  // `prepare` and `after` run untimed before and after each timed `act`.
  auto row = [&](const char* what, const std::function<void()>& prepare,
                 const std::function<std::vector<Message>()>& act, const std::function<void()>& after,
                 Until until = Until::Painted) {
    std::vector<double> ms;
    for (int i = -kWarmUp; i < reps; ++i) {
      if (prepare) prepare();
      const std::vector<Message> messages = act();
      const int64_t start = perf::Now();
      for (size_t m = 0; m + 1 < messages.size(); ++m) send(messages[m]);
      int64_t end = 0;
      if (until == Until::Painted) {
        end = idleAfter(messages.back());
      } else {
        send(messages.back());
        end = perf::Now();
        idleNow();
      }
      if (after) after();
      if (i >= 0) ms.push_back(perf::Milliseconds(end - start));
    }
    perf::PrintRow(what, perf::Summarise(ms));
  };

  int rep = 0;
  auto clicked = [&](int id, int index) {
    press(id, index);
    idleAfter(release(id).back());
  };
  row(
      "outside: select a member (mouse click), until painted",
      [&] { press(controlid::kMemberList, rep++ % kMemberCount); },
      [&] { return release(controlid::kMemberList); }, nullptr);
  row(
      "outside: select a member, until the handler returns",
      [&] { press(controlid::kMemberList, rep++ % kMemberCount); },
      [&] { return release(controlid::kMemberList); }, nullptr, Until::Returned);
  row(
      "outside: decide, member panel (BM_CLICK 5022), until painted",
      [&] { clicked(controlid::kMemberList, rep++ % kMemberCount); },
      [&] {
        return std::vector<Message>{{controlid::kMemberDecide, BM_CLICK, 0, 0}};
      },
      nullptr);
  row(
      "outside: select a party value (mouse click), until painted",
      [&] { press(controlid::kPartyValueList, rep++ % kValueCount); },
      [&] { return release(controlid::kPartyValueList); }, nullptr);
  std::string typed;
  row(
      "outside: decide, party value (BM_CLICK 5059), until painted",
      [&] {
        clicked(controlid::kPartyValueList, ++rep % kValueCount);
        typed = std::to_string(rep * 7);
        idleAfter({controlid::kPartyValueBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str())});
      },
      [&] {
        return std::vector<Message>{{controlid::kPartyValueDecide, BM_CLICK, 0, 0}};
      },
      nullptr);
  // The space bar flips the focused row's tick; Home gives the first row the focus.
  for (int id : {controlid::kSettingsList, controlid::kSkillList}) {
    idleAfter({id, WM_KEYDOWN, VK_HOME, 0x00470001});
    const LRESULT before = SendMessageA(control(id), LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK);
    idleAfter({id, WM_KEYDOWN, VK_SPACE, 0x00390001});
    if (SendMessageA(control(id), LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK) == before)
      perf::Print("the space bar did not flip the first row of %d\n", id);
  }
  row(
      "outside: tick a setting (space bar), until painted", nullptr,
      [&] {
        return std::vector<Message>{{controlid::kSettingsList, WM_KEYDOWN, VK_SPACE, 0x00390001}};
      },
      nullptr);
  row(
      "outside: tick a learned skill (space bar), until painted", nullptr,
      [&] {
        return std::vector<Message>{{controlid::kSkillList, WM_KEYDOWN, VK_SPACE, 0x00390001}};
      },
      nullptr);
  CloseProcessWindow(process, main);
  UnmapViewOfFile(mark);
  CloseHandle(mapping);
}

std::string OptionText(const char* name) {
  for (int i = 1; i + 1 < __argc; ++i)
    if (std::strcmp(__argv[i], name) == 0) return __argv[i + 1];
  return "";
}

int OptionValue(const char* name, int fallback) {
  for (int i = 1; i + 1 < __argc; ++i)
    if (std::strcmp(__argv[i], name) == 0) return std::atoi(__argv[i + 1]);
  return fallback;
}

bool HasOption(const char* name) {
  for (int i = 1; i < __argc; ++i)
    if (std::strcmp(__argv[i], name) == 0) return true;
  return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const int64_t entry = perf::Now();
  if (HasOption("--process-starts")) {
    ProcessStarts(OptionValue("--process-starts", 20));
    return 0;
  }

  // What Tovarune's WinMain does, up to a usable window.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  if (HasOption("--start-once")) {
    CAppTvr app;
    if (app.CreateMainWindow(instance, nullptr, kMainPlacement) != 0) return 1;
    perf::PumpPending();
    perf::ReportStart(entry, perf::Now());
    PostMessageA(app.Handle(), WM_CLOSE, 0, 0);
    app.RunMessageLoop();
    return 0;
  }

  if (HasOption("--serve")) return Serve(OptionText("--serve"), OptionText("--idle-mark"));

  Bench bench(OptionValue("--reps", 1000));
  if (HasOption("--from-outside")) {
    perf::PrintTableHeader();
    FromOutside(bench.SavePath(), OptionValue("--from-outside", 200));
    return 0;
  }
  if (HasOption("--breakdown")) {
    bench.Breakdown(OptionValue("--breakdown", 10));
    return 0;
  }
  perf::PrintTableHeader();
  if (HasOption("--actions-only")) {
    bench.UserActions();
    return 0;
  }
  if (HasOption("--startup-trace")) {
    bench.StartUpTrace();
    return 0;
  }
  if (HasOption("--startup-only")) {
    bench.StartUpAgainstFloor(OptionValue("--startup-reps", 300));
    return 0;
  }
  bench.StartUpAgainstFloor(OptionValue("--startup-reps", 300));
  bench.UserActions();
  bench.RealDialogs(OptionValue("--dialog-reps", 30));
  return 0;
}
