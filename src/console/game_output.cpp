/*
 * Sends every write through Flush, which puts the text on the console and, while the transcript is
 * on, sends each character to the printer. An echo is left off the screen when the console has
 * already shown the typed line, but it is still printed. The colour helpers use fixed pairs on a
 * monochrome console and the colour settings otherwise.
 */
#include "console/game_output.h"

#include <string>

namespace quelm {

int GameOutput::Write(std::string_view text) { return Flush(text, false); }

int GameOutput::WriteLine(std::string_view text) {
  std::string line(text);
  line += kLineEnd;
  return Flush(line, false);
}

int GameOutput::LineEnd() { return Flush(kLineEnd, false); }
int GameOutput::BlankLine() { return Flush(kBlankLine, false); }
int GameOutput::WriteEcho(std::string_view text) { return Flush(text, true); }

int GameOutput::Flush(std::string_view text, bool echo) {
  if (echo && console_.EchoesTypedLines()) {
    // the platform has shown the typed line already
  } else if (text == kBlankLine) {
    console_.NewLine();
  } else {
    console_.Show(text);
  }
  if (!transcriptOn) return 0;
  for (char c : text) {
    // Printing stops at the first failing character, and the rest of the flush is not printed.
    if (int status = printer_.Print(c); status != 0) return status;
  }
  return 0;
}

// Only the low three bits of the background are kept, so background 9 becomes 1.
void GameOutput::SelectColors(int foreground, int background) { console_.SetColors(foreground, background & 7); }

void GameOutput::UseTextColors() {
  if (console_.IsMonochrome()) SelectColors(7, 0);
  else SelectColors(colors.textColor, colors.backgroundColor);
}

void GameOutput::UseInputColors() {
  if (console_.IsMonochrome()) SelectColors(15, 0);
  else SelectColors(colors.inputColor, colors.backgroundColor);
}

void GameOutput::UseStatusColors() {
  if (console_.IsMonochrome()) SelectColors(0, 7);
  else SelectColors(colors.statusColor, colors.statusBackground);
}

bool GameOutput::WaitForReturn() {
  BlankLine();
  UseInputColors();
  console_.SetCursorShape(CursorShape::Hidden);
  Write("                    -- Hit <RETURN> to continue --");
  // Returns false as soon as the input ends, before the closing blank line.
  if (!console_.ReadPauseLine()) return false;
  UseTextColors();
  BlankLine();
  return true;
}

}  // namespace quelm
