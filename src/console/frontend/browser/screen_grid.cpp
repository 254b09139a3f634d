/*
 * Keeps the 80 x 25 cells, a current attribute, a cursor and a mask of rows changed since the page
 * last took it. Every cell write goes through Put, which stamps the current attribute and marks
 * its row. Scrolling and clearing mark whole ranges. The browser console reads Cells, the cursor
 * and TakeChangedRows when it refreshes.
 */
#include "console/frontend/browser/screen_grid.h"

#include <algorithm>

namespace quelm {
namespace {

constexpr std::uint16_t CellOf(char c, std::uint8_t attribute) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(c) | attribute << 8);
}

}  // namespace

ScreenGrid::ScreenGrid() { cells_.fill(CellOf(' ', attribute_)); }

void ScreenGrid::SetColors(int foreground, int background) {
  // Foreground 20 on background 1 gives 0x80 | 0x10 | 4 = 0x94; background bits above the third
  // are dropped.
  const int blink = foreground > 15 ? 0x80 : 0;
  attribute_ = static_cast<std::uint8_t>(blink | (background & 7) << 4 | (foreground & 15));
}

void ScreenGrid::Put(int row, int column, char c) {
  cells_[row * kColumns + column] = CellOf(c, attribute_);
  changedRows_ |= 1u << row;
}

void ScreenGrid::Write(char c) {
  switch (c) {
    case '\r': cursorColumn_ = 0; return;
    case '\n': NewLine(); return;
    // Backspace stops at column 0 and never moves up a row.
    case '\b': cursorColumn_ = std::max(cursorColumn_ - 1, 0); return;
    default: break;
  }
  Put(cursorRow_, cursorColumn_, c);
  // Writing the 80th column wraps at once, so the cursor never rests past column 79.
  if (++cursorColumn_ == kColumns) NewLine();
}

void ScreenGrid::NewLine() {
  cursorColumn_ = 0;
  if (cursorRow_ < kRows - 1) {
    ++cursorRow_;
  } else {
    ScrollTextWindow();
  }
}

// The rows move up one; the new bottom row is blank in the current colours.
void ScreenGrid::ScrollTextWindow() {
  std::copy(cells_.begin() + (kFirstTextRow + 1) * kColumns, cells_.end(), cells_.begin() + kFirstTextRow * kColumns);
  std::fill(cells_.end() - kColumns, cells_.end(), CellOf(' ', attribute_));
  // Marks bits 1 to 24; the status row, bit 0, is left alone.
  changedRows_ |= ((1u << kRows) - 1) & ~1u;
}

void ScreenGrid::Clear(bool statusRowToo) {
  const int first = statusRowToo ? 0 : kFirstTextRow;
  std::fill(cells_.begin() + first * kColumns, cells_.end(), CellOf(' ', attribute_));
  // With first 1 this marks bits 1 to 24; with first 0 it marks all 25.
  changedRows_ |= ((1u << kRows) - 1) & ~((1u << first) - 1);
  cursorRow_ = kFirstTextRow;
  cursorColumn_ = 0;
}

void ScreenGrid::DrawStatusRow(std::string_view line) {
  // Columns past the line's end keep what they held.
  const std::size_t length = std::min<std::size_t>(line.size(), kColumns);
  for (std::size_t column = 0; column < length; ++column) Put(0, static_cast<int>(column), line[column]);
}

std::uint32_t ScreenGrid::TakeChangedRows() {
  const std::uint32_t changed = changedRows_;
  changedRows_ = 0;
  return changed;
}

std::string ScreenGrid::RowText(int row) const {
  std::string text;
  for (int column = 0; column < kColumns; ++column) text += static_cast<char>(Cell(row, column) & 0xFF);
  return text;
}

}  // namespace quelm
