// The list-box manager and its record buttons with real controls: a small parent window
// routes WM_COMMAND by control identifier as the main window does, a list of three
// records drives two recording editors, and every action arrives as the control's own
// notification (a mouse click on an item, BM_CLICK on a button).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/RecordButtons.h"
#include "support/AppFixture.h"

namespace gui {
namespace {

struct CTestEntry : CInfo {
  explicit CTestEntry(int record) : record(record) { ++alive; }
  ~CTestEntry() override { --alive; }
  int record;
  static int alive;
};
int CTestEntry::alive = 0;

// What the editors were asked to do, as "A show 1": editor, operation, record.
std::vector<std::string> calls;
std::vector<const CSaveData*> documents;  // the document of every call that has one

int RecordOf(CInfo& record) { return dynamic_cast<CTestEntry&>(record).record; }

class CRecorder : public CCompBase {
 public:
  CRecorder(std::string name, bool ownPaste) : name_(std::move(name)), ownPaste_(ownPaste) {}
  const char* ClassName() const override { return "STATIC"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE; }

  void ShowRecord(CSaveData& doc, CInfo& record) override { Log("show", record, &doc); }
  void StoreRecord(CSaveData& doc, CInfo& record) override { Log("store", record, &doc); }
  void SetMinimum(CInfo& record) override { Log("min", record, nullptr); }
  void SetMaximum(CInfo& record) override { Log("max", record, nullptr); }
  // Editor A shows a paste its own way; editor B keeps the default, a plain ShowRecord.
  void ShowCopied(CSaveData& doc, CInfo& record) override {
    if (ownPaste_)
      Log("copied", record, &doc);
    else
      CCompBase::ShowCopied(doc, record);
  }

 private:
  void Log(const char* op, CInfo& record, const CSaveData* doc) {
    calls.push_back(name_ + " " + op + " " + std::to_string(RecordOf(record)));
    if (doc != nullptr) documents.push_back(doc);
  }
  std::string name_;
  bool ownPaste_;
};

// Fills itself with `count` records when refreshed, as the member list does.
class CTestList : public CLbMgrBase {
 public:
  using CLbMgrBase::CLbMgrBase;
  void Refresh(CSaveData&) override {
    ClearEntries();
    for (int i = 0; i < count; ++i)
      AppendEntry(("record " + std::to_string(i)).c_str(), std::make_unique<CTestEntry>(i));
  }
  CInfo* Entry(size_t index) const { return EntryAt(index); }
  int count = 3;
};

enum : int { kList = 7001, kPaste, kCopy, kMin, kMax, kDecide, kEditorA, kEditorB };

// WM_COMMAND goes to the component with the command's identifier, as in the main window.
LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    auto* components = reinterpret_cast<CCompMgrBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (components != nullptr)
      if (CCompBase* component = components->FindById(LOWORD(wParam))) component->OnCommand(wParam, lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class ListBoxManager : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    documents.clear();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ParentProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "ListBoxManagerTestParent";
    RegisterClassA(&windowClass);  // fails harmlessly when an earlier test registered it
    parent_ = CreateWindowExA(0, "ListBoxManagerTestParent", "test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              400, 300, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(parent_, nullptr);
    SetWindowLongPtrA(parent_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&components_));

    list_ = new CTestList(&doc_);
    paste_ = new CBtnPaste("paste", list_);
    Place(list_, kList, {0, 0, 120, 200});
    Place(paste_, kPaste, {130, 0, 80, 23});
    Place(new CBtnCopy("copy", list_, paste_), kCopy, {130, 25, 80, 23});
    Place(new CBtnMin("min", list_), kMin, {130, 50, 80, 23});
    Place(new CBtnMax("max", list_), kMax, {130, 75, 80, 23});
    Place(new CBtnDecision("decide", list_), kDecide, {130, 100, 80, 23});
    Place(new CRecorder("A", true), kEditorA, {220, 0, 50, 20}, list_);
    Place(new CRecorder("B", false), kEditorB, {220, 25, 50, 20}, list_);
  }

