#include "base/text_helpers.h"

namespace quelm {
namespace {

// The working copy of ReplaceAll may grow this far before the result is cut to a line.
constexpr std::size_t kWorkingCapacity = 255;
// Enough for every rewriting of a 255-character copy; a guard against a pair of texts whose
// replacements keep feeding each other.
constexpr int kMaxReplacements = 4096;

bool IsWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string Normalise(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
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

void ReplaceAll(std::string_view find, std::string_view replacement, Line& text, bool lowerReplacement) {
  if (find.empty()) return;
  const std::string with = lowerReplacement ? LowerCase(replacement) : std::string(replacement);
  // A replacement that holds find would be found again for ever: such a pair is applied in one
  // pass, the search going on after each inserted replacement.
  const bool onePass = Contains(with, find);
  std::string copy(text.view());
  std::size_t from = 0;
  for (int done = 0; done < kMaxReplacements; ++done) {
    const std::size_t at = copy.find(find, from);
    if (at == std::string::npos) break;
    copy.replace(at, find.size(), with);
    if (copy.size() > kWorkingCapacity) copy.resize(kWorkingCapacity);
    // The text before the occurrence held no match, so the next search may start where a match
    // could first overlap the replacement; that is the same as searching from the start again.
    from = onePass ? at + with.size() : (at >= find.size() - 1 ? at - (find.size() - 1) : 0);
  }
  text = copy;
}

Word FirstWord(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !IsWordChar(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return text.substr(start, end - start);
}

Line RestAfterFirstWord(std::string_view text) {
  const Word w = FirstWord(text);
  if (w.empty()) return " ";
  const std::size_t at = text.find(w.view());
  return std::string(text.substr(at + w.size())) + " ";
}

}  // namespace quelm
