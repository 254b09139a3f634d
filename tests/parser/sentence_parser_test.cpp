/*
 * These tests drive whole typed lines through ParseLine on the small parser world. For each line
 * they compare every sentence's words and thing numbers, or the exact complaint the parser wrote.
 * The fixture builds the world before each test, and Parse flattens each ParsedCommand into a
 * Parsed value that can be compared and printed. Checks on parseError read the parser's last
 * command, and TakeOutput drains what the parse wrote so that each case is judged on its own text.
 * A seeded robustness test then feeds thousands of random lines and checks that each one finishes.
 */
#include "parser/sentence_parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "parser_world.h"

namespace quelm::testing {
namespace {

// The words of a parsed sentence, for comparison in one go.
struct Parsed {
  // The fields are held as plain strings so that a whole expected sentence can be written as one
  // brace list and compared at once.
  std::string verb, noun, preposition, object, nounAdjective, objectAdjective, typedVerb;
  int nounId = 0, objectId = 0;
  // The defaulted comparison checks all nine members in declaration order, so a wrong id fails a
  // case just as a wrong word does.
  bool operator==(const Parsed&) const = default;
};

// Copies the words with str() and the two thing numbers, in the same order as the fields of
// Parsed.
Parsed Of(const ParsedCommand& c) {
  return {c.verbWord.str(), c.nounWord.str(), c.prepositionWord.str(), c.objectWord.str(), c.nounAdjective.str(),
          c.objectAdjective.str(), c.typedVerb.str(), c.nounId, c.objectId};
}

// gtest finds this overload by argument-dependent lookup, so a failed EXPECT_EQ shows the fields
// split by bars instead of raw bytes.
void PrintTo(const Parsed& p, std::ostream* os) {
  *os << "{" << p.verb << "|" << p.noun << "|" << p.preposition << "|" << p.object << "| adj " << p.nounAdjective
      << "|" << p.objectAdjective << "| typed " << p.typedVerb << "| ids " << p.nounId << "," << p.objectId << "}";
}

class SentenceParser : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so world edits such as verbSynonyms or pronoun state
  // never carry from one test into another.
  void SetUp() override { BuildParserWorld(t); }

  std::vector<Parsed> Parse(const std::string& line) {
    std::vector<Parsed> result;
    for (const ParsedCommand& c : ParseLine(t.game(), line)) result.push_back(Of(c));
    return result;
  }

