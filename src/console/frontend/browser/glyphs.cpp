// The 256 glyphs of the PC's character set, for the page to draw the screen's bytes with.

#include <emscripten.h>

#include <string>

#include "console/cp437.h"

// The glyphs of bytes 0 to 255 in order, as UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quelm_glyphs() {
  static const std::string glyphs = [] {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += quelm::ScreenGlyphUtf8(static_cast<char>(byte));
    return all;
  }();
  return glyphs.c_str();
}
