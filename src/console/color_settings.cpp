/*
 * Turns a colour line into ColorSettings. MONO or DEFAULT replaces the whole set; otherwise up to
 * five colour names after the first word fill the fields in order.
 */
#include "console/color_settings.h"

#include <array>
#include <string>

#include "base/text.h"
#include "base/text_helpers.h"

namespace quelm {

namespace {
constexpr std::array<std::string_view, 16> kColorNames = {
    "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE",
};
}  // namespace

// The index in the table is the palette number; matching is exact and case-sensitive.
int ColorNumber(std::string_view word) {
  for (std::size_t i = 0; i < kColorNames.size(); ++i) {
    if (kColorNames[i] == word) return static_cast<int>(i);
  }
  return -1;
}

void ParseColorSettings(ColorSettings& colors, std::string_view spec, bool monochrome) {
  // MONO is checked before DEFAULT, and either is found anywhere in the spec, even inside a longer
  // word.
  if (monochrome || Contains(spec, "MONO")) {
    colors = kMonoColors;
    return;
  }
  if (Contains(spec, "DEFAULT")) {
    colors = kDefaultColors;
    return;
  }
  struct Setting {
    int* value;
    bool background;
  };
  const Setting settings[] = {{&colors.textColor, false},
                              {&colors.inputColor, false},
                              {&colors.backgroundColor, true},
                              {&colors.statusColor, false},
                              {&colors.statusBackground, true}};
  Line rest = RestAfterFirstWord(spec);  // past COLORS or COLOR
  for (const Setting& setting : settings) {
    Word word = FirstWord(rest);
    // The first missing or unknown name stops parsing; earlier fields keep their new values and
    // later ones their old values.
    if (word.empty()) return;
    int number = ColorNumber(word);
    if (number < 0) return;
    *setting.value = setting.background ? number % 8 : number;
    rest = RestAfterFirstWord(rest);
  }
}

}  // namespace quelm
