/*
 * Calls DispatchVerb directly on a tiny hand-built world and compares the exact text each sentence
 * prints. SetUpSmallWorld gives every game the same rooms and nouns. Dispatch writes the words
 * into the parser's command, as the parser would leave them, then passes them to DispatchVerb and
 * collects the output. Tests that need console input build their own TestGame with that input, and
 * the last test builds a bare Game to see which replies reach a printer when the transcript is on.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/frontend/plain_console.h"
#include "fate/score.h"
#include "support/recording_printer.h"
#include "support/test_game.h"
#include "verbs/dispatcher.h"

namespace quelm::testing {
namespace {

// Rooms 2..4 (north of 2 lies 3), a lamp (300) in room 2, a key (301) carried.
void SetUpSmallWorld(TestGame& t) {
  // The score report's "out of 3" matches rooms 2 to 4, and the direction tests show the player
  // standing in room 2.
  t.SetUpWorld(/*lastRoom=*/4, /*lastNoun=*/301, /*lastCreature=*/0);
  World& world = t.world();
  // Exit slot 0 is north: NORTH from room 2 goes through it to room 3, and it is the only
  // direction the exit list prints.
  world.Room(2).exits[0] = 3;
  world.Noun(300).name = "LAMP";
  world.Noun(300).location = 2;
  world.Noun(301).name = "KEY";
  world.Noun(301).location = 1;
}

// Sets the sentence as the parser leaves it, then dispatches it.
std::string Dispatch(TestGame& t, std::string_view verb, std::string_view noun = "", std::string_view preposition = "",
                     std::string_view object = "") {
  // Verbs read the sentence from parser.command as well as from the call, since TELL takes the
  // nounId a test puts there and QUIT rewrites verbWord. Ids are never set here, so a noun word
  // alone leaves nounId as the test left it.
  ParsedCommand& command = t.game().parser.command;
  command.verbWord = verb;
  command.nounWord = noun;
  command.prepositionWord = preposition;
  command.objectWord = object;
  DispatchVerb(t.game(), verb, noun, preposition, object);
  return t.TakeOutput();
}

constexpr const char* kSorry = "Sorry, you can't do that....\n";
constexpr const char* kNeedNoun = "You need to specify a noun!\n";
// All zeros because no turn has run, and "out of 3" counts rooms 2 to 4.
constexpr const char* kScoreReport =
    "You have seen 0 locations (out of 3), in 0 turns.\n"
    "Your score is 0 out of a possible 0 points.\n"
    "(This game was saved 0 times and restored 0 times.)\n";
// The two spaces after "north" belong to the list's format, and the comparison is exact.
constexpr const char* kExits = "Obvious directions: north  \n";

struct DispatchCase {
  const char* verb;
  const char* noun;
  const char* expected;
};

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpSmallWorld(t); }
  TestGame t;
};

// A noun only matters where the verb looks at it. SCORE and WAIT accept any noun, SHOW and LIST
// choose their reply by it, and unknown or unhandled verbs ask for a noun when none is given and
// refuse otherwise. An empty verb with a noun prints nothing.
TEST_F(DispatchTest, EachSentenceReachesItsReply) {
  const DispatchCase cases[] = {
      // The score, whatever the noun; SHOW only with SCORE.
      {"SCORE", "", kScoreReport},
      {"SCORE", "LAMP", kScoreReport},
      {"SHOW", "SCORE", kScoreReport},
      {"SHOW", "", kNeedNoun},
      {"SHOW", "LAMP", kSorry},
      // The exits.
      {"LIST_EXITS", "", kExits},
      {"LIST", "EXITS", kExits},
      {"SHOW", "EXITS", kExits},
      {"LIST", "LAMP", kSorry},
      {"LIST", "", kNeedNoun},
      // The small verbs of this subsystem.
      {"WAIT", "", "Time passes...\n"},
      {"WAIT", "LAMP", "Time passes...\n"},
      {"HELP", "", "Sorry, you're on your own here.\n"},
      // No noun, no verb.
      {"ANY", "", kNeedNoun},
      {"ANY", "LAMP", kSorry},
      {"DUMMY_VERB7", "", kNeedNoun},
      {"DUMMY_VERB7", "LAMP", kSorry},
      {"GET", "", kNeedNoun},
      {"EXAMINE", "", kNeedNoun},
      {"TELL", "", kNeedNoun},
      {"", "", kNeedNoun},
      {"", "LAMP", ""},
  };
  // All rows share one test, so the streamed verb and noun name the failing row.
  for (const DispatchCase& c : cases) {
    EXPECT_EQ(Dispatch(t, c.verb, c.noun), c.expected) << c.verb << " " << c.noun;
  }
}

