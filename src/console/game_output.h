#pragma once
// gameOutput: the one channel through which game text reaches the screen and, while the
// transcript is on, the printer. Every write operation is one flush, so what one write
// statement produced reaches the printer in one go. It also keeps the paging counter and the
// colour settings, and owns the paging pause.

#include <string_view>

#include "console/colors.h"
#include "console/console.h"
#include "console/page_counter.h"
#include "console/printer.h"

namespace quelm {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kBlankLine = " \r\n";

class GameOutput {
 public:
  GameOutput(Console& console, Printer& printer) : console_(console), printer_(printer) {}

  // Each returns 0, or the printer's error status when printing this flush failed.
  int Write(std::string_view text);
  int WriteLine(std::string_view text);  // the text and a line end, in one flush
  int LineEnd();
  int BlankLine();  // one blank and a line end: the screen shows a bare line end
  int WriteEcho(std::string_view text);  // the line editor's echo of typed keys

  void UseTextColors();
  void UseInputColors();
  void UseStatusColors();

  // The paging pause: "-- Hit <RETURN> to continue --" and one line of input. Returns false when
  // the input has ended. It leaves the page counter alone: the caller has already reset it.
  bool WaitForReturn();

  Console& console() { return console_; }
  Printer& printer() { return printer_; }

  ColorSettings colors = kDefaultColors;
  bool transcriptOn = false;
  PageCounter page;

 private:
  int Flush(std::string_view text, bool echo);
  void SelectColors(int foreground, int background);

  Console& console_;
  Printer& printer_;
};

}  // namespace quelm
