#include "framework/CompBase.h"

CCompBase::CCompBase(const char* text) : text_(text ? std::optional<std::string>(text) : std::nullopt) {}

int32_t CCompBase::Create(HINSTANCE instance, HWND parent, const CPlacement& placement) {
  // The control identifier travels in the menu parameter, so the control reports it in
  // its WM_COMMAND notifications.
  hwnd_ = CreateWindowExA(ExStyle(), ClassName(), Text(), CreationStyle(), placement.x, placement.y,
                          placement.width, placement.height, parent,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId_)), instance, nullptr);
  OnCreated();
  return 0;
}
