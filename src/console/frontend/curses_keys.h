#pragma once
// The terminal's keys, as curses reports them, turned into the line editor's keys.

#include <optional>

#include "console/key.h"

namespace quelm {

// Teaches curses the keys of the numeric keypad in application mode (the mode curses switches
// the keypad to), whatever the terminal description says of them. Call once curses has started.
void LearnKeypadKeys();

// The key a curses key code stands for; nothing for a key that types nothing (keypad 5, keys
// the editor does not know, characters beyond ASCII).
std::optional<Key> KeyOfCode(int code);

}  // namespace quelm
