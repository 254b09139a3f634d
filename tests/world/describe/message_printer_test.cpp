// PrintText: texts by kind and number, the placeholders, paging, and the descriptions of last
// resort.

#include <gtest/gtest.h>

#include "support/description_file.h"
#include "support/test_game.h"
#include "world/describe/message_printer.h"

namespace quelm {
namespace {


using testing::OpenDescriptions;
using testing::TestGame;

// Message 1 is the one line given to Print; the world has a lamp (300) and a troll (500).
class Placeholders : public ::testing::Test {
 protected:
  // The rock's adjective is a single space, so it prints as an empty word before the noun.
  void SetUp() override {
    // Rooms up to 3, nouns up to 301 and creatures up to 500, in the order SetUpWorld takes its
    // limits.
    t.SetUpWorld(3, 301, 500);
    World& w = t.world();
    w.Noun(300).name = "LAMP";
    w.Noun(300).adjective = "BRASS";
    w.Noun(301).name = "ROCK";
    w.Noun(301).adjective = " ";
  }

  // Each call replaces the description file with the one line as record 1 and points message 1 at
  // it, so every Print shows only that line.
  std::string Print(const std::string& line) {
    OpenDescriptions(t.game(), {line});
    t.world().messages[1] = DescriptionRef{1, 1};
    PrintText(t.game(), "MESSAGE", 1);
    // TakeOutput empties what was written, so each Print returns only its own text.
    return t.TakeOutput();
  }

