#pragma once
// The plain front end: standard input and output, for scripts, tests, screen readers and pipes.
// Output is what the text window would show, as UTF-8 with "\n" line ends; there is no status
// line, colour or cursor control. Input is read a line at a time and fed to the line editor as
// keys followed by Enter.

#include <deque>
#include <istream>
#include <ostream>

#include "console/console.h"

namespace quelm {

class PlainConsole : public Console {
 public:
  // inputIsTerminal: standard input is a person at a terminal, whose terminal echoes the typed
  // line and who can sit through timed waits. Otherwise the editor's echo is written out and
  // waits are skipped.
  PlainConsole(std::istream& in, std::ostream& out, bool inputIsTerminal);

  void Show(std::string_view text) override;
  void NewLine() override;
  // A person at a terminal has seen the line as typed, ended by their own Enter.
  bool EchoesTypedLines() const override { return inputIsTerminal_; }
  void ClearWindow() override {}
  void SelectWindow(ScreenWindow) override {}
  void SetColors(int, int) override {}
  void SetCursorShape(CursorShape) override {}
  void DrawStatusLine(std::string_view) override {}
  bool IsMonochrome() const override { return false; }

  std::optional<Key> ReadKey() override;
  void DiscardRestOfLine() override;
  std::optional<std::string> ReadPauseLine() override;

  void Delay(int milliseconds) override;
  void Tone(int hertz, int milliseconds) override;

 private:
  std::optional<std::string> ReadInputLine();

  std::istream& in_;
  std::ostream& out_;
  const bool inputIsTerminal_;
  bool atLineStart_ = true;  // nothing shown since the last CR or LF
  std::deque<char> pendingKeys_;
};

}  // namespace quelm
