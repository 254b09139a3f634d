/*
 * Tests the steps that turn a typed line into sentences. NormaliseInput rewrites separators and
 * two-word prepositions. RecogniseAddressee then removes a leading creature name or group word,
 * recording who is spoken to. NextSentence cuts what remains at the first THEN or AND. The tests
 * feed RecogniseAddressee already normalised text, so the comma after a name has become AND by
 * then. Most tests call these functions directly on a Line or a ParserState, and one runs
 * ParseLine on the fixture world.
 */
#include "parser/normalise.h"

#include <gtest/gtest.h>

#include <string>

#include "parser_world.h"

namespace quelm::testing {
namespace {

TEST(NormaliseInput, RewritesSeparatorsAndTwoWordPrepositions) {
  // Commas and semicolons become AND and runs of blanks shrink to one. A doubled AND or AND THEN
  // folds to a single AND. IN TO becomes INTO, NEAR BY becomes BY, and NEXT TO becomes NEAR.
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
  // Seventy X's plus ",Y,Z" would grow to 82 characters as "XX… AND Y AND Z". Only the first 80
  // are kept, which ends at the second AND.
  Line text = std::string(70, 'X') + ",Y,Z";
  NormaliseInput(text);
  EXPECT_EQ(text.str(), std::string(70, 'X') + " AND Y AND");
}

// rest is the line left after the name and its following AND are taken off, with its blanks kept.
struct AddresseeCase {
  std::string typed;  // before NormaliseInput
  int addressee;
  std::string name;
  std::string rest;
};

// addresseeName starts as "Stale" to show it is cleared when no name leads the line. 106 stands
// for ANYONE and ANYBODY, and 107 for EVERYBODY and EVERYONE. WARDEN yields kGuard with the stored
// name "Warden".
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

// With only a name typed, the addressee is set but the sentence left is blank. The verb lookup
// fails with an empty word, which leaves two blanks in the message.
TEST(RecogniseAddressee, NameAloneLeavesASentenceWithoutWords) {
  TestGame t;
  BuildParserWorld(t);
  auto sentences = ParseLine(t.game(), "BILL");
  EXPECT_EQ(t.game().parser.addressee, kBill);
  ASSERT_EQ(sentences.size(), 1u);
  EXPECT_TRUE(sentences[0].parseError);
  EXPECT_EQ(t.TakeOutput(), "\nI don't understand  as a verb.\n");
}

// more is expected for both moreSentences and compoundLine after a single cut.
struct SentenceCut {
  std::string line;
  std::string sentence;
  std::string rest;
  bool more;
};

// The earlier of THEN or AND wins, and each needs a blank on both sides. AND takes its blanks with
// it, while THEN leaves a leading blank in the rest. With no separator the whole line becomes the
// sentence and remainingLine keeps its text, so ANDROID, THENCE and a final AND without a trailing
// blank do not cut.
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

// The second call finds no separator in "E" and clears moreSentences. compoundLine stays true from
// the first cut, so it describes the whole line and not the last sentence.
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
