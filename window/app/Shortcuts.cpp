/*
 * Builds the accelerator table and the menu texts from one list, so the key that works and the key
 * shown come from the same entry.
 */
#include "app/Shortcuts.h"

#include <iterator>

#include "app/MenuIds.h"

namespace shortcut {

namespace {

// "開く" → "セーブデータ" and "保存".
constexpr CShortcut kShortcuts[] = {
    {'O', menuid::kOpenFirst, "Ctrl+O"},
    {'S', menuid::kSave, "Ctrl+S"},
};

}  // namespace

HACCEL CreateTable() {
  ACCEL table[std::size(kShortcuts)] = {};
  // With FVIRTKEY the key itself is matched, so Caps Lock makes no difference.
  for (size_t i = 0; i < std::size(kShortcuts); ++i)
    table[i] = {FCONTROL | FVIRTKEY, static_cast<WORD>(kShortcuts[i].key),
                static_cast<WORD>(kShortcuts[i].command)};
  return CreateAcceleratorTableA(table, static_cast<int>(std::size(table)));
}

std::string ItemText(const char* text, unsigned command) {
  // For kSave the text gains a tab and "Ctrl+S".
  for (const CShortcut& shortcut : kShortcuts)
    if (shortcut.command == command) return std::string(text) + "\t" + shortcut.name;
  return text;
}

}  // namespace shortcut
