// The token table: every token's parameter count, its name found again, and numbers that are no
// token.

#include "metacmd/token_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quelm {
namespace {

// The tokens by parameter count, as ranges of numbers.
using Ranges = std::vector<std::pair<int, int>>;
// Any token from 0 to kLastToken that is in neither list is expected to take exactly one
// parameter.
const Ranges kNoParameters = {{3, 7},     {9, 9},     {32, 37},   {39, 48},   {55, 56},   {65, 66},
                              {78, 78},   {84, 91},   {105, 111}, {114, 114}, {120, 120}, {127, 127},
                              {134, 138}, {141, 143}, {145, 145}, {147, 147}, {149, 149}, {167, 171}};
const Ranges kTwoParameters = {{19, 20},   {70, 77},   {93, 93},   {98, 98},   {113, 113},
                               {117, 118}, {121, 122}, {128, 128}, {150, 151}, {153, 153}, {159, 164}};

// Bounds are inclusive, so {9, 9} covers the single token 9.
bool InRanges(const Ranges& ranges, int token) {
  for (auto [low, high] : ranges) {
    if (token >= low && token <= high) return true;
  }
  return false;
}

TEST(TokenTable, EachTokenHasItsParameterCount) {
  for (int token = 0; token <= kLastToken; ++token) {
    // The no-parameter list is checked first, so a number in both lists would be expected to have
    // 0.
    const int expected = InRanges(kNoParameters, token) ? 0 : InRanges(kTwoParameters, token) ? 2 : 1;
    EXPECT_EQ(TokenParamCount(token), expected) << token;
  }
}

// Every row's name leads back to its own number, while an unknown name or an empty name gives
// nullopt.
TEST(TokenTable, NamesLeadBackToTheirTokens) {
  for (const TokenRow& row : TokenTable()) EXPECT_EQ(TokenByName(row.name), row.number) << row.name;
  EXPECT_EQ(TokenByName("NoSuchToken"), std::nullopt);
  EXPECT_EQ(TokenByName(""), std::nullopt);
}

// Numbers outside the table report no parameters. They all share the row used for -1, whose
// perform differs from token 0's, so they never run token 0's action.
TEST(TokenTable, NumbersThatAreNoTokenHaveNoParameters) {
  for (int token : {-32768, -1, 172, 1000, 32767}) {
    EXPECT_EQ(TokenParamCount(token), 0) << token;
    EXPECT_EQ(TokenRowFor(token).perform, TokenRowFor(-1).perform) << token;
    EXPECT_NE(TokenRowFor(token).perform, TokenRowFor(0).perform) << token;
  }
}

}  // namespace
}  // namespace quelm
