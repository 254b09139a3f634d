#include "base/text_lines.h"

#include "base/file_system.h"

namespace quelm {
namespace {
// No text file of a game comes near this; the rest of a larger one is not read.
constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;
}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(FileSystem& files, const std::string& path) {
  const auto text = files.ReadFile(path, kMaxTextFileBytes);
  if (!text) return std::nullopt;
  return SplitTextLines(*text);
}

}  // namespace quelm