  TestGame t;
};

// Values print signed, and #VAR05# with a leading zero reads as variable 5. Two markers side by
// side print with nothing between, so 7 then 3 gives 73.
TEST_F(Placeholders, NumbersOfVariablesAndCounters) {
  World& w = t.world();
  w.state.variables[5] = 12;
  w.state.variables[50] = 7;
  w.state.counters[1] = 3;
  w.state.counters[2] = -4;
  EXPECT_EQ(Print("You have #VAR5# gold coins."), "You have 12 gold coins.\n");
  EXPECT_EQ(Print("You have #VAR05# gold coins."), "You have 12 gold coins.\n");
  EXPECT_EQ(Print("#VAR50##CTR1# and #CTR2#"), "73 and -4\n");
  w.state.variables[5] = -3;
  EXPECT_EQ(Print("You have #VAR5# gold coins."), "You have -3 gold coins.\n");
}

// A marker prints only when # closes it right after its digits and the number is in range. #VAR50#
// prints, but #VAR51#, #VAR123# and #CTR99# stay as text, as do markers with no digits, a letter
// or a space.
TEST_F(Placeholders, MalformedMarkersStayAsTheyAre) {
  t.world().state.variables[5] = 12;
  for (const char* line : {"#VAR", "#VAR5", "#VAR51#", "#VARX#", "#VAR5 #", "#VAR123#", "a #CTR99# b", "#VAR#"}) {
    EXPECT_EQ(Print(line), std::string(line) + "\n") << line;
  }
  // A broken marker earlier on the line does not stop a good one after it.
  EXPECT_EQ(Print("#VAR #VAR5# #VAR9"), "#VAR 12 #VAR9\n") << "a good one among bad ones";
}

// $ADJECTIVE$ comes from the record of nounId, since the command holds no adjective word. It and
// the noun, preposition and object words print lower-cased, while $VERB$ keeps typedVerb and
// $NAME$ the addressee exactly as given.
TEST_F(Placeholders, WordsOfTheSentence) {
  ParsedCommand& command = t.game().parser.command;
  command.nounWord = "LAMP";
  command.nounId = 300;
  command.prepositionWord = "WITH";
  command.objectWord = "ROCK";
  command.typedVerb = "pick up";
  t.game().parser.addresseeName = "Bill";
  EXPECT_EQ(Print("The $ADJECTIVE$ $NOUN$ glows."), "The brass lamp glows.\n");
  EXPECT_EQ(Print("$VERB$ $PREPOSITION$ $OBJECT$; $NAME$ shrugs."), "pick up with rock; Bill shrugs.\n");
  command.nounWord = "ROCK";
  command.nounId = 301;
  // The rock's one-space adjective leaves two spaces before "rock".
  EXPECT_EQ(Print("The $ADJECTIVE$ $NOUN$ glows."), "The  rock glows.\n");
  t.game().parser.addresseeName = "";
  EXPECT_EQ(Print("$NAME$ shrugs."), " shrugs.\n");
}

// The replaced text is not scanned again: the adjective's own $ADJECTIVE$ goes in once,
// lower-cased, and stays as text.
TEST_F(Placeholders, AWordThatHoldsItsOwnPlaceholderDoesNotLoop) {
  t.world().Noun(300).adjective = "$ADJECTIVE$";
  t.game().parser.command.nounWord = "LAMP";
  t.game().parser.command.nounId = 300;
  EXPECT_EQ(Print("[$ADJECTIVE$]"), "[$adjective$]\n");
}

// A missing text falls back to the object's short description. CREATURE_DESCR for 300 prints the
// box, so the number decides whether noun or creature is meant. The message numbers, the room and
// the lower-case kind name all get the apology.
TEST(PrintText, DescriptionsOfLastResort) {
  TestGame t;
  t.SetUpWorld(3, 300, 500);
  OpenDescriptions(t.game(), {});
  t.world().Noun(300).shortDescription = "a wooden box";
  t.world().Creature(500).shortDescription = "a troll";
  t.world().NounTextRefs(300).push = DescriptionRef{0, 4};  // no text, whatever the count
  PrintText(t.game(), "PUSH_DESCR", 300);
  PrintText(t.game(), "CREATURE_DESCR", 500);
  PrintText(t.game(), "CREATURE_DESCR", 300);
  PrintText(t.game(), "MESSAGE", 77);
  PrintText(t.game(), "MESSAGE", 9999);
  PrintText(t.game(), "ROOM_DESCR", 3);
  PrintText(t.game(), "room_descr", 300);
  EXPECT_EQ(t.TakeOutput(),
            "a wooden box\na troll\na wooden box\n"
            "Sorry, I can't describe that.\nSorry, I can't describe that.\n"
            "Sorry, I can't describe that.\nSorry, I can't describe that.\n");
}

// An open box lists what it holds under its own text, four spaces in with "(in the box)". When the
// key leaves, its count is lowered with it, so the box's count stays true and nothing is listed.
TEST(PrintText, AnOpenContainerListsItsContents) {
  TestGame t;
  t.SetUpWorld(3, 302, 0);
  OpenDescriptions(t.game(), {"A sturdy box."});
  World& w = t.world();
  w.Noun(300).name = "BOX";
  w.Noun(300).isOpen = true;
  w.Noun(300).location = 2;
  w.Noun(300).contentsCount = 1;
  w.Noun(301).shortDescription = "a small key";
  w.Noun(301).location = 300;
  w.NounTextRefs(300).description = DescriptionRef{1, 1};
  PrintText(t.game(), TextKind::NounDescription, 300);
  EXPECT_EQ(t.TakeOutput(), "A sturdy box.\n    a small key (in the box) \n");
  w.Noun(301).location = 2;
  w.Noun(300).contentsCount = 0;
  PrintText(t.game(), TextKind::NounDescription, 300);
  EXPECT_EQ(t.TakeOutput(), "A sturdy box.\n") << "an empty open box lists nothing";
}

TEST(PrintText, LongTextsPauseBeforeTheirTwentySecondLine) {
  TestGame t("\n");
  t.SetUpWorld(3, 299, 0);
  std::vector<std::string> lines;
  std::string expected;
  for (int i = 1; i <= 30; ++i) {
    lines.push_back("line " + std::to_string(i));
    if (i == 22) expected += "\n                    -- Hit <RETURN> to continue --\n\n";
    expected += "line " + std::to_string(i) + "\n";
  }
  OpenDescriptions(t.game(), lines);
  t.world().messages[3] = DescriptionRef{1, 30};
  t.game().out.page.Reset();
  PrintText(t.game(), "MESSAGE", 3);
  EXPECT_EQ(t.TakeOutput(), expected);
  EXPECT_EQ(t.game().out.page.lines(), 9);
}

// With no input and the page count preset to 21, the next line needs a pause nobody can answer,
// and PrintText throws GameEnd.
TEST(PrintText, PausingAtTheEndOfInputEndsTheGame) {
  TestGame t("");
  t.SetUpWorld(3, 299, 0);
  OpenDescriptions(t.game(), {"x"});
  t.world().messages[3] = DescriptionRef{1, 1};
  t.game().out.page.Reset(21);
  EXPECT_THROW(PrintText(t.game(), "MESSAGE", 3), GameEnd);
}

// A reference past the file's end stops the run with exit code 1, shown as an error naming the
// description file.
TEST(PrintText, AReferenceBeyondTheFileEndsTheRunNamingTheFile) {
  TestGame t;
  t.SetUpWorld(3, 299, 0);
  OpenDescriptions(t.game(), {"only line"});
  t.world().messages[2] = DescriptionRef{1, 5};
  try {
    PrintText(t.game(), "MESSAGE", 2);
    ADD_FAILURE() << "the run went on";
  } catch (const GameEnd& end) {
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.show, GameEnd::Show::Error);
    EXPECT_EQ(end.error, "quelm: TEST.D$$: text record 2 lies beyond the end of the file (2 records)\n");
  }
}

}  // namespace
}  // namespace quelm
