/*
 * Splits a file into lines, reading in binary mode so the CR of a CR LF ending arrives here to be
 * stripped.
 */
#include "world/text_file.h"

#include <fstream>
#include <sstream>

namespace quelm {

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // End of file sets failbit, not badbit, so only a real read error discards the lines.
  if (file.bad()) return std::nullopt;
  return lines;
}

}  // namespace quelm