// The transcript and saved games are handled outside the verbs; the dispatcher only reaches them.
TEST_F(DispatchTest, TranscriptAndSavedGamesAreReached) {
  // The test game's printer is not ready, so SCRIPT only complains, and UNSCRIPT is silent.
  EXPECT_EQ(Dispatch(t, "SCRIPT"), " *** Printer is not ready to Print ***\n");
  EXPECT_EQ(Dispatch(t, "UNSCRIPT"), "");
  // This needs a separate game because console input is fixed when the game is built. Its empty
  // line answers the save prompt.
  TestGame saving("\n");  // Enter alone gives up the save
  SetUpSmallWorld(saving);
  EXPECT_EQ(Dispatch(saving, "SAVE"), "Name to save under (1-8 characters, CR to abort): \n");
}

TEST_F(DispatchTest, DirectionsMove) {
  EXPECT_EQ(Dispatch(t, "NORTH"), "");
  EXPECT_EQ(t.world().state.currentRoom, 3);
  // Room 2 has no special destination, so SPECIAL is refused with the word in lower case.
  EXPECT_EQ(Dispatch(t, "SPECIAL"), "You can't go special from here!\n");
  EXPECT_EQ(Dispatch(t, "ENTER", "LAMP"), "There's nothing to enter here!\n");
}

// LOOK clears only the current room's visited flag, so room 3 keeps its own.
TEST_F(DispatchTest, LookForgetsTheVisitAndPrintsNothing) {
  t.world().Room(2).visited = true;
  t.world().Room(3).visited = true;
  EXPECT_EQ(Dispatch(t, "LOOK"), "");
  EXPECT_FALSE(t.world().Room(2).visited);
  EXPECT_TRUE(t.world().Room(3).visited);
}

// VERBOSE ignores its noun.
TEST_F(DispatchTest, VerboseAndBriefSetTheModeSilently) {
  EXPECT_EQ(Dispatch(t, "BRIEF"), "");
  EXPECT_FALSE(t.world().state.verboseMode);
  EXPECT_EQ(Dispatch(t, "VERBOSE", "LAMP"), "");
  EXPECT_TRUE(t.world().state.verboseMode);
}

// lightRequirement 1 with nothing lit gives the darkness reply. A noun id such as 300 counts as
// lit while that noun is in the room. With the lamp moved to room 4, a third reply is given.
TEST_F(DispatchTest, ExaminingInTheDarkDependsOnWhatTheRoomNeeds) {
  t.world().Room(2).lightRequirement = 1;
  EXPECT_EQ(Dispatch(t, "EXAMINE", "KEY"), "It is pitch black.  You can examine nothing, not even your hands.\n");
  t.world().Room(2).lightRequirement = 300;  // the lamp, which is here: lit
  EXPECT_EQ(Dispatch(t, "EXAMINE", "KEY"), "I see no key here.\n");  // the sentence's nounId is 0
  t.world().Noun(300).location = 4;
  EXPECT_EQ(Dispatch(t, "EXAMINE", "KEY"), "For some reason, you can't see or examine anything here.\n");
}

