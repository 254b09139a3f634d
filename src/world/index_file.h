#pragma once
// Reading the index file: number items and text items, in order. A number item is one decimal
// integer that fits 16 bits, read after blanks and line ends; the rest of its line is ignored.
// A text item is the next whole line, of which the first characters are kept.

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
  std::optional<std::int16_t> Number(std::string_view item);
  // The next text item; nothing, with Problem() set, at the end of the file.
  std::optional<std::string> TextLine(std::string_view item);

  const std::string& Problem() const { return problem_; }

 private:
  void SkipToNextLine();

  std::string content_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string problem_;
};

}  // namespace quelm
