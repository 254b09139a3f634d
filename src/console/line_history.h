#pragma once
// The lines typed so far, for Ctrl+P and Ctrl+N at any prompt: the last 100, oldest first.

#include <cstddef>
#include <deque>
#include <string>

namespace quelm {

class LineHistory {
 public:
  static constexpr std::size_t kLinesKept = 100;

  // A finished line; empty ones are not kept, nor one that repeats the line before it.
  void Add(const std::string& line);
  // A new line begins: browsing starts again after the newest line.
  void StartBrowsing() { position_ = lines_.size(); }
  // One line further back, staying at the oldest.
  const std::string& Earlier();
  // One line further forward; past the newest, an empty line.
  const std::string& Later();

 private:
  std::deque<std::string> lines_;
  std::size_t position_ = 0;
  const std::string empty_;
};

}  // namespace quelm
