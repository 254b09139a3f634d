#include "console/frontend/curses_console.h"

#include <algorithm>
#include <clocale>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include <ncurses.h>

#include "console/cp437.h"
#include "console/frontend/curses_keys.h"
#include "console/frontend/curses_scrollback.h"
#include "console/frontend/ending_signals.h"
#include "console/frontend/terminal_description.h"

namespace quelm {
namespace {

constexpr int kColumns = 80;
constexpr int kTextRows = 24;
constexpr int kEscapeDelayMs = 50;

// The whole screen lives in two pads of the full layout; what the terminal shows of them is
// worked out again on every refresh.
WINDOW* statusPad = nullptr;
WINDOW* textPad = nullptr;
// What is shown instead while the player looks back through the scrollback.
WINDOW* viewStatusPad = nullptr;
WINDOW* viewPad = nullptr;
SCREEN* screen = nullptr;
// Whether the terminal sets cursor styles (DECSCUSR).
bool hasCursorStyles = false;

// DECSCUSR styles: 0 is the terminal's default (the user's own cursor), then blinking block and
// blinking underline, as the PC's cursor was.
constexpr int kDefaultCursorStyle = 0;
constexpr int kBlockCursorStyle = 1;
constexpr int kUnderlineCursorStyle = 3;

// The glyphs the PC showed for the control characters, so that no byte from a game file ever
// reaches the terminal as a control of its own.
constexpr char32_t kControlGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

char32_t GlyphOf(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte < 32) return kControlGlyphs[byte];
  if (byte == 127) return U'\u2302';
  return Cp437ToUnicode(c);
}

void AddGlyph(WINDOW* window, char c) {
  const char32_t glyph = GlyphOf(c);
  if (glyph < 0x80) {
    waddch(window, static_cast<chtype>(glyph));
    return;
  }
  const wchar_t wide[2] = {static_cast<wchar_t>(glyph), L'\0'};
  waddnwstr(window, wide, 1);
}

// The PC palette's eight base colours in curses' numbering.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Foreground 0..15 (light colours bold, 16 and above blinking) on background 0..7.
attr_t AttributesFor(int foreground, int background, bool monochrome) {
  attr_t attributes = A_NORMAL;
  if (foreground > 15) attributes |= A_BLINK;
  if (foreground & 8) attributes |= A_BOLD;
  if (monochrome) {
    if ((background & 7) != 0) attributes |= A_REVERSE;
    return attributes;
  }
  const short pair = static_cast<short>(1 + (foreground & 7) * 8 + (background & 7));
  return attributes | COLOR_PAIR(pair);
}

void DefineColorPairs() {
  for (int foreground = 0; foreground < 8; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      init_pair(static_cast<short>(1 + foreground * 8 + background), kCursesColor[foreground],
                kCursesColor[background]);
    }
  }
}

// Shows the pads in the terminal's top-left corner, as much as fits; in a short terminal the
// text rows around the cursor.
void ShowPads(WINDOW* statusPad, WINDOW* textPad) {
  int rows = 0, columns = 0;
  getmaxyx(stdscr, rows, columns);
  const int width = std::min(columns, kColumns);
  if (rows >= 1 && width >= 1) pnoutrefresh(statusPad, 0, 0, 0, 0, 0, width - 1);
  const int textRows = std::min(rows - 1, kTextRows);
  if (textRows >= 1 && width >= 1) {
    int cursorRow = 0, cursorColumn = 0;
    getyx(textPad, cursorRow, cursorColumn);
    const int top = std::clamp(cursorRow - textRows + 1, 0, kTextRows - textRows);
    pnoutrefresh(textPad, top, 0, 1, 0, textRows, width - 1);
  }
  doupdate();
}

