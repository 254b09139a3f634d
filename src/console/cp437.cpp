/*
 * Converts between code page 437 bytes and Unicode in both directions. Bytes below 0x80 map to
 * themselves, and the upper half goes through one table of UTF-8 strings. The reverse lookup scans
 * that same table, decoding each entry's first character, so both directions agree. Screen glyphs
 * swap the control bytes and 127 for the PC's drawn symbols before falling back to the plain
 * conversion.
 */
#include "console/cp437.h"

#include <array>

namespace quelm {
namespace {

// The upper half of code page 437, 0x80 to 0xFF.
constexpr std::array<std::string_view, 128> kUpperHalf = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",
};

// The PC's glyphs for the control characters 0x00 to 0x1F, and for 0x7F.
constexpr std::array<std::string_view, 32> kControlGlyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};
constexpr std::string_view kDeleteGlyph = "⌂";

// Decodes one UTF-8 character at text[pos]; advances pos. Returns nothing when malformed.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  if (lead < 0x80) extra = 0;
  else if ((lead & 0xE0) == 0xC0) extra = 1;
  else if ((lead & 0xF0) == 0xE0) extra = 2;
  else if ((lead & 0xF8) == 0xF0) extra = 3;
  else return std::nullopt;
  // Keeps only the lead byte's payload bits. For a two-byte lead the mask is 0x7F >> 2 = 0x1F, so
  // 0xC3 gives 0x03. A continuation byte 0xA9 then makes (0x03 << 6) | 0x29 = 0xE9.
  char32_t code = extra == 0 ? lead : (lead & (0x7F >> (extra + 1)));
  for (int i = 1; i <= extra; ++i) {
    // A sequence cut off by the end of the text, or a byte without the 10xxxxxx continuation
    // pattern, fails the whole character.
    if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  // pos moves only once the whole sequence has been read, so a failure leaves it on the lead byte.
  pos += extra + 1;
  return code;
}

// Only the first character is decoded; a malformed one yields 0.
char32_t FirstCodePoint(std::string_view utf8) {
  std::size_t pos = 0;
  return DecodeUtf8(utf8, pos).value_or(0);
}

}  // namespace

std::string_view Cp437ToUtf8(char c) {
  // Built once, so the ASCII half can be returned as a string_view into lasting storage, just as
  // the upper half is. Control bytes and 127 pass through unchanged.
  static const std::array<std::string, 128> kAscii = [] {
    std::array<std::string, 128> table;
    for (int i = 0; i < 128; ++i) table[i] = std::string(1, static_cast<char>(i));
    return table;
  }();
  auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 ? std::string_view(kAscii[byte]) : kUpperHalf[byte - 0x80];
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  // The reserve is a lower bound: each upper-half byte becomes two or three UTF-8 bytes.
  for (char c : text) result += Cp437ToUtf8(c);
  return result;
}

char32_t Cp437ToUnicode(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 ? byte : FirstCodePoint(kUpperHalf[byte - 0x80]);
}

std::string_view ScreenGlyphUtf8(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 32) return kControlGlyphs[byte];
  if (byte == 127) return kDeleteGlyph;
  return Cp437ToUtf8(c);
}

char32_t ScreenGlyph(char c) { return FirstCodePoint(ScreenGlyphUtf8(c)); }

std::optional<char> UnicodeToCp437(char32_t code) {
  // Code points below 0x80 are their own byte, control characters included. Anything else is found
  // by scanning all 128 table entries, and entry i gives byte 0x80 + i.
  if (code < 0x80) return static_cast<char>(code);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (FirstCodePoint(kUpperHalf[i]) == code) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
  std::string result;
  // The first character that is malformed or has no code page 437 byte rejects the whole text.
  // Empty input yields an empty string.
  for (std::size_t pos = 0; pos < text.size();) {
    auto code = DecodeUtf8(text, pos);
    if (!code) return std::nullopt;
    auto c = UnicodeToCp437(*code);
    if (!c) return std::nullopt;
    result += *c;
  }
  return result;
}

}  // namespace quelm