TEST_F(DispatchTest, TellAndAskGoToTheConversation) {
  // Dispatch never sets nounId, so it is set by hand here for TELL and ASK to find the lamp.
  t.game().parser.command.nounId = 300;
  EXPECT_EQ(Dispatch(t, "TELL", "LAMP"), "Talking with the lamp is kind of silly, since the \nlamp can't talk back!\n");
  EXPECT_EQ(Dispatch(t, "ASK", "LAMP"),
            "Asking the lamp questions is kind of silly, since the \nlamp can't answer back!\n");
}

TEST_F(DispatchTest, QuitAsksForConfirmation) {
  TestGame quitting("NO\n");
  SetUpSmallWorld(quitting);
  // The confirmation is read from the game's input and echoed, which is why "NO" follows the
  // prompt.
  EXPECT_EQ(Dispatch(quitting, "QUIT"), "Are you sure you want to quit now? (y/n) NO\n");
  EXPECT_EQ(quitting.game().parser.command.verbWord, "qwerty");
}

// With DOOR or DOORS as the object and no door here, the sentence is refused before the verb runs.
// Even NORTH leaves the player in room 2.
TEST_F(DispatchTest, AnAbsentDoorAsObjectGivesUpTheSentence) {
  EXPECT_EQ(Dispatch(t, "UNLOCK", "CHEST", "WITH", "DOOR"),
            "To unlock the chest with the door suddenly seems rather useless,\nso you decide not to after all.\n");
  // Even a direction or the score does not run.
  EXPECT_EQ(Dispatch(t, "NORTH", "KEY", "IN", "DOORS"),
            "To north the key in the doors suddenly seems rather useless,\nso you decide not to after all.\n");
  EXPECT_EQ(t.world().state.currentRoom, 2);
}

// lastNoun is raised so that 302 becomes a real noun. With the door in room 2 and objectId
// pointing at it, the sentence passes the door check. The key is made movable so PUT reaches the
// door itself.
TEST_F(DispatchTest, ADoorThatIsHereIsAnObjectLikeAnyOther) {
  t.world().state.lastNoun = 302;
  NounRecord& door = t.world().Noun(302);
  door.name = "DOOR";
  door.location = 2;
  door.positionText = "none";
  t.game().parser.command.objectId = 302;
  t.world().Noun(301).isMovable = true;
  // PUT itself answers: this door can never be opened.
  EXPECT_EQ(Dispatch(t, "PUT", "KEY", "IN", "DOOR"), "It is impossible to put the key in the door.\n");
}

// The same door in room 4 counts as absent, and the sentence is given up.
TEST_F(DispatchTest, ADoorElsewhereIsAbsent) {
  t.world().state.lastNoun = 302;
  NounRecord& door = t.world().Noun(302);
  door.name = "DOOR";
  door.location = 4;
  t.game().parser.command.objectId = 302;
  EXPECT_EQ(Dispatch(t, "PUT", "KEY", "IN", "DOOR"),
            "To put the key in the door suddenly seems rather useless,\nso you decide not to after all.\n");
}

// A bare Game with the transcript on separates the screen from the printer. The door refusal goes
// to the screen only, while an ordinary reply also reaches the printer, with "\r\n" line endings.
TEST(DoorRefusalTest, GoesToTheScreenButNeverToThePrinter) {
  std::istringstream in;
  std::ostringstream screen;
  PlainConsole console(in, screen, /*inputIsTerminal=*/false);
  RecordingPrinter printer;
  MemoryFileSystem files;
  Game game(console, printer, files);
  game.world.state.lastRoom = 2;
  game.world.state.currentRoom = 2;
  game.out.transcriptOn = true;

  DispatchVerb(game, "PUT", "KEY", "IN", "DOOR");
  EXPECT_EQ(screen.str(),
            "To put the key in the door suddenly seems rather useless,\nso you decide not to after all.\n");
  EXPECT_EQ(printer.received, "");

  DispatchVerb(game, "GET", "", "", "");
  EXPECT_EQ(printer.received, "You need to specify a noun!\r\n");
}

}  // namespace
}  // namespace quelm::testing
