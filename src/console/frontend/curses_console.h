#pragma once
// The full-screen terminal front end, on ncurses: the 80 x 25 layout of a status row above a
// scrolling text window of 24 rows, in the top-left corner of a larger terminal. A smaller
// terminal shows what fits, and a resize never loses or garbles the screen: both windows are
// kept whole off screen and shown again as they fit.

#include <memory>

#include "console/console.h"

namespace quelm {

class Scrollback;

class CursesConsole : public Console {
 public:
  // Takes over the terminal; nothing when it cannot (an unknown terminal type, or one that
  // cannot address the cursor or clear the screen).
  static std::unique_ptr<CursesConsole> Open();
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;

  void Show(std::string_view text) override;
  void NewLine() override;
  void ClearWindow() override;
  void SelectWindow(ScreenWindow window) override { selected_ = window; }
  void SetColors(int foreground, int background) override;
  void SetCursorShape(CursorShape shape) override;
  void DrawStatusLine(std::string_view line) override;
  bool IsMonochrome() const override { return monochrome_; }

  std::optional<Key> ReadKey() override;
  void DiscardRestOfLine() override {}
  std::optional<std::string> ReadPauseLine() override;

  void Delay(int milliseconds) override;
  void Tone(int hertz, int milliseconds) override;

  // Gives the terminal back as it was found, and leaves the last screen's text in it. Safe to
  // call more than once.
  static void Restore();

 private:
  CursesConsole();
  int NextKeyCode();
  bool DroppedUnknownSequence();
  bool AltUFollows();
  bool Scrolled(int code);
  void ShowCharacter(char c);
  void Refresh();

  ScreenWindow selected_ = ScreenWindow::Text;
  bool monochrome_ = false;
  unsigned long attributes_ = 0;
  std::unique_ptr<Scrollback> scrollback_;
  int cursorBeforeScrolling_ = 1;
};

}  // namespace quelm