  void TearDown() override {
    DestroyWindow(parent_);
    PumpMessages();
    components_.DeleteAll();
    EXPECT_EQ(CTestEntry::alive, 0) << "the list-box manager left entries behind";
  }

  void Place(CCompBase* component, int id, const CPlacement& at, CCompMgrBase* recordManager = nullptr) {
    if (recordManager != nullptr) recordManager->Add(component);
    components_.Add(component);
    component->SetControlId(id);
    component->Create(GetModuleHandleA(nullptr), parent_, at);
  }

  // A file held and the list filled, as after a successful open.
  void OpenFile() {
    ASSERT_TRUE(doc_.Adopt(SaveImage(), SaveArea::kSave1));
    components_.RefreshAll(doc_);
  }

  HWND Window(int id) const { return GetDlgItem(parent_, id); }
  void Click(int id) const { SendMessageA(Window(id), BM_CLICK, 0, 0); }
  bool PasteEnabled() const { return IsWindowEnabled(Window(kPaste)) != FALSE; }
  int Selection() const { return static_cast<int>(SendMessageA(Window(kList), LB_GETCURSEL, 0, 0)); }

  // The mouse pressed and released over an item; the list box sends its own notifications.
  void ClickItem(int index) const {
    RECT item{};
    SendMessageA(Window(kList), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageA(Window(kList), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(Window(kList), WM_LBUTTONUP, 0, at);
    PumpMessages();
  }

  // Clicks an item and forgets what that showed.
  void SelectQuietly(int index) {
    ClickItem(index);
    ASSERT_EQ(Selection(), index);
    calls.clear();
  }

  CSaveData doc_;
  CCompMgrBase components_;  // owns every component, like the application's manager
  CTestList* list_ = nullptr;
  CBtnPaste* paste_ = nullptr;
  HWND parent_ = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(ListBoxManager, SelectingAnItemShowsItsRecordInEveryEditorInOrder) {
  OpenFile();
  ClickItem(1);
  EXPECT_EQ(calls, (Calls{"A show 1", "B show 1"}));
  calls.clear();
  ClickItem(2);
  EXPECT_EQ(calls, (Calls{"A show 2", "B show 2"}));
  for (const CSaveData* doc : documents) EXPECT_EQ(doc, &doc_);
}

TEST_F(ListBoxManager, OtherListNotificationsShowNothing) {
  OpenFile();
  SelectQuietly(1);
  const WORD codes[] = {0, LBN_DBLCLK, LBN_SELCANCEL, LBN_SETFOCUS, LBN_KILLFOCUS, WORD(LBN_ERRSPACE)};
  for (WORD code : codes) {
    SendMessageA(parent_, WM_COMMAND, MAKEWPARAM(kList, code), reinterpret_cast<LPARAM>(Window(kList)));
    EXPECT_EQ(calls, Calls{}) << "code " << code;
  }
}

TEST_F(ListBoxManager, RecordButtonsActOnTheSelectedRecordThroughEveryEditor) {
  struct Case {
    int button;
    Calls expected;
  };
  const Case cases[] = {
      {kDecide, {"A store 1", "B store 1"}},
      {kMin, {"A min 1", "B min 1"}},
      {kMax, {"A max 1", "B max 1"}},
  };
  OpenFile();
  SelectQuietly(1);
  for (const Case& c : cases) {
    Click(c.button);
    EXPECT_EQ(calls, c.expected) << "button " << c.button;
    calls.clear();
  }
  EXPECT_EQ(Selection(), 1);
}

TEST_F(ListBoxManager, CopyThenPasteShowsTheCopiedRecordAndDecideStoresItIntoTheSelectedOne) {
  OpenFile();
  SelectQuietly(0);
  Click(kCopy);
  EXPECT_EQ(list_->CopiedEntry(), list_->Entry(0));
  EXPECT_TRUE(PasteEnabled());
  EXPECT_EQ(calls, Calls{}) << "copying shows nothing";

  SelectQuietly(2);
  Click(kPaste);
  EXPECT_EQ(calls, (Calls{"A copied 0", "B show 0"}));
  EXPECT_EQ(Selection(), 2) << "the selection stays where it was";
  calls.clear();
  Click(kDecide);
  EXPECT_EQ(calls, (Calls{"A store 2", "B store 2"}));
}

TEST_F(ListBoxManager, CopyWithNothingSelectedChangesNothing) {
  OpenFile();
  Click(kCopy);
  EXPECT_EQ(list_->CopiedEntry(), nullptr);
  EXPECT_FALSE(PasteEnabled());

  // An earlier copy survives a copy without selection.
  SelectQuietly(0);
  Click(kCopy);
  SendMessageA(Window(kList), LB_SETCURSEL, WPARAM(-1), 0);
  Click(kCopy);
  EXPECT_EQ(list_->CopiedEntry(), list_->Entry(0));
  EXPECT_TRUE(PasteEnabled());
  Click(kPaste);
  EXPECT_EQ(calls, (Calls{"A copied 0", "B show 0"}));
}

TEST_F(ListBoxManager, PasteIsDisabledAtCreationAndEveryRefillForgetsTheCopy) {
  EXPECT_FALSE(PasteEnabled());
  OpenFile();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SelectQuietly(1);
    Click(kCopy);
    ASSERT_TRUE(PasteEnabled());
    components_.RefreshAll(doc_);  // the same file opened again
    EXPECT_FALSE(PasteEnabled());
    EXPECT_EQ(list_->CopiedEntry(), nullptr);
    EXPECT_EQ(Selection(), -1) << "a refilled list has no selection";
    // Wine's BM_CLICK reaches even a disabled button; the paste still finds nothing.
    Click(kPaste);
    EXPECT_EQ(calls, Calls{});
  }
}

TEST_F(ListBoxManager, WithoutFileSelectionOrEntryNothingHappens) {
  enum Situation { kNoFile, kNoSelection, kItemWithoutEntry };
  struct Case {
    const char* what;
    Situation situation;
  };
  const Case cases[] = {
      {"no file held", kNoFile},
      {"no item selected", kNoSelection},
      {"an item without entry", kItemWithoutEntry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFile();
    SelectQuietly(1);
    switch (c.situation) {
      case kNoFile:
        doc_.Drop();
        break;
      case kNoSelection:
        SendMessageA(Window(kList), LB_SETCURSEL, WPARAM(-1), 0);
        break;
      case kItemWithoutEntry:
        SendMessageA(Window(kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("stray"));
        SendMessageA(Window(kList), LB_SETCURSEL, 3, 0);
        break;
    }
    const int selected = Selection();
    SendMessageA(parent_, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Window(kList)));
    for (int button : {kDecide, kMin, kMax, kCopy, kPaste}) Click(button);
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(list_->CopiedEntry(), nullptr);
    EXPECT_FALSE(PasteEnabled());
    EXPECT_EQ(Selection(), selected);
  }
  // With no file, a click on an item shows nothing either.
  doc_.Drop();
  ClickItem(0);
  EXPECT_EQ(calls, Calls{});
}

TEST_F(ListBoxManager, RefillingDeletesTheOldEntriesAndKeepsItemsAndEntriesInStep) {
  OpenFile();
  EXPECT_EQ(CTestEntry::alive, 3);
  list_->count = 2;
  components_.RefreshAll(doc_);
  EXPECT_EQ(CTestEntry::alive, 2);
  EXPECT_EQ(SendMessageA(Window(kList), LB_GETCOUNT, 0, 0), 2);
  ClickItem(1);
  EXPECT_EQ(calls, (Calls{"A show 1", "B show 1"}));
}

}  // namespace
}  // namespace gui
