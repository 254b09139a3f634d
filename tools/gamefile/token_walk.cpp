/*
 * Splits a command's token array into steps, each a token with the parameters TokenParamCount
 * gives it, after dropping trailing zero tokens. Redirects tells whether any named step is
 * kRedirectTo.
 */
#include "gamefile/token_walk.h"

#include "metacmd/token_table.h"

namespace quelm::gamefile {

namespace {
constexpr int kRedirectTo = 127;
}

std::vector<TokenStep> WalkTokens(const std::array<std::int16_t, kTokenCount>& tokens) {
  int used = kTokenCount;
  while (used > 0 && tokens[used - 1] == 0) --used;
  std::vector<TokenStep> steps;
  for (int k = 0; k < used;) {
    const std::int16_t token = tokens[k];
    const int count = TokenParamCount(token);
    // Unknown tokens, and tokens whose parameters would run past the array, become single unnamed
    // steps. The bound is the whole array, so parameters may reach into the trimmed zeros.
    const bool named = token >= 0 && token <= kLastToken && k + count < kTokenCount;
    TokenStep step{token, {}, named};
    if (named) step.params.assign(tokens.begin() + k + 1, tokens.begin() + k + 1 + count);
    k += named ? count + 1 : 1;
    steps.push_back(std::move(step));
  }
  return steps;
}

bool Redirects(const std::array<std::int16_t, kTokenCount>& tokens) {
  for (const TokenStep& step : WalkTokens(tokens)) {
    if (step.named && step.token == kRedirectTo) return true;
  }
  return false;
}

}  // namespace quelm::gamefile
