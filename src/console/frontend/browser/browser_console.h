#pragma once
// The browser front end: the game's screen as an 80 x 25 grid that the page draws as text, keys
// from the page's key events. The page is reached through a few calls (page_bridge.h); while the
// game waits for a key or a timer, the page runs on.

#include <string>

#include "console/console.h"
#include "console/frontend/browser/screen_grid.h"

namespace quelm {

class BrowserConsole : public Console {
 public:
  BrowserConsole();

  // Text shown while the cursor is a block is the line editor's echo of typed keys (the editor
  // shows the block only while it waits for keys): it is left out of what is read out.
  void Show(std::string_view text) override;
  void NewLine() override;
  void ClearWindow() override;
  void SelectWindow(ScreenWindow window) override { selected_ = window; }
  void SetColors(int foreground, int background) override;
  void SetCursorShape(CursorShape shape) override { cursorShape_ = shape; }
  void DrawStatusLine(std::string_view line) override;
  bool IsMonochrome() const override { return false; }

  std::optional<Key> ReadKey() override;
  void DiscardRestOfLine() override {}
  std::optional<std::string> ReadPauseLine() override;

  void Delay(int milliseconds) override;
  void Tone(int hertz, int milliseconds) override;

  // Hands the changed rows, the cursor and the new text to the page.
  void Refresh();

 private:
  int NextKeyCode();
  void ShowTyped(std::string_view text);  // the pause's echo: on the screen, not read out

  ScreenGrid grid_;
  ScreenWindow selected_ = ScreenWindow::Text;
  CursorShape cursorShape_ = CursorShape::Hidden;
  std::string newText_;  // shown since the last refresh, the echo of typed keys left out
};

}  // namespace quelm
