// Text between the save's name bytes and the UTF-16 of a Unicode window. A name holds the
// game's own bytes, which need not be valid UTF-8; each byte that does not belong to a
// well-formed sequence shows as one U+FFFD, so a name cut inside a character shows its
// whole front part and one mark, and never reads past its end.
#pragma once

#include <string>
#include <string_view>

inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

// The well-formed UTF-8 sequence that starts at bytes[at]: its code point and its length in
// bytes, length 0 when none starts there (a stray byte, an overlong form, a surrogate, a code
// point above U+10FFFF, or a sequence the text ends inside).
struct CUtf8Sequence {
  char32_t codePoint;
  size_t length;
};
CUtf8Sequence Utf8SequenceAt(std::string_view bytes, size_t at);

// The length of the longest front of text that fits in room bytes without ending inside a
// character: where a cut would fall before a continuation byte, it falls before that
// character's lead instead.
size_t Utf8CutLength(std::string_view text, size_t room);

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) as UTF-16;
// every other byte as one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view bytes);
// UTF-16 as UTF-8; a surrogate without its partner as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);
