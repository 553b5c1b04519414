// The width a text takes in a terminal, for aligned tables; names come escaped as the
// core escapes them.
#pragma once

#include <cstddef>
#include <string>

#include "fields/EscapedText.h"  // the escaped names shown beside tables

// Terminal columns: wide East Asian characters take two, everything else one.
size_t DisplayWidth(const std::string& utf8);
