#pragma once
// Small text helpers used everywhere.

#include <string>
#include <string_view>

namespace quelm {

// The text with the blanks at both ends removed and a..z in upper case. Only the blank counts.
std::string Normalise(std::string_view text);
// A..Z in lower case; other characters are left alone.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
// Whether text contains part anywhere.
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace quelm
