#pragma once
// What the terminal's description (terminfo) says the terminal can do, read apart from the
// drawing code: the description's header defines names that clash with ordinary ones.

namespace quelm {

// Whether the terminal named by TERM is known and can address the cursor and clear the screen,
// as the full screen needs. Call before curses starts.
bool TerminalCanDrawTheScreen();

// Whether the terminal sets cursor styles (DECSCUSR). Needs curses started.
bool HasCursorStyles();
// Sets the cursor's style (0 the terminal's default, 1 blinking block, 3 blinking underline,
// ...) where the terminal can; writes straight to standard output.
void SetCursorStyle(int style);

}  // namespace quelm
