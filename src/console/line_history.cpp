/*
 * Browsing moves a position over a bounded deque of finished lines; a position equal to the
 * deque's size stands after the newest line.
 */
#include "console/line_history.h"

namespace quelm {

void LineHistory::Add(const std::string& line) {
  if (line.empty() || (!lines_.empty() && lines_.back() == line)) return;
  lines_.push_back(line);
  // Past 100 lines the oldest is dropped, so position then lands on 100.
  if (lines_.size() > kLinesKept) lines_.pop_front();
  position_ = lines_.size();
}

const std::string& LineHistory::Earlier() {
  if (lines_.empty()) return empty_;
  if (position_ > 0) --position_;
  return lines_[position_];
}

const std::string& LineHistory::Later() {
  if (position_ < lines_.size()) ++position_;
  return position_ < lines_.size() ? lines_[position_] : empty_;
}

}  // namespace quelm