// The text window's rows as UTF-8, without their trailing blanks and the empty rows at the end.
std::vector<std::string> TextWindowRows() {
  std::vector<std::string> rows;
  for (int row = 0; row < kTextRows; ++row) {
    wchar_t wide[kColumns + 1] = {};
    if (mvwinnwstr(textPad, row, 0, wide, kColumns) == ERR) wide[0] = L'\0';
    std::string text;
    for (const wchar_t* w = wide; *w; ++w) {
      char bytes[MB_LEN_MAX];
      std::mbstate_t state{};
      const std::size_t length = std::wcrtomb(bytes, *w, &state);
      text.append(length == static_cast<std::size_t>(-1) ? "?" : std::string(bytes, length));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// Runs in a signal handler: the terminal back as the player had it, and nothing more.
void RestoreOnSignal() {
  if (!screen) return;
  endwin();
  SetCursorStyle(kDefaultCursorStyle);
  screen = nullptr;
}

}  // namespace

std::unique_ptr<CursesConsole> CursesConsole::Open() {
  std::setlocale(LC_ALL, "");
  if (!TerminalCanDrawTheScreen()) return nullptr;
  // The terminal is given back however the program ends: the destructor on every way out of
  // main, the handler on a signal that ends it (set first, so that curses keeps its own off
  // them). Ctrl-C does not end it.
  RestoreTerminalOnEndingSignals(RestoreOnSignal);
  screen = newterm(nullptr, stdout, stdin);
  if (!screen) return nullptr;
  hasCursorStyles = HasCursorStyles();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  LearnKeypadKeys();
  std::unique_ptr<CursesConsole> console(new CursesConsole());
  console->monochrome_ = !has_colors();
  if (!console->monochrome_) {
    start_color();
    DefineColorPairs();
  }
  statusPad = newpad(1, kColumns);
  textPad = newpad(kTextRows, kColumns);
  scrollok(textPad, TRUE);
  viewStatusPad = newpad(1, kColumns);
  viewPad = newpad(kTextRows, kColumns);
  // Shift+PgUp and Shift+PgDn as xterm-like terminals send them, whatever the description says.
  define_key("\033[5;2~", KEY_SPREVIOUS);
  define_key("\033[6;2~", KEY_SNEXT);
  // Until colours are first chosen: yellow on black.
  console->SetColors(14, 0);
  erase();
  refresh();
  return console;
}

CursesConsole::CursesConsole() : scrollback_(std::make_unique<Scrollback>()) {}

CursesConsole::~CursesConsole() { Restore(); }

void CursesConsole::Restore() {
  if (!screen) return;
  // The last screen (the final score report, say) stays in the terminal after the program.
  const std::vector<std::string> lastScreen = TextWindowRows();
  curs_set(1);
  endwin();
  SetCursorStyle(kDefaultCursorStyle);
  screen = nullptr;
  for (const std::string& row : lastScreen) std::printf("%s\n", row.c_str());
  std::fflush(stdout);
}

void CursesConsole::Show(std::string_view text) {
  for (char c : text) ShowCharacter(c);
}

void CursesConsole::ShowCharacter(char c) {
  int row = 0, column = 0;
  getyx(textPad, row, column);
  switch (c) {
    case '\r': wmove(textPad, row, 0); break;
    case '\n': NewLine(); break;
    case '\b': wmove(textPad, row, std::max(column - 1, 0)); break;
    case '\a': beep(); break;
    default:
      // The last cell of the window wraps, and the top row scrolls away.
      if (row == kTextRows - 1 && column == kColumns - 1) scrollback_->Keep(textPad, 0);
      AddGlyph(textPad, c);
      break;
  }
}

// To the start of the next line, scrolling at the bottom; nothing on the lines is erased.
void CursesConsole::NewLine() {
  int row = 0, column = 0;
  getyx(textPad, row, column);
  if (row < kTextRows - 1) {
    wmove(textPad, row + 1, 0);
  } else {
    scrollback_->Keep(textPad, 0);
    wscrl(textPad, 1);
    wmove(textPad, kTextRows - 1, 0);
  }
}

// The cleared window takes the background colour only: curses adds a background's bold and
// blink to every character written on it, whatever that character's own colours.
void CursesConsole::ClearWindow() {
  int cursorRow = 0, cursorColumn = 0;
  getyx(textPad, cursorRow, cursorColumn);
  for (int row = 0; row <= cursorRow; ++row) scrollback_->Keep(textPad, row);
  const attr_t background = static_cast<attr_t>(attributes_) & ~(A_BOLD | A_BLINK);
  wbkgdset(textPad, ' ' | background);
  werase(textPad);
  if (selected_ == ScreenWindow::WholeScreen) {
    wbkgdset(statusPad, ' ' | background);
    werase(statusPad);
  }
}

void CursesConsole::SetColors(int foreground, int background) {
  attributes_ = AttributesFor(foreground, background, monochrome_);
  wattrset(textPad, static_cast<int>(attributes_));
}

// Where the terminal sets cursor styles, block and underline are those styles; elsewhere the
// block is the terminal's very visible cursor.
void CursesConsole::SetCursorShape(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hidden: curs_set(0); break;
    case CursorShape::Block:
      curs_set(hasCursorStyles ? 1 : 2);
      SetCursorStyle(kBlockCursorStyle);
      break;
    case CursorShape::Underline:
      curs_set(1);
      SetCursorStyle(kUnderlineCursorStyle);
      break;
  }
}

void CursesConsole::DrawStatusLine(std::string_view line) {
  wattrset(statusPad, static_cast<int>(attributes_));
  wmove(statusPad, 0, 0);
  for (std::size_t i = 0; i < line.size() && i < static_cast<std::size_t>(kColumns); ++i) AddGlyph(statusPad, line[i]);
  wattrset(statusPad, A_NORMAL);
}

void CursesConsole::Refresh() {
  if (!scrollback_->IsScrolled()) {
    ShowPads(statusPad, textPad);
    return;
  }
  // The status row says that the view is scrolled, in the status row's own colours reversed.
  werase(viewStatusPad);
  wattrset(viewStatusPad, A_REVERSE);
  mvwprintw(viewStatusPad, 0, 0, " Scrolled back %zu lines: Shift+PgUp/Shift+PgDn, any other key returns",
            scrollback_->offset());
  wattrset(viewStatusPad, A_NORMAL);
  scrollback_->Draw(viewPad, textPad, kTextRows, kColumns);
  wmove(viewPad, kTextRows - 1, 0);
  ShowPads(viewStatusPad, viewPad);
}

// Shift+PgUp and Shift+PgDn page through the scrollback; any other key returns to the live
// window first.
bool CursesConsole::Scrolled(int code) {
  constexpr std::size_t kPage = kTextRows - 1;
  if (code == KEY_SPREVIOUS || code == KEY_SNEXT) {
    const bool wasScrolled = scrollback_->IsScrolled();
    if (code == KEY_SPREVIOUS) scrollback_->PageBack(kPage);
    else scrollback_->PageForward(kPage);
    if (!wasScrolled && scrollback_->IsScrolled()) cursorBeforeScrolling_ = curs_set(0);
    if (wasScrolled && !scrollback_->IsScrolled()) curs_set(cursorBeforeScrolling_);
    Refresh();
    return true;
  }
  if (scrollback_->IsScrolled()) {
    scrollback_->ReturnToLive();
    curs_set(cursorBeforeScrolling_);
    Refresh();
  }
  return false;
}

// The next key from the terminal, as a curses key code; a resize is dealt with on the way.
int CursesConsole::NextKeyCode() {
  Refresh();
  for (;;) {
    const int code = wgetch(stdscr);
    if (Scrolled(code)) continue;
    if (code != KEY_RESIZE) return code;
    erase();
    wnoutrefresh(stdscr);
    Refresh();
  }
}

std::optional<Key> CursesConsole::ReadKey() {
  for (;;) {
    const int code = NextKeyCode();
    if (code == ERR) return std::nullopt;  // the terminal has gone
    if (code == 27 && AltUFollows()) return Key(ExtendedKey::Undo);
    if (code == 27 && DroppedUnknownSequence()) continue;
    if (auto key = KeyOfCode(code)) return key;
  }
}

// After Esc: Alt+U, as terminals send it (Esc u), is the undo key.
bool CursesConsole::AltUFollows() {
  wtimeout(stdscr, 0);
  const int next = wgetch(stdscr);
  wtimeout(stdscr, -1);
  if (next == 'u' || next == 'U') return true;
  if (next != ERR) ungetch(next);
  return false;
}

// After Esc: the rest of an escape sequence that the terminal description does not know has
// arrived with it, and is dropped whole (a control sequence up to its final character, or Esc O
// and one character). An Esc that came alone, or before another key, stays a key of its own.
bool CursesConsole::DroppedUnknownSequence() {
  wtimeout(stdscr, 0);
  const int next = wgetch(stdscr);
  wtimeout(stdscr, kEscapeDelayMs);
  bool dropped = true;
  if (next == 'O') {
    wgetch(stdscr);
  } else if (next == '[') {
    for (int c = wgetch(stdscr); c != ERR && !(c >= 0x40 && c <= 0x7E); c = wgetch(stdscr)) {
    }
  } else {
    if (next != ERR) ungetch(next);
    dropped = false;
  }
  wtimeout(stdscr, -1);
  return dropped;
}

std::optional<std::string> CursesConsole::ReadPauseLine() {
  std::string line;
  for (;;) {
    const std::optional<Key> key = ReadKey();
    if (!key) return std::nullopt;
    const char c = key->character();
    if (c == '\r') {
      Show("\r\n");
      return line;
    }
    if (c == '\b') {
      if (!line.empty()) {
        line.pop_back();
        Show("\b \b");
      }
    } else if (c >= 32 && c < 127) {
      line += c;
      ShowCharacter(c);
    }
  }
}

void CursesConsole::Delay(int milliseconds) {
  Refresh();
  if (milliseconds > 0) napms(milliseconds);
}

void CursesConsole::Tone(int, int milliseconds) {
  beep();
  Delay(milliseconds);
}

}  // namespace quelm
