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
  bool tracing = false;
  // The token's parameters. They keep their earlier values when a token has fewer.
  std::int16_t p1 = 0;
  std::int16_t p2 = 0;

  World& world() { return game.world; }
  GameState& state() { return game.world.state; }
  ParsedCommand& sentence() { return game.parser.command; }
};

// How the evaluation goes on after an action.
enum class ActionFlow {
  Continue,    // the next token
  EndCommand,  // ok := false: the next command of the set is tried
  EndSet,      // ok := false, and no further command of the set is tried
  Redirect,    // the command ends and the set of the record after it takes over
};

using ConditionHandler = bool (*)(TokenContext&);
using ActionHandler = ActionFlow (*)(TokenContext&);

// Flags, counters and variables a token may name; tokens naming others do nothing.
inline bool IsFlagIndex(int i) { return i >= 0 && i < kFlagCount; }
inline bool IsCounterIndex(int i) { return i >= 0 && i < kCounterCount; }
inline bool IsVariableIndex(int i) { return i >= 0 && i < kVariableCount; }

inline constexpr int kFirstCondition = 0;
inline constexpr int kLastCondition = 89;
inline constexpr int kFirstAction = 92;
inline constexpr int kLastAction = 171;

// The truth of condition token (0 to 89).
bool TestCondition(TokenContext& context, int token);
// Performs action token (92 to 171).
ActionFlow PerformAction(TokenContext& context, int token);

}  // namespace quelm
