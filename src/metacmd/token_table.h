#pragma once
// The 172 tokens of meta-commands: conditions 0 to 89, NOT (90) and OR (91), actions 92 to 171.
// One row per token holds its number, its name, the kinds of the parameters that follow it in a
// token list, and the handler that performs it; the table is checked complete when compiled.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quelm {

struct TokenContext;
struct TokenResult;

enum class ParamKind { Number, Room, Thing, Place, Noun, Creature, Flag, Counter, Variable, Message, Question };

// The kinds of a token's parameters: none, one or two.
class ParamList {
 public:
  constexpr ParamList() = default;
  constexpr ParamList(ParamKind first) : kinds_{first}, count_(1) {}  // NOLINT: a row's single parameter
  constexpr ParamList(ParamKind first, ParamKind second) : kinds_{first, second}, count_(2) {}
  constexpr std::size_t size() const { return count_; }
  constexpr bool empty() const { return count_ == 0; }
  constexpr ParamKind operator[](std::size_t i) const { return kinds_[i]; }

 private:
  std::array<ParamKind, 2> kinds_{};
  std::size_t count_ = 0;
};

// Performs a token whose parameters are in the context. ok is the truth of the list so far; the
// result gives the truth after the token and how the evaluation goes on.
using TokenHandler = TokenResult (*)(TokenContext& context, bool ok);

// A row names all four: with no default, a table that leaves out a token or a handler does not
// compile.
struct TokenRow {
  constexpr TokenRow(int number, std::string_view name, ParamList params, TokenHandler perform)
      : number(number), name(name), params(params), perform(perform) {}

  int number;
  std::string_view name;
  ParamList params;
  TokenHandler perform;
};

inline constexpr int kTokenNot = 90;
inline constexpr int kTokenOr = 91;
inline constexpr int kLastToken = 171;

// The table, indexed by token number.
const std::array<TokenRow, kLastToken + 1>& TokenTable();
// The row of a token; a number outside 0 to 171 gets the illegal token's row: no parameters, and
// a handler that reports the number and ends the command's token list.
const TokenRow& TokenRowFor(int token);
// The number of parameters that follow a token; tokens outside 0 to 171 have none.
int TokenParamCount(int token);
// The token of this name; nothing when there is none.
std::optional<int> TokenByName(std::string_view name);

}  // namespace quelm
