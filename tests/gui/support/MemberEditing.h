// The member list, the identity editors and the status panel by identifier, and a
// person's hand on them: reading what they show, and editing a status value in place
// the way the keyboard does.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/AppFixture.h"

namespace gui {
namespace identity {

constexpr int kMemberList = 5017;
constexpr int kPaste = 5018;
constexpr int kCopy = 5019;
constexpr int kWeakest = 5020;
constexpr int kStrongest = 5021;
constexpr int kDecide = 5022;
constexpr int kName = 5023;
constexpr int kJob = 5024;
constexpr int kSex = 5025;
constexpr int kBlockMax = 5027;  // "最強" check box
constexpr int kBlockMin = 5028;  // "通常" check box
constexpr int kStatusList = 5029;
constexpr int kSkin = 5053;

// Offsets from a member base.
constexpr size_t kLevel = 2;        // + job id
constexpr size_t kExperience = 28;  // + 4 x job id, 4 bytes
constexpr size_t kJobByte = 80;
constexpr size_t kBlock = 88;  // 156 bytes
constexpr size_t kSkillPoints = 244;
constexpr size_t kSkillLine = 247;  // + line, 26 lines
constexpr size_t kNameField = 320;  // 10 bytes
constexpr size_t kSexByte = 372;

// Rows of the status list.
constexpr int LevelRow(int job) { return 2 * job + 1; }
constexpr int ExperienceRow(int job) { return 2 * job + 2; }
constexpr int SkillLineRow(int line) { return 27 + line; }

}  // namespace identity

std::vector<std::string> ListBoxItems(HWND list);
std::string ComboText(HWND combo);
std::string EditText(HWND edit);
std::string CellText(HWND listView, int item, int column = 0);

enum class EditEnd { Enter, Escape };
// Starts the in-place edit of the item, replaces the edit box's text as typing would and
// ends the edit with the key. Returns false when no edit box opened or the key left it open.
bool EditCell(HWND listView, int item, const std::string& text, EditEnd end);

// Puts member k's status fields inside their limits and empties its equipment slots, so
// that showing the member and deciding writes every byte back as it was; every other byte
// of the record keeps the image's random content.
void KeepMemberInRange(std::vector<unsigned char>& bytes, uint32_t k, uint32_t header = 0,
                       uint32_t areaBase = 0);

// A main window with one save image open.
class MemberTest : public AppTest {
 protected:
  // Writes the image, opens it into the area (5000 save data, 5005 suspend data) and
  // checks that the member list holds `members` items.
  void OpenImage(const std::vector<unsigned char>& bytes, int members, unsigned area = 5000,
                 const std::string& name = "m.SAV");
  void SelectMember(int index) const { SelectListItem(identity::kMemberList, index); }
  void PickCombo(int id, const std::string& text) const;
  void TypeName(const std::string& text) const;
  // The open document's bytes, whole.
  std::vector<unsigned char> DocumentBytes();
  int SelectedMember() const;
};

}  // namespace gui
