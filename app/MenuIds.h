// The menu command identifiers. Free of Windows headers: the file-format core opens and
// copies the area that an open or copy command names.
#pragma once

namespace menuid {
constexpr unsigned kOpenFirst = 5000;  // 5000 to 5005: open save area 1 to 5, suspend area
constexpr unsigned kOpenLast = 5005;
constexpr unsigned kCopyFirst = 5007;  // 5007 to 5012: copy onto the same areas
constexpr unsigned kCopyLast = 5012;
constexpr unsigned kSave = 5013;
constexpr unsigned kInfo = 5014;
}  // namespace menuid
