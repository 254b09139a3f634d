/*
 * Implements the Console on a ScreenGrid and reaches the page only through the page namespace.
 * Shown text goes into the grid and, unless the cursor is a block, into newText_. Refresh hands
 * the changed rows, the cursor and that text to the page, then empties the text. It runs only
 * before the game waits for a key with none queued, a delay or a tone.
 */
#include "console/frontend/browser/browser_console.h"

#include "console/frontend/browser/page_bridge.h"

namespace quelm {

BrowserConsole::BrowserConsole() = default;

void BrowserConsole::Show(std::string_view text) {
  for (char c : text) {
    // A bell becomes an 800 Hz tone of zero milliseconds instead of a cell; Tone refreshes the
    // screen first.
    if (c == '\a') {
      Tone(800, 0);
      continue;
    }
    grid_.Write(c);
  }
  if (cursorShape_ != CursorShape::Block) newText_.append(text);
}

void BrowserConsole::ShowTyped(std::string_view text) {
  for (char c : text) grid_.Write(c);
}

void BrowserConsole::NewLine() {
  grid_.NewLine();
  // The line break is added to the read-out text whatever the cursor shape.
  newText_ += '\n';
}

void BrowserConsole::ClearWindow() { grid_.Clear(selected_ == ScreenWindow::WholeScreen); }

void BrowserConsole::SetColors(int foreground, int background) { grid_.SetColors(foreground, background); }

void BrowserConsole::DrawStatusLine(std::string_view line) { grid_.DrawStatusRow(line); }

void BrowserConsole::Refresh() {
  page::Render(grid_.Cells(), grid_.TakeChangedRows(), grid_.CursorRow(), grid_.CursorColumn(),
               static_cast<int>(cursorShape_), newText_.data(), newText_.size());
  newText_.clear();
}

// A key already typed is taken at once; only an empty queue draws the screen and makes the game
// wait for the page, so keys typed ahead cost no drawing.
int BrowserConsole::NextKeyCode() {
  const int typed = page::TakeKey();
  if (typed >= 0) return typed;
  Refresh();
  return page::WaitForKey();
}

std::optional<Key> BrowserConsole::ReadKey() {
  // This loop only ever returns a key, never nothing.
  for (;;) {
    const int code = NextKeyCode();
    if (code >= page::kExtendedKey) {
      // A scan code that names no key is skipped, and the loop waits again.
      if (auto key = ExtendedKeyOfScanCode(static_cast<char>(code - page::kExtendedKey))) return *key;
      continue;
    }
    // Typed input is ASCII; anything else is ignored.
    if (code > 0 && code < 128) return static_cast<char>(code);
  }
}

std::optional<std::string> BrowserConsole::ReadPauseLine() {
  std::string line;
  for (;;) {
    const int code = NextKeyCode();
    // Enter ends the line and Backspace erases only what this line typed. Other control codes and
    // bytes from 127 up are ignored.
    if (code == '\r') {
      ShowTyped("\r\n");
      return line;
    }
    if (code == '\b') {
      if (!line.empty()) {
        line.pop_back();
        ShowTyped("\b \b");
      }
    } else if (code >= 32 && code < 127) {
      line += static_cast<char>(code);
      ShowTyped(std::string(1, static_cast<char>(code)));
    }
  }
}

void BrowserConsole::Delay(int milliseconds) {
  // Zero or negative waits still draw the screen.
  Refresh();
  if (milliseconds > 0) page::Wait(milliseconds);
}

void BrowserConsole::Tone(int hertz, int milliseconds) {
  Refresh();
  page::Tone(hertz, milliseconds);
}

}  // namespace quelm
