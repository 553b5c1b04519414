// Entry point: one application object, one main window, one message loop.
#include <windows.h>
#include <commctrl.h>

#include "app/AppTvr.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  CAppTvr app;
  app.Create(instance, nullptr, {CW_USEDEFAULT, CW_USEDEFAULT, 745, 557});
  return 0;
}
