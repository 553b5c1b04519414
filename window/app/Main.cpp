// Entry point: one application object, one main window, one message loop. The command
// line may name a file to open at start-up.
#include <windows.h>

#include <commctrl.h>

#include "app/AppTvr.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  CAppTvr app;
  app.SetCommandLine(commandLine);
  app.Create(instance, nullptr, {CW_USEDEFAULT, CW_USEDEFAULT, 745, 557});
  return 0;
}
