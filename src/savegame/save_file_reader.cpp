#include "savegame/save_file_reader.h"

#include <utility>
#include <vector>

#include "savegame/save_file_layout.h"

namespace quelm {
namespace {

constexpr int kHeaderLines = 2;

// At most maxLines lines, each cut to its capacity; a final line end starts no further line.
// A file cut short at the reading limit loses its last, partial line.
std::vector<std::string> SplitLines(std::string_view bytes, std::size_t maxLines) {
  if (bytes.size() >= kMaxSaveFileBytes) bytes = bytes.substr(0, bytes.rfind('\n') + 1);
  std::vector<std::string> lines;
  while (!bytes.empty() && lines.size() < maxLines) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lines.empty()) {
      lines.emplace_back(Line(line).view());
    } else {
      lines.emplace_back(Word(line).view());
    }
  }
  return lines;
}

// The first integer on the line, its magnitude limited to limit; nothing when there is none or
// it is larger.
std::optional<long long> FirstInteger(std::string_view line, long long limit) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] < '0' || line[at] > '9')) ++at;
  if (at == line.size()) return std::nullopt;
  const bool negative = at > 0 && line[at - 1] == '-';
  long long value = 0;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    value = value * 10 + (line[at] - '0');
    if (value > limit) return std::nullopt;
  }
  return negative ? -value : value;
}

// Counts the lines of the format.
struct LineCounter {
  std::size_t count = kHeaderLines;
  void Number(long) { ++count; }
  void Flag(bool, const FlagWords&) { ++count; }
  void Text(const Word&) { ++count; }
};

// Finds the first number line that does not read as a 16-bit number.
class NumberChecker {
 public:
  explicit NumberChecker(const std::vector<std::string>& lines) : lines_(lines) {}
  void Number(long) {
    if (badLine_ == 0 && !ReadSavedNumber(lines_[next_])) badLine_ = static_cast<int>(next_) + 1;
    ++next_;
  }
  void Flag(bool, const FlagWords&) { ++next_; }
  void Text(const Word&) { ++next_; }
  int badLine() const { return badLine_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = kHeaderLines;
  int badLine_ = 0;
};

// Puts every line in its place; the checks have already passed.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  void Number(std::int16_t& value) { value = ReadSavedNumber(lines_[next_++]).value_or(0); }
  void Flag(bool& value, const FlagWords& words) { value = lines_[next_++] == words.trueWord; }
  void Text(Word& value) { value = lines_[next_++]; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = kHeaderLines;
};

SaveFileCheck Problem(SaveFileProblem problem) { return {problem, "", 0}; }

}  // namespace

std::optional<std::int16_t> ReadSavedNumber(std::string_view line) {
  const auto value = FirstInteger(line, 32768);
  if (!value || *value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

SaveFileCheck ReadSaveFile(std::string_view bytes, std::string_view identity, long descriptionRecords,
                           World& world) {
  LineCounter counter;
  VisitSavedLines(std::as_const(world), counter);
  const std::vector<std::string> lines = SplitLines(bytes, counter.count);

  const std::string savedIdentity = lines.empty() ? "" : lines[0];
  if (savedIdentity != identity) return {SaveFileProblem::OtherGame, savedIdentity, 0};
  if (lines.size() < kHeaderLines) return Problem(SaveFileProblem::Incomplete);
  constexpr long long kLargestSize = 1'000'000'000'000LL;
  const auto savedRecords = FirstInteger(lines[1], kLargestSize);
  if (!savedRecords) return {SaveFileProblem::BadNumber, "", 2};
  if (*savedRecords != descriptionRecords) return Problem(SaveFileProblem::OtherBuild);
  if (lines.size() < counter.count) return Problem(SaveFileProblem::Incomplete);

  NumberChecker checker(lines);
  VisitSavedLines(std::as_const(world), checker);
  if (checker.badLine() != 0) return {SaveFileProblem::BadNumber, "", checker.badLine()};

  LineReader reader(lines);
  VisitSavedLines(world, reader);
  return Problem(SaveFileProblem::None);
}

}  // namespace quelm
