#pragma once
// Code page 437, the character set of game texts, shown as Unicode.

#include <optional>
#include <string>
#include <string_view>

namespace quelm {

// UTF-8 for one code page 437 byte. Bytes below 32 and 127 are written as they are.
std::string_view Cp437ToUtf8(char c);
std::string Cp437ToUtf8(std::string_view text);
// The Unicode character of a code page 437 byte. Bytes below 32 and 127 are the control
// characters they are, not the glyphs the PC showed for them.
char32_t Cp437ToUnicode(char c);

// What the PC's screen showed for a byte: its character, and for the bytes below 32 and 127
// the glyphs it drew for them, so that no byte from a game file reaches a screen as a control.
std::string_view ScreenGlyphUtf8(char c);
char32_t ScreenGlyph(char c);

// The code page 437 byte of one Unicode character, or nothing when it has none.
std::optional<char> UnicodeToCp437(char32_t code);
// Converts UTF-8 to code page 437; returns nothing when a character has no code page 437 form
// or the UTF-8 is malformed.
std::optional<std::string> Utf8ToCp437(std::string_view text);

}  // namespace quelm
