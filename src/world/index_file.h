#pragma once
// Reading the index file: number items and text items, in order. A number item is one decimal
// integer that fits 16 bits, read after blanks and line ends; the rest of its line is ignored.
// A text item is the next whole line, of which the first characters are kept.
//
// Each item is named for the problem report by a function called only when the item is missing or
// wrong, so that the thousands of items of a full game cost no text while they read well.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace quelm {

class IndexFileReader {
 public:
  explicit IndexFileReader(std::string content) : content_(std::move(content)) {}

  // The next number item; nothing, with Problem() set, when it is missing or no 16-bit number.
  template <std::invocable Name>
  std::optional<std::int16_t> Number(const Name& name) {
    const std::optional<std::int16_t> value = NextNumber();
    if (!value) problem_ = NumberProblem(name());
    return value;
  }
  std::optional<std::int16_t> Number(std::string_view item) {
    return Number([item] { return std::string(item); });
  }
  // The next text item; nothing, with Problem() set, at the end of the file.
  template <std::invocable Name>
  std::optional<std::string> TextLine(const Name& name) {
    std::optional<std::string> line = NextLine();
    if (!line) problem_ = "the file ends before " + std::string(name());
    return line;
  }
  std::optional<std::string> TextLine(std::string_view item) {
    return TextLine([item] { return std::string(item); });
  }

  const std::string& Problem() const { return problem_; }

 private:
  std::optional<std::int16_t> NextNumber();
  std::optional<std::string> NextLine();
  // The problem of the number NextNumber could not read, for an item of this name.
  std::string NumberProblem(std::string_view item) const;
  void SkipToNextLine();

  std::string content_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::optional<std::size_t> badNumberAt_;  // where the number that is not one starts; none: the end
  std::string problem_;
};

}  // namespace quelm
