// The keyboard shortcuts of the menu commands: the accelerator table of the message loop
// and the key names that the menu items show after a tab.
#pragma once

#include <windows.h>

#include <string>

namespace shortcut {

// Ctrl with a letter key, for one menu command.
struct CShortcut {
  char key;  // the letter's virtual key, which is its upper-case character
  unsigned command;
  const char* name;  // as the menu shows it
};

// A new accelerator table with every shortcut; its owner destroys it.
HACCEL CreateTable();
// The text of a menu item for the command: with the shortcut's name after a tab when the
// command has one.
std::string ItemText(const char* text, unsigned command);

}  // namespace shortcut
