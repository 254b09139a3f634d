/*
 * These tests check NormaliseVerb on tokenised sentences. It rewrites word 1 to its canonical verb
 * and drops the second word of a two-word phrase. It stores the verb as typed, in lower case, in
 * parser.command.typedVerb, and returns whether a verb was found. The cases cover one-letter
 * abbreviations, verb phrases, verb groups, the adventure's own synonym lists and the special
 * words of the player's room. The last two show that room words are looked at after the synonyms.
 */
#include "parser/verb_words.h"

#include <gtest/gtest.h>

#include <string>

#include "parser_world.h"

namespace quelm::testing {
namespace {

struct VerbCase {
  std::string typed;
  std::string word1;      // after the verb is normalised
  std::string word2;      // the second word then
  std::string typedVerb;  // lower case
  // Defaults to true, so only the cases that expect no verb have to say so.
  bool hasVerb = true;
};

class VerbWords : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildParserWorld(t);
    // The previous verb is blank, so a sentence with no verb reports " " as its typed verb.
    t.game().parser.previousVerb = " ";
  }

  void Check(const VerbCase& c) {
    // WordList counts from 1. When a phrase such as PICK UP is folded into GET, the word after the
    // phrase moves up to position 2.
    WordList words = Tokenise(c.typed).words;
    // NormaliseVerb returns true only when word 1 ends up as a known verb.
    EXPECT_EQ(NormaliseVerb(t.game(), words), c.hasVerb) << c.typed;
    EXPECT_EQ(words[1].str(), c.word1) << c.typed;
    EXPECT_EQ(words[2].str(), c.word2) << c.typed;
    EXPECT_EQ(t.game().parser.command.typedVerb.str(), c.typedVerb) << c.typed;
  }

  TestGame t;
};

// "NN" shows that only whole words are expanded, and "GET N" shows that a later N is left alone.
TEST_F(VerbWords, Abbreviations) {
  const VerbCase cases[] = {
      {"E", "EAST", "", "east"},         {"S", "SOUTH", "", "south"},
      {"N", "NORTH", "", "north"},       {"W", "WEST", "", "west"},
      {"U", "UP", "", "up"},             {"D", "DOWN", "", "down"},
      {"L", "LOOK", "", "look"},         {"I", "INVENTORY", "", "inventory"},
      {"H", "HELP", "", "help"},         {"Q", "QUIT", "", "quit"},
      {"EX LAMP", "EXAMINE", "LAMP", "examine"},
      {"NE", "NORTHEAST", "", "northeast"}, {"SE", "SOUTHEAST", "", "southeast"},
      {"NW", "NORTHWEST", "", "northwest"}, {"SW", "SOUTHWEST", "", "southwest"},
      {"EXT LAMP", "EXTINGUISH", "LAMP", "extinguish"},
      {"LEAVE", "EXIT", "", "exit"},
      // Only the first word is abbreviated, and only whole words.
      {"GET N", "GET", "N", "get"},
      {"NN", "NN", "", " ", false},
  };
  for (const VerbCase& c : cases) Check(c);
}

