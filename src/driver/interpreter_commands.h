#pragma once
// The interpreter's own commands, typed as lines that start with "/": /UNDO, /RECORD, /REPLAY,
// /STOP and /HELP. They take no turn and say what they did in a line of their own.

#include <string_view>

#include "game/interpreter.h"

namespace quelm {

class InterpreterCommands : public Interpreter {
 public:
  void Run(Game& game, std::string_view line) override;
};

// /UNDO: the last line that played a turn taken back, then the room shown afresh.
void UndoLastLine(Game& game);

}  // namespace quelm
