#pragma once
// The 172 tokens of meta-commands: conditions 0 to 89, NOT (90) and OR (91), actions 92 to 171,
// each with its name and the kinds of the parameters that follow it in a token list.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quelm {

enum class ParamKind { Number, Room, Thing, Place, Noun, Creature, Flag, Counter, Variable, Message, Question };

struct TokenInfo {
  int number;
  std::string_view name;
  std::vector<ParamKind> params;
};

inline constexpr int kTokenNot = 90;
inline constexpr int kTokenOr = 91;
inline constexpr int kLastToken = 171;

// The table, indexed by token number.
const std::array<TokenInfo, kLastToken + 1>& TokenTable();
// The number of parameters that follow a token; tokens outside 0 to 171 have none.
int TokenParamCount(int token);
// The token of this name; nothing when there is none.
std::optional<int> TokenByName(std::string_view name);

}  // namespace quelm
