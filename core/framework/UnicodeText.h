// Text between the save's name bytes and the UTF-16 of a Unicode window. A name holds the
// game's own bytes, which need not be valid UTF-8; each byte that does not belong to a
// well-formed sequence shows as one U+FFFD, so a name cut inside a character shows its
// whole front part and one mark, and never reads past its end.
#pragma once

#include <string>
#include <string_view>

inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) as UTF-16;
// every other byte as one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view bytes);
// UTF-16 as UTF-8; a surrogate without its partner as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);
