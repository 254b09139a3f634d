#pragma once
// The line editor: every line the player types is read here. It echoes keys, upper-cases the
// line, handles Backspace, and turns single keys into whole commands (function and cursor keys
// through the key table, "-", "+" and "?").

#include <string>
#include <string_view>

#include "console/game_output.h"
#include "console/line_history.h"
#include "console/key.h"

namespace quelm {

struct EditedLine {
  std::string text;            // at most 80 characters, upper case
  bool keysExplained = false;  // "?" showed the EXPLAIN KEYS screen
  bool inputEnded = false;     // the input ended before the line was finished
};

// With a history, Ctrl+P and Ctrl+N bring back its lines, and the finished line joins it.
EditedLine ReadCommandLine(GameOutput& out, bool functionKeysEnabled, bool upperCaseEcho,
                           LineHistory* history = nullptr);

// The key table: the command an extended key types.
std::string_view KeyCommand(ExtendedKey key);

// The EXPLAIN KEYS screen with its key picture, ending in the pause. Returns false when the
// input ended during the pause.
bool ExplainKeys(GameOutput& out);

}  // namespace quelm
