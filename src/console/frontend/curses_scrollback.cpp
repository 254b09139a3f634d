/*
 * Keeps the rows that leave the text window as arrays of curses cells, newest at the back, and
 * draws a separate view window that mixes the live window's rows with the kept ones. Keep must be
 * called while the row is still in the window. When the view is scrolled, Keep also moves the
 * offset on by one, so the view keeps showing the same rows. PageBack and PageForward move the
 * offset between 0 and the number of kept rows. Draw reads the live window but never writes to it,
 * and puts its cursor back.
 */
#include "console/frontend/curses_scrollback.h"

#include <algorithm>
#include <cwchar>

namespace quelm {
namespace {

constexpr int kMaxColumns = 80;

// A space with colour pair 0 and no reverse video counts as blank, so trailing blanks can be
// trimmed; a reversed or coloured space shows on screen and is kept.
bool IsBlank(const cchar_t& cell) {
  wchar_t text[CCHARW_MAX + 1] = {};
  attr_t attributes = 0;
  short pair = 0;
  return getcchar(&cell, text, &attributes, &pair, nullptr) != ERR && text[0] == L' ' && pair == 0 &&
         (attributes & A_REVERSE) == 0;
}

// Reading a row moves the window's cursor, which is the player's typing position: it is put back.
class CursorKept {
 public:
  explicit CursorKept(WINDOW* window) : window_(window) { getyx(window, row_, column_); }
  ~CursorKept() { wmove(window_, row_, column_); }
  CursorKept(const CursorKept&) = delete;
  CursorKept& operator=(const CursorKept&) = delete;

 private:
  WINDOW* window_;
  int row_ = 0, column_ = 0;
};

}  // namespace

void Scrollback::Keep(WINDOW* window, int row) {
  const CursorKept cursor(window);
  cchar_t cells[kMaxColumns + 1] = {};
  // If reading the row fails, count is 0 and an empty row is still kept. Otherwise the row is cut
  // to the window's width and at most 80 columns.
  const int count = mvwin_wchnstr(window, row, 0, cells, kMaxColumns) == ERR ? 0 : getmaxx(window);
  int used = std::min(count, kMaxColumns);
  while (used > 0 && IsBlank(cells[used - 1])) --used;
  rows_.emplace_back(cells, cells + used);
  // Holds the past at kRowsKept rows by dropping the oldest row.
  if (rows_.size() > kRowsKept) rows_.pop_front();
  // A scrolled view stays on the rows it shows.
  if (offset_ > 0) offset_ = std::min(offset_ + 1, rows_.size());
}

void Scrollback::PageBack(std::size_t rows) { offset_ = std::min(offset_ + rows, rows_.size()); }

void Scrollback::PageForward(std::size_t rows) { offset_ = offset_ > rows ? offset_ - rows : 0; }

void Scrollback::Draw(WINDOW* view, WINDOW* live, int rows, int columns) const {
  const CursorKept cursor(live);
  werase(view);
  // Rows counted back from the live window's last row: 0 .. rows - 1 are live, then the past.
  const std::size_t liveRows = static_cast<std::size_t>(rows);
  for (int line = 0; line < rows; ++line) {
    const std::size_t back = offset_ + liveRows - 1 - static_cast<std::size_t>(line);
    if (back < liveRows) {
      cchar_t cells[kMaxColumns + 1] = {};
      const int row = rows - 1 - static_cast<int>(back);
      if (mvwin_wchnstr(live, row, 0, cells, std::min(columns, kMaxColumns)) != ERR) {
        mvwadd_wchnstr(view, line, 0, cells, -1);
      }
    } else if (back - liveRows < rows_.size()) {
      const std::vector<cchar_t>& cells = rows_[rows_.size() - 1 - (back - liveRows)];
      if (!cells.empty()) mvwadd_wchnstr(view, line, 0, cells.data(), static_cast<int>(cells.size()));
    }
  }
}

}  // namespace quelm
