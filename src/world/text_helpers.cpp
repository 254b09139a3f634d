/*
 * Case conversion and trimming that touch only ASCII letters and the blank, so the result never
 * depends on the locale.
 */
#include "world/text_helpers.h"

namespace quelm {

std::string Normalise(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  // Empty or all-blank text gives the empty string, which also keeps last - first + 1 from being
  // computed with npos.
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return UpperCase(text.substr(first, last - first + 1));
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

}  // namespace quelm
