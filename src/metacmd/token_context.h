#pragma once
// What a condition or action token works on while a command's token list is evaluated: the game,
// the words of this pass (a redirection writes into them), the command and the parameters.

#include <cstdint>

#include "base/text.h"
#include "game/game.h"

namespace quelm {

struct TokenContext {
  Game& game;
  Word& verb;    // the words given to this pass of RunCommands
  Word& noun;
  Word& object;
  int command = 0;    // number of the command whose tokens are evaluated
  int token = 0;      // the token being performed
  bool tracing = false;
  // The token's parameters. They keep their earlier values when a token has fewer.
  std::int16_t p1 = 0;
  std::int16_t p2 = 0;

  World& world() { return game.world; }
  GameState& state() { return game.world.state; }
  ParsedCommand& sentence() { return game.parser.command; }
};

// How the evaluation goes on after a token.
enum class ActionFlow {
  Continue,    // the next token
  EndCommand,  // ok := false: the next command of the set is tried
  EndSet,      // ok := false, and no further command of the set is tried
  Redirect,    // the command ends and the set of the record after it takes over
  EndList,     // the token list ends here, whatever a NOT before the token says
};

// What performing a token leaves: the truth so far, and how the evaluation goes on.
struct TokenResult {
  bool ok = true;
  ActionFlow flow = ActionFlow::Continue;
};

// Flags, counters and variables a token may name; tokens naming others do nothing.
inline bool IsFlagIndex(int i) { return i >= 0 && i < kFlagCount; }
inline bool IsCounterIndex(int i) { return i >= 0 && i < kCounterCount; }
inline bool IsVariableIndex(int i) { return i >= 0 && i < kVariableCount; }

}  // namespace quelm
