// Texts for people: raw name bytes shown as UTF-8 with every other byte escaped, and the
// width a text takes in a terminal, for aligned tables.
#pragma once

#include <cstddef>
#include <string>

// Valid UTF-8 passes unchanged; every byte that is not part of a valid sequence, and every
// control byte, becomes \xNN; a backslash becomes \\ so the result reads back unambiguously.
std::string EscapeBytes(const std::string& bytes);
// The reverse of EscapeBytes: \xNN gives the byte NN, \\ a backslash; any other text is
// taken as it is. Returns false for a backslash that starts neither.
bool UnescapeBytes(const std::string& text, std::string& bytes);

// Terminal columns: wide East Asian characters take two, everything else one.
size_t DisplayWidth(const std::string& utf8);
