#pragma once
// The interpreter's own commands, typed as lines that start with "/": /UNDO, /RECORD, /REPLAY,
// /STOP and /HELP. They take no turn and say what they did in a line of their own.

#include <string_view>

#include "console/recording_console.h"
#include "game/interpreter.h"

namespace quelm {

class InterpreterCommands : public Interpreter {
 public:
  explicit InterpreterCommands(RecordingConsole& keyboard) : keyboard_(keyboard) {}
  void Run(Game& game, std::string_view line) override;

 private:
  void Record(Game& game, std::string_view name);
  void Replay(Game& game, std::string_view name);
  void Stop(Game& game);

  RecordingConsole& keyboard_;
};

// /UNDO: the last line that played a turn taken back, then the room shown afresh.
void UndoLastLine(Game& game);

// The largest recording replayed.
inline constexpr std::size_t kMaxRecordingBytes = 1 << 20;

}  // namespace quelm
