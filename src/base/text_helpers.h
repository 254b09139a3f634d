#pragma once
// Small text helpers used everywhere.

#include <string>
#include <string_view>

#include "base/text.h"

namespace quelm {

// The text with the blanks at both ends removed and a..z in upper case. Only the blank counts.
std::string Normalise(std::string_view text);
// A..Z in lower case; other characters are left alone.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
// Whether text contains part anywhere.
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// Whether word stands between blanks in list (" " + word + " " occurs in it), found in place:
// the parser tries every word of a line against every thing, so this must not allocate.
inline bool ListsWord(std::string_view list, std::string_view word) {
  for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    if (at > 0 && list[at - 1] == ' ' && after < list.size() && list[after] == ' ') return true;
  }
  return false;
}

// Replaces every occurrence of find in text by replacement, searching again from the start after
// each replacement; the result keeps its first 80 characters. A replacement that contains find
// is applied in one pass from left to right, so the rewriting always ends.
void ReplaceAll(std::string_view find, std::string_view replacement, Line& text, bool lowerReplacement);
// The first run of word characters (- 0..9 A..Z _ a..z), at most 22 of them; empty when none.
Word FirstWord(std::string_view text);
// What follows the first word, plus one blank (one blank alone when there is no word).
Line RestAfterFirstWord(std::string_view text);

}  // namespace quelm
