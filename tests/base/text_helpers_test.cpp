// The text helpers: whole-text rewriting, and the first word of a text and what follows it.

#include "base/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace quelm {
namespace {

struct ReplaceCase {
  const char* find;
  const char* replacement;
  std::string text;
  bool lower;
  std::string expected;
};

TEST(ReplaceAll, RewritesEveryOccurrence) {
  const ReplaceCase cases[] = {
      {"A", "B", "AAA", false, "BBB"},
      {"$NOUN$", "LAMP", "The $NOUN$ and the $NOUN$.", true, "The lamp and the lamp."},
      {"$NAME$", "Bill", "$NAME$ shrugs.", false, "Bill shrugs."},
      {"$NOUN$", "", "The $NOUN$.", true, "The ."},
      // The search starts again from the front, so a replacement can complete a new match.
      {"AB", "A", "AABB", false, "AA"},
      {"  ", " ", "A      B", false, "A B"},
      {"X", "Y", "no match", false, "no match"},
      {"", "Y", "ABC", false, "ABC"},
      // A replacement that holds find is applied once, left to right, instead of for ever.
      {"A", "AA", "ABA", false, "AABAA"},
      {"A", "xAx", "AA", true, "xaxxax"},
  };
  for (const ReplaceCase& c : cases) {
    Line text = c.text;
    ReplaceAll(c.find, c.replacement, text, c.lower);
    EXPECT_EQ(text.str(), c.expected) << c.find << " -> " << c.replacement << " in " << c.text;
  }
}

TEST(ReplaceAll, GrowthIsCutAt80) {
  Line text = std::string(40, ',');
  ReplaceAll(",", " AND ", text, false);
  std::string expected;
  for (int i = 0; i < 16; ++i) expected += " AND ";
  EXPECT_EQ(text.str(), expected);
}

TEST(ReplaceAll, ReplacementHoldingFindStillEndsOnAFullLine) {
  Line text = std::string(80, 'A');
  ReplaceAll("A", "AAAAA", text, false);
  EXPECT_EQ(text.str(), std::string(80, 'A'));
}

TEST(FirstWord, TakesTheFirstRunOfWordCharacters) {
  struct Case {
    std::string text, first, rest;
  };
  const Case cases[] = {
      {"", "", " "},
      {"   ", "", " "},
      {"...!!", "", " "},
      {"GET LAMP", "GET", " LAMP "},
      {"  ,GET, LAMP", "GET", ", LAMP "},
      {"T-SHIRT_2 ON", "T-SHIRT_2", " ON "},
      {"DON'T", "DON", "'T "},
      {"lower case", "lower", " case "},
      {std::string(30, 'Q') + " X", std::string(22, 'Q'), std::string(8, 'Q') + " X "},
      {std::string(80, 'Y'), std::string(22, 'Y'), std::string(58, 'Y') + " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWord(c.text).str(), c.first) << c.text;
    EXPECT_EQ(RestAfterFirstWord(c.text).str(), c.rest) << c.text;
  }
  // The rest keeps 80 characters.
  EXPECT_EQ(RestAfterFirstWord("A " + std::string(79, 'B')).str(), " " + std::string(79, 'B'));
}

}  // namespace
}  // namespace quelm