  TestGame t;
};

struct Complaint {
  std::string line;
  std::string output;  // everything the parse wrote
};

TEST_F(SentenceParser, ComplaintsRejectTheSentence) {
  // Thirteen words is one more than the twelve a sentence can hold, which trips "Too many words"
  // on any line that carries it.
  const std::string thirteen = "1 2 3 4 5 6 7 8 9 10 11 12 13";
  const Complaint cases[] = {
      {"", "\nEh?\n"},
      {"XYZZY", "\nI don't understand XYZZY as a verb.\n"},
      {"GO NORTH", "\nI don't understand GO as a verb.\n"},
      {"BILL, GO NORTH", "\nI don't understand GO as a verb.\n"},
      {"GET XYZZY", "\nI don't understand XYZZY as a noun.\n"},
      {"TAKE RED", "\nI don't understand RED as a noun.\n"},
      {"SHOW SCORE", "\nI don't understand SCORE as a noun.\n"},
      {"LOOK AT XYZZY", "\nYou see nothing unusual.\n"},
      {"EXAMINE XYZZY", "\nYou see nothing unusual.\n"},
      {"GET LAMP XYZZY", "\nI don't understand XYZZY as a preposition\n"},
      {"UNLOCK DOOR AND", "\nI don't understand AND as a preposition\n"},
      {"PUT LAMP IN XYZZY", "\nI don't understand XYZZY as the object of a preposition.\n"},
      {"LOOK UNDER XYZZY", "\nI don't understand XYZZY as the object of a preposition.\n"},
      {"LOOK UNDER", "\nI don't understand  as the object of a preposition.\n"},
      {"N N N N N N N N N N N N N", "\nToo many words in sentence\n"},
      // Only the end of the parse stops it: a second complaint may follow the first.
      {"XYZZY " + thirteen, "\nToo many words in sentence\nI don't understand XYZZY as a verb.\n"},
      // On a line of several sentences.
      {"GET LAMP AND XYZZY", "\n\nI don't understand XYZZY as either a verb or a noun.\n"},
      {"PUT LAMP AND BALL", "\nYou need a preposition and object whenever you try to \"PUT LAMP\"!\n"},
      {"UNLOCK DOOR AND ", "\nYou need a preposition and object whenever you try to \"UNLOCK DOOR\"!\n"},
      {"GET LAMP AND PUT BALL", "\n\nYou need a preposition and object whenever you try to \"PUT BALL\"!\n"},
      {"PUT LAMP IN BOX AND KEY", "\n\nYou need a preposition and object whenever you try to \"PUT KEY\"!\n"},
      // A look-ahead over more than 12 words rejects the sentence even when it finds its object.
      {"PUT LAMP AND BALL IN BOX " + thirteen, "\nToo many words in sentence\n"},
  };
  // Cases run one after another on the same fixture. ParseLine stops at the first failing
  // sentence, so parser.command holds that failure whichever sentence of the line it came from.
  for (const Complaint& c : cases) {
    std::vector<Parsed> sentences = Parse(c.line);
    EXPECT_TRUE(t.game().parser.command.parseError) << c.line;
    EXPECT_EQ(t.TakeOutput(), c.output) << c.line;
  }
}

struct Success {
  std::string line;
  std::vector<Parsed> sentences;
};

TEST_F(SentenceParser, SentencesThatParse) {
  // The expectations show several rules. LOOK UNDER puts the same thing in both noun and object. A
  // plain LAMP resolves to the brass lamp in the player's room and not the old lamp in room 3.
  // Numbers and ALL are noun words with no thing, so their id is 0. A sentence that borrows its
  // verb reports that verb in lower case as typed, as in the second "get".
  const Success cases[] = {
      {"LOOK UNDER BED", {{"LOOK", "BED", "UNDER", "BED", "", "", "look", kBed, kBed}}},
      {"LOOK UNDER RED BALL", {{"LOOK", "BALL", "UNDER", "BALL", "RED", "RED", "look", kRedBall, kRedBall}}},
      {"PICK UP LAMP", {{"GET", "LAMP", "", "", "", "", "pick up", kBrassLamp, 0}}},
      {"L AT LAMP", {{"EXAMINE", "LAMP", "", "", "", "", "look at", kBrassLamp, 0}}},
      {"TAKE RED BALL", {{"GET", "BALL", "", "", "RED", "", "take", kRedBall, 0}}},
      {"GET OLD LAMP", {{"GET", "LAMP", "", "", "OLD", "", "get", kOldLamp, 0}}},
      {"GET THE LAMP NOW PLEASE", {{"GET", "LAMP", "", "", "", "", "get", kBrassLamp, 0}}},
      {"PUT SMALL KEY IN WOODEN BOX",
       {{"PUT", "KEY", "IN", "BOX", "SMALL", "WOODEN", "put", kSmallKey, kWoodenBox}}},
      {"PUT KEY IN", {{"PUT", "KEY", "IN", "", "", "", "put", kSmallKey, 0}}},
      {"ASK WARDEN ABOUT MONEY", {{"ASK", "GUARD", "ABOUT", "COINS", "", "", "ask", kGuard, kCoins}}},
      {"GET 5", {{"GET", "5", "", "", "", "", "get", 0, 0}}},
      {"N", {{"NORTH", "", "", "", "", "", "north", 0, 0}}},
      {"NORTH XYZZY", {{"NORTH", "XYZZY", "", "", "", "", "north", 0, 0}}},
      {"EXAMINE", {{"EXAMINE", "", "", "", "", "", "examine", 0, 0}}},
      {"GET ALL", {{"GET", "ALL", "", "", "", "", "get", 0, 0}}},
      {"GET LAMP AND KEY",
       {{"GET", "LAMP", "", "", "", "", "get", kBrassLamp, 0}, {"GET", "KEY", "", "", "", "", "get", kSmallKey, 0}}},
      {"TAKE LAMP, RED BALL",
       {{"GET", "LAMP", "", "", "", "", "take", kBrassLamp, 0}, {"GET", "BALL", "", "", "RED", "", "get", kRedBall, 0}}},
      {"PUT LAMP AND KEY IN BOX",
       {{"PUT", "LAMP", "IN", "BOX", "", "", "put", kBrassLamp, kWoodenBox},
        {"PUT", "KEY", "IN", "BOX", "", "", "put", kSmallKey, kWoodenBox}}},
      // The look-ahead drops the object's adjective.
      {"PUT LAMP AND KEY IN WOODEN BOX",
       {{"PUT", "LAMP", "IN", "BOX", "", "", "put", kBrassLamp, kWoodenBox},
        {"PUT", "KEY", "IN", "BOX", "", "", "put", kSmallKey, kWoodenBox}}},
      {"N AND E THEN LOOK",
       {{"NORTH", "", "", "", "", "", "north", 0, 0},
        {"EAST", "", "", "", "", "", "east", 0, 0},
        {"LOOK", "", "", "", "", "", "look", 0, 0}}},
      // A sentence without a verb, already twelve words long, loses its last word to the verb.
      {"GET LAMP AND KEY 1 2 3 4 5 6 7 8 9 10 11",
       {{"GET", "LAMP", "", "", "", "", "get", kBrassLamp, 0}, {"GET", "KEY", "1", "2", "", "", "get", kSmallKey, 0}}},
  };
  // Each line must parse with no error left on its last command.
  for (const Success& c : cases) {
    EXPECT_EQ(Parse(c.line), c.sentences) << c.line;
    EXPECT_FALSE(t.game().parser.command.parseError) << c.line;
  }
}

// The parse writes one newline for each sentence it starts, so two sentences give two.
TEST_F(SentenceParser, EveryParseStartsOnAFreshLine) {
  Parse("N AND E");
  EXPECT_EQ(t.TakeOutput(), "\n\n");
}

TEST_F(SentenceParser, PronounsReferToTheLastNoun) {
  Parse("GET RED BALL");
  EXPECT_EQ(Parse("EXAMINE IT"), (std::vector<Parsed>{{"EXAMINE", "BALL", "", "", "RED", "", "examine", kRedBall, 0}}));
  // A pronoun as the object does not change the referent.
  EXPECT_EQ(Parse("PUT KEY IN IT"), (std::vector<Parsed>{{"PUT", "KEY", "IN", "BALL", "", "RED", "put", kSmallKey, kRedBall}}));
  // After "PUT KEY IN IT" the referent is the key, the noun of that sentence, so DROP IT acts on
  // the key.
  EXPECT_EQ(Parse("DROP IT"), (std::vector<Parsed>{{"DROP", "KEY", "", "", "", "", "drop", kSmallKey, 0}}));
  // A sentence that fails, or is empty, keeps the referent.
  Parse("GET XYZZY");
  Parse("");
  // The failed and empty parses above leave the key as referent, and THEM resolves to it like IT.
  EXPECT_EQ(Parse("EXAMINE THEM"), (std::vector<Parsed>{{"EXAMINE", "KEY", "", "", "", "", "examine", kSmallKey, 0}}));
  // A sentence without a noun leaves nothing to refer to.
  Parse("LOOK");
  // With no referent, IT resolves to an empty noun with id 0, and the sentence still parses
  // without error.
  EXPECT_EQ(Parse("EXAMINE IT"), (std::vector<Parsed>{{"EXAMINE", "", "", "", "", "", "examine", 0, 0}}));
  EXPECT_FALSE(t.game().parser.command.parseError);
}

TEST_F(SentenceParser, TypedSynonymBecomesTheThingsName) {
  // Entry 33 of verbSynonyms belongs to GET, so GRAB becomes GET while typedVerb keeps "grab".
  t.world().verbSynonyms[33] = " GRAB ";
  EXPECT_EQ(Parse("GRAB GOLD"), (std::vector<Parsed>{{"GET", "COINS", "", "", "", "", "grab", kCoins, 0}}));
  // The pronoun keeps the word the player typed, GOLD, even though the parsed noun word became
  // COINS.
  EXPECT_EQ(t.game().parser.pronounNoun.str(), "GOLD");
}

// Typed lines of any ASCII, vocabulary mixed with noise, of any length: every line ends, and
// what the parser leaves behind is within its capacities.
TEST(SentenceParserRobustness, AnyTypedLineEnds) {
  // Every line the game reads from input during the run gets the reply OLD. There are 4000 of
  // them, enough for the 3000 lines below.
  std::string replies;
  for (int i = 0; i < 4000; ++i) replies += "OLD\n";
  TestGame t(replies);
  BuildParserWorld(t);
  // With the old lamp moved into room 2, LAMP names two things in the player's room.
  t.world().Noun(kOldLamp).location = 2;
  t.world().verbSynonyms[33] = " GRAB ";
  const std::vector<std::string> vocabulary = {
      "GET", "PUT", "LAMP", "OLD", "IN", "BOX", "AND", "THEN", ",", ";", "IT", "THE", "BILL", "EVERYONE",
      "PICK", "UP", "LOOK", "UNDER", "N", "-", "'", "  ", "999999999999999999999999999999", "GRAB", "ASK"};
  // A fixed seed makes every run feed the same 3000 lines, so a failure can be repeated.
  std::mt19937 random(12345);
  int line = 0;
  for (; line < 3000; ++line) {
    std::string typed;
    // Each line has 0 to 39 parts, and the cut to 200 characters below bounds the longest ones.
    const int parts = static_cast<int>(random() % 40);
    for (int p = 0; p < parts; ++p) {
      if (random() % 3 == 0) {
        // About a third of the parts are a single raw character from 0 to 127, control characters
        // included.
        typed += static_cast<char>(random() % 128);
      } else {
        typed += vocabulary[random() % vocabulary.size()] + " ";
      }
    }
    try {
      for (const ParsedCommand& c : ParseLine(t.game(), typed.substr(0, 200))) {
        // 22 is the longest word Tokenise keeps, as the vocabulary tests show, so longer verb text
        // would mean a word outgrew its slot.
        EXPECT_LE(c.verbWord.size(), 22u);
        EXPECT_LE(c.typedVerb.size(), 22u);
      }
    } catch (const GameEnd&) {
      break;
    }
    // Output is drained each round so that it does not pile up over 3000 lines.
    t.TakeOutput();
  }
  EXPECT_EQ(line, 3000);
}

}  // namespace
}  // namespace quelm::testing
