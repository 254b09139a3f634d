#pragma once
// Reading a command's 30 token positions as tokens with their parameters, the way the engine
// reads them. The trailing zeros that fill unused positions are left out.

#include <array>
#include <cstdint>
#include <vector>

#include "world/records.h"

namespace quelm::gamefile {

struct TokenStep {
  std::int16_t token;
  std::vector<std::int16_t> params;
  // A token of the table whose parameters fit in the 30 positions; otherwise the step is one raw
  // number with no parameters.
  bool named;
};

std::vector<TokenStep> WalkTokens(const std::array<std::int16_t, kTokenCount>& tokens);
// Whether the list holds the token RedirectTo.
bool Redirects(const std::array<std::int16_t, kTokenCount>& tokens);

}  // namespace quelm::gamefile
