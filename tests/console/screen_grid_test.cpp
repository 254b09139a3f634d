// The browser's screen: wrapping, scrolling and clearing the text window as the terminal does,
// with the status row left alone, and the PC's attribute byte in every cell.

#include "console/frontend/browser/screen_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace quelm {
namespace {

// For an all-blank row, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
// erased to an empty string.
std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

void WriteText(ScreenGrid& grid, std::string_view text) {
  for (char c : text) grid.Write(c);
}

// Text starts on row 1, below the status row: 79 characters leave the cursor at column 79, and the
// eightieth moves it to row 2, column 0.
TEST(ScreenGrid, WrapsAtTheRightEdgeAndAFullRowMovesTheCursorOn) {
  const struct {
    std::size_t length;
    int cursorRow, cursorColumn;
  } kCases[] = {{79, 1, 79}, {80, 2, 0}, {81, 2, 1}, {160, 3, 0}};
  for (const auto& c : kCases) {
    ScreenGrid grid;
    WriteText(grid, std::string(c.length, 'x'));
    EXPECT_EQ(grid.CursorRow(), c.cursorRow) << c.length;
    EXPECT_EQ(grid.CursorColumn(), c.cursorColumn) << c.length;
  }
}

// Traced: \b backs onto B and C replaces it, then \r returns to column 0 where D replaces A,
// giving DC; \n starts E at column 0 of row 2; a \b at column 0 stays there.
TEST(ScreenGrid, ControlBytesMoveTheCursorAndOtherBytesAreCharacters) {
  ScreenGrid grid;
  WriteText(grid, "AB\bC\rD\nE\x01");
  EXPECT_EQ(Trimmed(grid.RowText(1)), "DC");
  EXPECT_EQ(Trimmed(grid.RowText(2)), "E\x01");
  grid.Write('\r');
  grid.Write('\b');
  EXPECT_EQ(grid.CursorColumn(), 0);
}

TEST(ScreenGrid, ScrollingMovesTheTextWindowOnlyAndBlanksTheNewRowInTheCurrentColours) {
  ScreenGrid grid;
  grid.DrawStatusRow(" Hall");
  for (int line = 1; line <= 30; ++line) WriteText(grid, "line " + std::to_string(line) + "\r\n");
  grid.SetColors(14, 1);
  WriteText(grid, "last\n");
  EXPECT_EQ(Trimmed(grid.RowText(0)), " Hall");
  EXPECT_EQ(Trimmed(grid.RowText(1)), "line 9");
  EXPECT_EQ(Trimmed(grid.RowText(22)), "line 30");
  EXPECT_EQ(Trimmed(grid.RowText(23)), "last");
  EXPECT_EQ(Trimmed(grid.RowText(24)), "");
  EXPECT_EQ(grid.Cell(24, 0), ' ' | 0x1E << 8);
  EXPECT_EQ(grid.CursorRow(), 24);
}

// The first TakeChangedRows empties the pending changes, so the later call shows only whether
// Clear touched row 0.
TEST(ScreenGrid, ClearingBlanksTheWindowOrTheWholeScreenAndHomesTheCursor) {
  for (bool wholeScreen : {false, true}) {
    ScreenGrid grid;
    grid.DrawStatusRow("status");
    WriteText(grid, "text\r\nmore");
    grid.SetColors(7, 0);
    grid.TakeChangedRows();
    grid.Clear(wholeScreen);
    EXPECT_EQ(Trimmed(grid.RowText(0)), wholeScreen ? "" : "status");
    EXPECT_EQ(Trimmed(grid.RowText(1)), "");
    EXPECT_EQ(grid.Cell(5, 5), ' ' | 0x07 << 8);
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 0);
    EXPECT_EQ(grid.TakeChangedRows() & 1u, wholeScreen ? 1u : 0u);
  }
}

// The attribute is background times 16 plus foreground, and a foreground above 15 keeps its low
// four bits: 20 on 9 gives 0x94.
TEST(ScreenGrid, ColoursBecomeThePcAttributeByte) {
  const struct {
    int foreground, background;
    int attribute;
  } kCases[] = {{3, 0, 0x03}, {4, 7, 0x74}, {20, 9, 0x94}, {31, 15, 0xFF}};
  for (const auto& c : kCases) {
    ScreenGrid grid;
    grid.SetColors(c.foreground, c.background);
    grid.Write('A');
    EXPECT_EQ(grid.Cell(1, 0) >> 8, c.attribute) << c.foreground << " on " << c.background;
  }
}

TEST(ScreenGrid, TheStatusRowIsCutAtEightyColumnsAndLeavesTheCursor) {
  ScreenGrid grid;
  WriteText(grid, "ab");
  grid.DrawStatusRow(std::string(100, 'S'));
  EXPECT_EQ(grid.RowText(0), std::string(80, 'S'));
  EXPECT_EQ(grid.CursorRow(), 1);
  EXPECT_EQ(grid.CursorColumn(), 2);
}

}  // namespace
}  // namespace quelm
