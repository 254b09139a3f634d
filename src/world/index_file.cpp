/*
 * Reads the index file item by item from one in-memory string, keeping a position and a line
 * number for problem reports. A number is taken after blanks and line ends, and then the rest of
 * its line is skipped.
 */
#include "world/index_file.h"

namespace quelm {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void IndexFileReader::SkipToNextLine() {
  while (pos_ < content_.size() && content_[pos_] != '\n') ++pos_;
  if (pos_ < content_.size()) {
    ++pos_;
    ++line_;
  }
}

std::optional<std::int16_t> IndexFileReader::NextNumber() {
  // Line ends are counted while skipping, so the reported line stays right.
  while (pos_ < content_.size() && (IsBlank(content_[pos_]) || content_[pos_] == '\r' || content_[pos_] == '\n')) {
    if (content_[pos_] == '\n') ++line_;
    ++pos_;
  }
  badNumberAt_.reset();
  if (pos_ >= content_.size()) return std::nullopt;
  std::size_t start = pos_;
  bool negative = false;
  // At most one sign is taken; a bare "+" or "-" has no digits and fails.
  if (content_[pos_] == '-' || content_[pos_] == '+') negative = content_[pos_++] == '-';
  long value = 0;
  std::size_t digits = 0;
  for (; pos_ < content_.size() && IsDigit(content_[pos_]); ++pos_, ++digits) {
    // Digits stop adding above 100000, so the long cannot overflow. Such a value is already
    // outside 16 bits and fails.
    if (value <= 100000) value = value * 10 + (content_[pos_] - '0');
  }
  // A number must end at a blank or a line end, so "12a" is refused.
  const bool ended = pos_ >= content_.size() || IsBlank(content_[pos_]) || content_[pos_] == '\r' ||
                     content_[pos_] == '\n';
  if (negative) value = -value;
  if (digits == 0 || !ended || value < -32768 || value > 32767) {
    badNumberAt_ = start;
    return std::nullopt;
  }
  SkipToNextLine();
  return static_cast<std::int16_t>(value);
}

std::string IndexFileReader::NumberProblem(std::string_view item) const {
  if (!badNumberAt_) return "the file ends before " + std::string(item);
  const std::size_t start = *badNumberAt_;
  std::size_t end = content_.find_first_of("\r\n", start);
  // The bad text shown is cut at its line end and at 30 characters.
  std::string found = content_.substr(start, std::min<std::size_t>(end - start, 30));
  return "line " + std::to_string(line_) + ": " + std::string(item) + " is not a 16-bit number: \"" + found + "\"";
}

std::optional<std::string> IndexFileReader::NextLine() {
  if (pos_ >= content_.size()) return std::nullopt;
  std::size_t end = content_.find('\n', pos_);
  if (end == std::string::npos) end = content_.size();
  std::string line = content_.substr(pos_, end - pos_);
  // A trailing carriage return is dropped, so CRLF files read the same.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  pos_ = end;
  SkipToNextLine();
  return line;
}

}  // namespace quelm
