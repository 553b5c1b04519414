// Raw bytes as text that reads back unambiguously: how a name, which may hold any bytes,
// is shown and typed by name. Valid UTF-8 passes unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Every byte that is not part of a valid sequence, and every control byte, becomes \xNN;
// a backslash becomes \\.
std::string EscapeBytes(const std::string& bytes);
// The reverse of EscapeBytes: \xNN gives the byte NN, \\ a backslash; any other text is
// taken as it is. Returns false for a backslash that starts neither.
bool UnescapeBytes(const std::string& text, std::string& bytes);
