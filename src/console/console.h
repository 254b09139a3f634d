#pragma once
// The one interface between the game and the platform. The game logic never touches a terminal
// or standard input/output itself: it talks to a Console, behind which stand the full-screen
// terminal front end and the plain front end. Texts are code page 437 bytes; the front end
// shows them in the platform's characters.

#include <optional>
#include <string>
#include <string_view>

#include "console/key.h"

namespace quelm {

enum class CursorShape { Hidden, Block, Underline };
enum class ScreenWindow { Text, WholeScreen };

class Console {
 public:
  virtual ~Console() = default;

  // Shows text at the cursor in the selected window, wrapping and scrolling there. A CR returns
  // to the start of the line and an LF moves to the next line; every other byte is a character.
  virtual void Show(std::string_view text) = 0;
  // A blank line: the cursor moves to the start of the next line and nothing is shown.
  virtual void NewLine() = 0;
  // True when the platform shows typed lines by itself (a terminal reading whole lines): the
  // line editor's echo is then left off the screen, though the printer still receives it.
  virtual bool EchoesTypedLines() const { return false; }

  virtual void ClearWindow() = 0;
  virtual void SelectWindow(ScreenWindow window) = 0;
  // Foreground 0..15 (16 and above blink), background 0..7.
  virtual void SetColors(int foreground, int background) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  // Draws the 80-column status row in the status colours already selected.
  virtual void DrawStatusLine(std::string_view line) = 0;
  virtual bool IsMonochrome() const = 0;

  // Waits for the next key and returns it: function, cursor and keypad keys by their names, Esc
  // as the character 27. Returns nothing once the input has ended for good.
  virtual std::optional<Key> ReadKey() = 0;
  // Called when the line editor has finished its line before the typed input did: a front end
  // that reads whole lines drops the rest of the current one.
  virtual void DiscardRestOfLine() = 0;
  // The pause's own line input: reads one line, echoing it as the screen would. Returns nothing
  // once the input has ended.
  virtual std::optional<std::string> ReadPauseLine() = 0;

  // Waits the given milliseconds (a front end without a person at the keyboard may skip it).
  virtual void Delay(int milliseconds) = 0;
  virtual void Tone(int hertz, int milliseconds) = 0;
};

}  // namespace quelm
