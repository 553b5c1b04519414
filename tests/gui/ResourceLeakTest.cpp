// A hundred rounds of what a user does all day (open, select a member, decide, select a
// party value, decide, save) through the real window and the real dialogs must leave no
// GDI object, no USER object and no heap memory behind.
#include <windows.h>

#include <gtest/gtest.h>
#include <winternl.h>

#include <cstring>
#include <iostream>
#include <string>

#include "app/ControlIds.h"
#include "support/AppFixture.h"
#include "support/MemberFixture.h"

namespace gui {
namespace {

constexpr int kMembers = 4;
constexpr int kCycles = 100;
constexpr uint32_t kMoney = 11448;

// Wine answers GetGuiResources with 0. Its GDI handle table, though, lies in the process
// as on Windows (PEB field GdiSharedHandleTable), one 24-byte entry per handle with the
// object type at byte 14, 0 when the entry is free. The count is used only after a
// calibration has shown that it follows objects being made and deleted.
class WineGdiTable {
 public:
  WineGdiTable() {
    static_assert(sizeof(void*) == 4, "the PEB offset is that of 32-bit processes");
    using Query = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION process{};
    if (query == nullptr ||
        query(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr) != 0)
      return;
    const auto* peb = reinterpret_cast<const unsigned char*>(process.PebBaseAddress);
    std::memcpy(&table_, peb + 0x94, sizeof table_);
    if (table_ == nullptr) return;
    const size_t before = Count();
    HBRUSH brushes[16];
    for (HBRUSH& brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
    const size_t during = Count();
    for (HBRUSH brush : brushes) DeleteObject(brush);
    usable_ = during == before + 16 && Count() == before;
  }
  bool Usable() const { return usable_; }
  size_t Count() const {
    size_t used = 0;
    for (size_t i = 0; i < kEntries; ++i) used += table_[i * kEntrySize + kTypeByte] != 0;
    return used;
  }

 private:
  static constexpr size_t kEntries = 0x10000, kEntrySize = 24, kTypeByte = 14;
  const unsigned char* table_ = nullptr;
  bool usable_ = false;
};

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<size_t*>(count);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM count) {
  ++*reinterpret_cast<size_t*>(count);
  EnumChildWindows(window, CountChild, count);  // every descendant, once
  return TRUE;
}

// Bytes and blocks in use in every heap of the process: the C++ heap, Windows' own
// process heap and whatever heaps the system libraries made.
void HeapInUse(size_t& bytes, size_t& blocks) {
  bytes = blocks = 0;
  HANDLE heaps[64];
  const DWORD count = GetProcessHeaps(64, heaps);
  for (DWORD h = 0; h < count && h < 64; ++h) {
    if (!HeapLock(heaps[h])) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heaps[h], &entry)) {
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) == 0) continue;
      bytes += entry.cbData;
      ++blocks;
    }
    HeapUnlock(heaps[h]);
  }
}

struct Usage {
  DWORD gdiObjects = 0, userObjects = 0;  // as Windows reports them
  size_t gdiTable = 0;                    // Wine's handle table, when usable
  size_t windows = 0;                     // of this thread, with every child
  size_t heapBytes = 0, heapBlocks = 0;
};

Usage Measure(const WineGdiTable& table) {
  Usage u;
  u.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  u.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  if (table.Usable()) u.gdiTable = table.Count();
  EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&u.windows));
  HeapInUse(u.heapBytes, u.heapBlocks);
  return u;
}

std::ostream& operator<<(std::ostream& out, const Usage& u) {
  return out << "GDI " << u.gdiObjects << ", USER " << u.userObjects << ", GDI table " << u.gdiTable
             << ", windows " << u.windows << ", heap " << u.heapBytes << " bytes in " << u.heapBlocks
             << " blocks";
}

class ResourceLeaks : public AppTest {
 protected:
  // One round through the real menus, dialogs and buttons; every dialog and box is
  // answered, and the round is checked to have done its work.
  void Cycle(int round) {
    responder.ForgetAnswered();
    Open(source_);
    ASSERT_EQ(SendMessageA(Control(controlid::kMemberList), LB_GETCOUNT, 0, 0), kMembers);
    SelectListItem(controlid::kMemberList, round % kMembers);
    Click(controlid::kMemberDecide);
    SelectListItem(controlid::kPartyValueList, 0);  // money
    SetWindowTextA(Control(controlid::kPartyValueBox), std::to_string(1000 + round).c_str());
    Click(controlid::kPartyValueDecide);
    DeleteFileA(target_.c_str());  // so that Windows does not ask before replacing
    responder.ChooseFile(target_);
    Menu(5013);
    PumpMessages();
    ASSERT_EQ(responder.Seen().size(), 3u);  // open dialog, "読み込み", save dialog
    ASSERT_EQ(ReadLe(ReadFileBytes(target_), kMoney, 4), 1000u + round);
  }