// The typed verb is the phrase's standard form, not the exact words typed. LOOK IN gives "look at"
// and GO IN gives "go into". LOOK UNDER is not a phrase here, so UNDER stays as word 2 for the
// preposition.
TEST_F(VerbWords, PhrasesAndVerbGroups) {
  const VerbCase cases[] = {
      {"PICK UP LAMP", "GET", "LAMP", "pick up"},
      {"TAKE OFF HAT", "REMOVE", "HAT", "take off"},
      {"GET LAMP", "GET", "LAMP", "get"},
      {"TAKE LAMP", "GET", "LAMP", "take"},
      {"DUMP LAMP", "THROW", "LAMP", "dump"},
      {"CAST LAMP", "THROW", "LAMP", "cast"},
      {"THROW LAMP", "THROW", "LAMP", "throw"},
      {"SHOUT", "YELL", "", "shout"},
      {"YELL", "YELL", "", "yell"},
      {"SCREAM", "YELL", "", "scream"},
      {"CHECK LAMP", "EXAMINE", "LAMP", "check"},
      {"INSPECT LAMP", "EXAMINE", "LAMP", "inspect"},
      {"EXAMINE LAMP", "EXAMINE", "LAMP", "examine"},
      {"FIGHT BILL", "ATTACK", "BILL", "fight"},
      {"HIT BILL", "ATTACK", "BILL", "hit"},
      {"ATTACK BILL", "ATTACK", "BILL", "attack"},
      {"KILL BILL", "ATTACK", "BILL", "kill"},
      {"TOUCH LAMP", "PUSH", "LAMP", "touch"},
      {"PUSH LAMP", "PUSH", "LAMP", "push"},
      {"FIRE GUN", "FIRE", "GUN", "fire"},
      {"SHOOT GUN", "FIRE", "GUN", "shoot"},
      {"SHUT BOX", "CLOSE", "BOX", "shut"},
      {"CLOSE BOX", "CLOSE", "BOX", "close"},
      {"LOOK IN BOX", "EXAMINE", "BOX", "look at"},
      {"LOOK AT BOX", "EXAMINE", "BOX", "look at"},
      {"L AT LAMP", "EXAMINE", "LAMP", "look at"},
      {"GO INTO HUT", "ENTER", "HUT", "go into"},
      {"GO IN HUT", "ENTER", "HUT", "go into"},
      {"TALK TO BILL", "TELL", "BILL", "talk to"},
      {"TALK WITH BILL", "TELL", "BILL", "talk with"},
      {"PUT DOWN LAMP", "DROP", "LAMP", "put down"},
      {"PUT ON HAT", "WEAR", "HAT", "put on"},
      {"PUT OUT LAMP", "EXTINGUISH", "LAMP", "put out"},
      {"PLACE LAMP", "PUT", "LAMP", "place"},
      {"PUT LAMP", "PUT", "LAMP", "put"},
      // Phrases whose second word is missing or different.
      {"LOOK UNDER BED", "LOOK", "UNDER", "look"},
      {"PICK LAMP", "PICK", "LAMP", " ", false},
      {"GO NORTH", "GO", "NORTH", " ", false},
      {"TALK", "TALK", "", " ", false},
      {"CHANGE_LOCATION LAMP", "CHANGE_LOCATIONS", "LAMP", "change_locations"},
      {"VERB", "VERB", "", "verb"},
      {"ANY", "ANY", "", "any"},
      {"", "", "", " ", false},
  };
  for (const VerbCase& c : cases) Check(c);
}

// With no verb found, the typed verb is the previous sentence's verb in lower case, which lets
// "GET LAMP AND KEY" report "get" for KEY.
TEST_F(VerbWords, WithoutAVerbTheVerbAsTypedIsThePreviousOne) {
  t.game().parser.previousVerb = "GET";
  Check({"KEY", "KEY", "", "get", false});
}

TEST_F(VerbWords, AdventureSynonymsAndRoomWords) {
  World& world = t.world();
  world.verbSynonyms[33] = " GRAB SNATCH ";       // GET
  world.verbSynonyms[20] = " STUDY ";             // EXAMINE
  world.verbSynonyms[22] = " STUDY PERUSE ";      // READ: the later line wins
  world.verbSynonyms[0] = " NAB ";                // entry 0 is never read
  world.verbSynonyms[105] = " SING ";             // DUMMY_VERB50
  world.verbSynonyms[19] = "  ";                  // LOOK: no typed word stands in an empty list
  // Room 2 is the player's room, so its words count and room 3's DIG does not.
  world.Room(2).specialWords = " PRAY KNEEL ";
  world.Room(2).specialVerb = "DUMMY_VERB1";
  world.Room(3).specialWords = " DIG ";
  world.Room(3).specialVerb = "DUMMY_VERB2";
  const VerbCase cases[] = {
      {"GRAB LAMP", "GET", "LAMP", "grab"},
      {"SNATCH LAMP", "GET", "LAMP", "snatch"},
      {"GRABS LAMP", "GRABS", "LAMP", " ", false},
      {"STUDY BOOK", "READ", "BOOK", "study"},
      {"NAB LAMP", "NAB", "LAMP", " ", false},
      {"SING", "DUMMY_VERB50", "", "sing"},
      {"KNEEL", "DUMMY_VERB1", "", "kneel"},
      {"DIG", "DIG", "", " ", false},
      {"", "", "", " ", false},
  };
  for (const VerbCase& c : cases) Check(c);
}

TEST_F(VerbWords, RoomWordsComeAfterTheSynonyms) {
  // PRAY is both a GET synonym and a room word. The room's special verb wins because room words
  // are checked after the synonyms.
  t.world().verbSynonyms[33] = " PRAY ";
  t.world().Room(2).specialWords = " PRAY ";
  t.world().Room(2).specialVerb = "DUMMY_VERB1";
  Check({"PRAY", "DUMMY_VERB1", "", "pray"});
  // A special verb that is no verb leaves the sentence without one.
  t.world().Room(2).specialVerb = "FROTZ";
  Check({"PRAY", "FROTZ", "", " ", false});
}

}  // namespace
}  // namespace quelm::testing
