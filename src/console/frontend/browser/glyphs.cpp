// The 256 glyphs of the PC's character set, for the page to draw the screen's bytes with.

#include <emscripten.h>

#include <string>

#include "console/cp437.h"

namespace {

// What the PC showed for the control characters, so that every byte is a visible glyph.
constexpr const char* kControlGlyphs[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

}  // namespace

// The glyphs of bytes 0 to 255 in order, as UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quelm_glyphs() {
  static const std::string glyphs = [] {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
      if (byte < 32) all += kControlGlyphs[byte];
      else if (byte == 127) all += "⌂";
      else all += quelm::Cp437ToUtf8(static_cast<char>(byte));
    }
    return all;
  }();
  return glyphs.c_str();
}