  // The same three dialogs as a round, opened directly, with the same answers: what the
  // system's dialog code itself leaves on the heap per round. Wine with the common
  // controls 6 of the program's manifest keeps a few bytes per dialog window for good;
  // a program that called no dialog code of its own would show only that.
  void DialogsAlone() {
    responder.ForgetAnswered();
    char path[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.lpstrFilter = "SAV\0*.SAV\0ALL\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = "SAV";
    dialog.Flags = OFN_FILEMUSTEXIST;
    responder.ChooseFile(source_);
    ASSERT_TRUE(GetOpenFileNameA(&dialog));
    responder.Press(IDOK);
    MessageBoxA(nullptr, "成功", "読み込み", MB_OK);
    dialog.Flags = OFN_OVERWRITEPROMPT;
    DeleteFileA(target_.c_str());
    responder.ChooseFile(target_);
    ASSERT_TRUE(GetSaveFileNameA(&dialog));
    PumpMessages();
    ASSERT_EQ(responder.Seen().size(), 3u);
  }

  std::string source_, target_;
};

TEST_F(ResourceLeaks, AHundredEditRoundsLeaveNoHandlesOrHeapBehind) {
  auto bytes = SaveImage();
  for (int k = 0; k < kMembers; ++k) PutMember(bytes, k, "Leak" + std::to_string(k), k % 2 != 0);
  EndMembers(bytes, kMembers);
  source_ = WriteSave("leak.SAV", bytes);
  target_ = TempPath("out.SAV");
  const WineGdiTable table;

  // The first round loads the dialogs' code, fonts and caches, which stay for good.
  Cycle(0);
  DialogsAlone();
  constexpr int kDialogRounds = 10;
  const Usage dialogsBefore = Measure(table);
  for (int round = 0; round < kDialogRounds && !HasFatalFailure(); ++round) DialogsAlone();
  const Usage dialogsAfter = Measure(table);

  const Usage before = Measure(table);
  for (int round = 1; round <= kCycles && !HasFatalFailure(); ++round) Cycle(round);
  const Usage after = Measure(table);
  ASSERT_FALSE(HasFatalFailure());

  // What Windows counts: nothing may grow.
  EXPECT_LE(after.gdiObjects, before.gdiObjects);
  EXPECT_LE(after.userObjects, before.userObjects);
  // Under Wine both counts are 0: the same from Wine's GDI table, and every window that
  // was opened was destroyed again.
  // Wine now and then makes one GDI object of its own for good somewhere in a hundred
  // rounds (seen: 345 before, 346 after, under a loaded machine); a leak of the program
  // costs at least one per round, so fewer than a tenth of the rounds is no leak.
  if (table.Usable()) {
    EXPECT_LT(static_cast<long>(after.gdiTable) - static_cast<long>(before.gdiTable), kCycles / 10);
  }
  EXPECT_LE(after.windows, before.windows);

  // The heap, less what the dialogs alone leave behind for as many rounds.
  const auto growth = [](size_t later, size_t earlier) { return static_cast<double>(later) - earlier; };
  const double dialogBytes =
      growth(dialogsAfter.heapBytes, dialogsBefore.heapBytes) * kCycles / kDialogRounds;
  const double dialogBlocks =
      growth(dialogsAfter.heapBlocks, dialogsBefore.heapBlocks) * kCycles / kDialogRounds;
  const double programBytes = growth(after.heapBytes, before.heapBytes) - dialogBytes;
  const double programBlocks = growth(after.heapBlocks, before.heapBlocks) - dialogBlocks;
  std::cout << "before: " << before << "\nafter:  " << after << "\nthe dialogs alone: " << dialogBytes
            << " bytes in " << dialogBlocks << " blocks per " << kCycles << " rounds\n";
  // The smallest thing the program makes per round, a member entry, is a block of 12
  // bytes; a leak of anything per round adds at least a hundred blocks. The bound leaves
  // room only for the odd block that a system cache takes or gives back.
  EXPECT_LE(programBlocks, 10);
  EXPECT_LE(programBytes, 1024);
}

}  // namespace
}  // namespace gui
