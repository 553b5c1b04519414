#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/CharPoster.h"

int main(int argc, char** argv) {
  // The exe is also the helper that types into the program from another process.
  if (int exitCode = 0; gui::RunAsCharPoster(argc, argv, &exitCode)) return exitCode;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
