#pragma once
// A real terminal for the full-screen front end: tmux runs a command in a pane of a chosen size
// and terminal type, types keys into it and reads the screen back, with or without its colours.

#include <string>
#include <vector>

namespace quelm::testing {

bool HaveTmux();

// A test's name for a TERM value: "xterm-256color" gives "xterm_256color".
std::string TermTestName(std::string term);

class Terminal {
 public:
  // term: the TERM the command sees (empty: tmux's own). When the command ends the pane shows
  // "EXITED <status> <cooked|raw>": its exit status and the terminal mode it left.
  Terminal(const std::string& command, int columns, int rows, const std::string& term = "");
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // tmux key names ("Up", "F1", "KP8", "Enter") or text.
  void Keys(const std::vector<std::string>& keys);
  // Bytes sent as they are, given in hexadecimal ("1b", "5b", ...).
  void Bytes(const std::vector<std::string>& hex);
  void Resize(int columns, int rows);
  // Everything the command writes from now on is appended to the file.
  void RecordOutput(const std::string& file);

  std::string Screen();
  // The screen with its colours and attributes as escape sequences.
  std::string ScreenWithAttributes();
  // Waits until the screen shows the text; returns the screen then.
  std::string WaitFor(const std::string& text, int seconds = 15);

 private:
  std::string Tmux(const std::vector<std::string>& arguments);
  std::string session_;
  std::string socket_;
};

// The attributes a screen with escape sequences gives the first character of text.
struct CellAttributes {
  bool found = false;
  bool bold = false;
  int foreground = -1;  // 0..7, -1 for the default
  int background = -1;
};
CellAttributes AttributesOf(const std::string& screenWithAttributes, const std::string& text);

}  // namespace quelm::testing
