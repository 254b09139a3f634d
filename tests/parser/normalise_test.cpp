#include "parser/normalise.h"

#include <gtest/gtest.h>

#include <string>

#include "parser_world.h"

namespace quelm::testing {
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

TEST(NormaliseInput, RewritesSeparatorsAndTwoWordPrepositions) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"LAMP, KEY", "LAMP AND KEY"},
      {"LAMP,,KEY", "LAMP AND KEY"},
      {"N;E", "N AND E"},
      {"GET  LAMP    NOW", "GET LAMP NOW"},
      {"GET LAMP AND AND KEY", "GET LAMP AND KEY"},
      {"GET LAMP AND THEN N", "GET LAMP AND N"},
      {"PUT COIN IN TO SLOT", "PUT COIN INTO SLOT"},
      {"WAIT NEAR BY DOOR", "WAIT BY DOOR"},
      {"STAND NEXT TO TREE", "STAND NEAR TREE"},
      {"BILL, GO NORTH", "BILL AND GO NORTH"},
      // The rows that need a blank on both sides do not match at the ends of the line.
      {"AND THEN GO", "AND THEN GO"},
      {"IN TO", "IN TO"},
      {" NEXT TO", " NEXT TO"},
      {"GO,", "GO AND "},
  };
  for (const auto& [typed, expected] : cases) {
    Line text = typed;
    NormaliseInput(text);
    EXPECT_EQ(text.str(), expected) << typed;
  }
}

TEST(NormaliseInput, LongerLineIsCutAt80) {
  Line text = std::string(70, 'X') + ",Y,Z";
  NormaliseInput(text);
  EXPECT_EQ(text.str(), std::string(70, 'X') + " AND Y AND");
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

struct AddresseeCase {
  std::string typed;  // before NormaliseInput
  int addressee;
  std::string name;
  std::string rest;
};

TEST(RecogniseAddressee, TakesTheSpokenToOffTheLine) {
  const AddresseeCase cases[] = {
      {"BILL, GO NORTH", kBill, "Bill", " GO NORTH  "},
      {"BILL", kBill, "Bill", " "},
      {"WARDEN, HALT", kGuard, "Warden", " HALT  "},
      {"ANYONE, OPEN DOOR", 106, "Anyone", " OPEN DOOR  "},
      {"ANYBODY SIT", 106, "Anybody", " SIT "},
      {"EVERYBODY, SIT", 107, "Everybody", " SIT  "},
      // The keywords win over a creature of the same name.
      {"EVERYONE SIT", 107, "Everyone", " SIT "},
      {"GET LAMP", 0, "", "GET LAMP"},
      {"LAMP, GO", 0, "", "LAMP AND GO"},
      {"", 0, "", ""},
  };
  for (const AddresseeCase& c : cases) {
    TestGame t;
    BuildParserWorld(t);
    t.game().parser.addresseeName = "Stale";
    Line line = c.typed;
    NormaliseInput(line);
    RecogniseAddressee(t.game(), line);
    EXPECT_EQ(t.game().parser.addressee, c.addressee) << c.typed;
    EXPECT_EQ(t.game().parser.addresseeName.str(), c.name) << c.typed;
    EXPECT_EQ(line.str(), c.rest) << c.typed;
  }
}

TEST(RecogniseAddressee, NameAloneLeavesASentenceWithoutWords) {
  TestGame t;
  BuildParserWorld(t);
  auto sentences = ParseLine(t.game(), "BILL");
  EXPECT_EQ(t.game().parser.addressee, kBill);
  ASSERT_EQ(sentences.size(), 1u);
  EXPECT_TRUE(sentences[0].parseError);
  EXPECT_EQ(t.TakeOutput(), "\nI don't understand  as a verb.\n");
}

struct SentenceCut {
  std::string line;
  std::string sentence;
  std::string rest;
  bool more;
};

TEST(NextSentence, CutsAtTheFirstThenOrAnd) {
  const SentenceCut cases[] = {
      {"N AND E", "N", "E", true},
      {"N THEN LOOK", "N", " LOOK", true},
      {"A THEN B AND C", "A", " B AND C", true},
      {"A AND B THEN C", "A", "B THEN C", true},
      {"UNLOCK DOOR AND ", "UNLOCK DOOR", "", true},
      {" AND ", "", "", true},
      {"GET LAMP", "GET LAMP", "GET LAMP", false},
      {"UNLOCK DOOR AND", "UNLOCK DOOR AND", "UNLOCK DOOR AND", false},
      {"ANDROID THENCE", "ANDROID THENCE", "ANDROID THENCE", false},
  };
  for (const SentenceCut& c : cases) {
    ParserState parser;
    parser.remainingLine = c.line;
    NextSentence(parser);
    EXPECT_EQ(parser.currentSentence.str(), c.sentence) << c.line;
    EXPECT_EQ(parser.remainingLine.str(), c.rest) << c.line;
    EXPECT_EQ(parser.moreSentences, c.more) << c.line;
    EXPECT_EQ(parser.compoundLine, c.more) << c.line;
  }
}

TEST(NextSentence, LastSentenceStaysInTheRestOfTheLine) {
  ParserState parser;
  parser.remainingLine = "N AND E";
  NextSentence(parser);
  NextSentence(parser);
  EXPECT_EQ(parser.currentSentence.str(), "E");
  EXPECT_EQ(parser.remainingLine.str(), "E");
  EXPECT_FALSE(parser.moreSentences);
  EXPECT_TRUE(parser.compoundLine);
}

}  // namespace
}  // namespace quelm::testing
