#pragma once
// The 80 x 25 character screen the browser shows: a status row above a text window of 24 rows.
// Each cell holds a code page 437 byte and its colours in the PC's attribute byte (foreground
// in the low four bits, background in the next three, blink in the top bit). Text wraps at the
// right edge and scrolls the text window only; the page redraws the rows marked changed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quelm {

class ScreenGrid {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kFirstTextRow = 1;

  ScreenGrid();

  // Foreground 0..15 (16 and above blink), background 0..7, for what is written next.
  void SetColors(int foreground, int background);
  // Writes one byte at the cursor of the text window: CR, LF and backspace move the cursor,
  // every other byte is a character.
  void Write(char c);
  // To the start of the next row, scrolling at the bottom; nothing is erased.
  void NewLine();
  // Blanks the text window in the current colours, the status row too when asked, and puts
  // the cursor at the window's top left.
  void Clear(bool statusRowToo);
  // Writes the status row (at most 80 characters) from its first column; the cursor stays.
  void DrawStatusRow(std::string_view line);

  std::uint16_t Cell(int row, int column) const { return cells_[row * kColumns + column]; }
  // The cells, row after row, each a byte and its attribute (byte | attribute << 8).
  const std::uint16_t* Cells() const { return cells_.data(); }
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  // The rows changed since the last call, one bit per row (bit 0 the status row); clears them.
  std::uint32_t TakeChangedRows();
  // A row's bytes (code page 437).
  std::string RowText(int row) const;

 private:
  void Put(int row, int column, char c);
  void ScrollTextWindow();

  std::array<std::uint16_t, kColumns * kRows> cells_{};
  std::uint8_t attribute_ = 0x0E;  // yellow on black until colours are chosen
  int cursorRow_ = kFirstTextRow;
  int cursorColumn_ = 0;
  std::uint32_t changedRows_ = (1u << kRows) - 1;
};

}  // namespace quelm
