#include "console/frontend/terminal_description.h"

#include <unistd.h>

#include <cstdio>

#include <ncurses.h>
#include <term.h>

namespace quelm {
namespace {

const char* StringCapability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

int WriteTerminalByte(int c) { return std::putchar(c); }

}  // namespace

bool TerminalCanDrawTheScreen() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  const bool can = StringCapability("cup") && StringCapability("clear");
  del_curterm(cur_term);
  return can;
}

bool HasCursorStyles() { return StringCapability("Ss") != nullptr; }

// Curses has nothing left unwritten between its refreshes, so the style goes out in its place.
void SetCursorStyle(int style) {
  const char* setStyle = StringCapability("Ss");
  if (!setStyle) return;
  tputs(tiparm(setStyle, style), 1, WriteTerminalByte);
  std::fflush(stdout);
}

}  // namespace quelm
