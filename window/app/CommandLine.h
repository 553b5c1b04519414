// The one thing the program takes from its command line: the file that "Open with", a
// file association or a file dropped onto the program names.
#pragma once

#include <string>

namespace commandline {

// The first argument of a command line (without the program's name, as WinMain gets it),
// split and unquoted by the rules of the Windows C runtime; empty when there is none.
std::string FirstArgument(const char* commandLine);

}  // namespace commandline
