#pragma once
// The text window's past: rows that scrolled off its top or were cleared away, the last 2,000,
// with their colours. Shift+PgUp and Shift+PgDn page through them; the game's own window is not
// touched while the view is scrolled, so the typing position never moves.

#include <cstddef>
#include <deque>
#include <vector>

#include <ncurses.h>

namespace quelm {

class Scrollback {
 public:
  static constexpr std::size_t kRowsKept = 2000;

  // The row of the window as it stands, before it leaves the window.
  void Keep(WINDOW* window, int row);

  bool IsScrolled() const { return offset_ > 0; }
  std::size_t offset() const { return offset_; }
  void PageBack(std::size_t rows);
  void PageForward(std::size_t rows);
  void ReturnToLive() { offset_ = 0; }

  // Draws into view the rows rows that end offset() rows above the live window's last row.
  void Draw(WINDOW* view, WINDOW* live, int rows, int columns) const;

 private:
  std::deque<std::vector<cchar_t>> rows_;
  std::size_t offset_ = 0;
};

}  // namespace quelm
