#pragma once
// The paging counter: the lines written since the last paging pause or input line. It is one of
// the game's 16-bit numbers and wraps as they do, so a page that never pauses cannot overflow it.

#include <cstdint>

#include "base/numbers.h"

namespace quelm {

class PageCounter {
 public:
  // A new page, with the given number of lines already on it.
  void Reset(std::int16_t lines = 0) { lines_ = lines; }
  void Count(int lines = 1) { lines_ = Add16(lines_, lines); }
  // More lines than a page of the given length holds: time for the pause.
  bool IsFull(std::int16_t pageLength) const { return lines_ > pageLength; }
  std::int16_t lines() const { return lines_; }

 private:
  std::int16_t lines_ = 0;
};

}  // namespace quelm
