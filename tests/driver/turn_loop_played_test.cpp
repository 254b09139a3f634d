// The turn loop played: lines cut into sentences, G and AGAIN, addressees, the parser's
// complaints, the presence check, movement, talking, quitting and the score report. Each test
// plays a small game in a fresh process and compares the whole screen text after start-up.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::kLastPrompt;
using testing::ScoreReport;

// Hall (2) with the brass lamp, the key, an open box and Bill; Kitchen (3, 5 points) with the
// old lamp, gold coins and a dog; a dark Cellar (4) below the kitchen.
json Manor() {
  // The east exit shows message 1, while the numbered exits up and west are refused as if they
  // were absent. POKE is this game's word for a spare verb, and the cellar's light requirement
  // leaves it pitch black on arrival.
  return json::parse(R"({
    "name": "MANOR",
    "verbSynonyms": {"DUMMY_VERB1": ["POKE"]},
    "messages": {"1": ["A wall of ivy blocks the way east."]},
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A plain hall."], "help": ["Try going north."],
       "exits": {"north": "kitchen", "east": {"message": 1}, "up": 1000, "west": 1}},
      {"key": "kitchen", "name": "Kitchen", "description": ["A warm kitchen."], "points": 5,
       "exits": {"south": "hall", "down": "cellar", "northwest": "hall"}},
      {"key": "cellar", "name": "Cellar", "description": ["A damp cellar."], "lightRequirement": 1,
       "exits": {"up": "kitchen"}}
    ],
    "nouns": [
      {"name": "LAMP", "adjective": "BRASS", "shortDescription": "a brass lamp", "location": "hall", "points": 3},
      {"name": "LAMP", "adjective": "OLD", "shortDescription": "an old lamp", "location": "kitchen"},
      {"name": "KEY", "adjective": "SMALL", "shortDescription": "a small key", "location": "hall"},
      {"name": "BOX", "adjective": "WOODEN", "shortDescription": "a wooden box", "location": "hall", "isOpen": true},
      {"name": "COINS", "adjective": "GOLD", "shortDescription": "some gold coins", "location": "kitchen",
       "isPlural": true}
    ],
    "creatures": [
      {"name": "BILL", "shortDescription": "Bill the butler stands here.", "location": "hall", "gender": "male"},
      {"name": "DOG", "shortDescription": "A dog sniffs around.", "location": "kitchen"}
    ]
  })");
}

// Each room's text as shown on arrival: the description, then the nouns, each indented two spaces
// with a trailing blank, then each creature's line.
const std::string kHall =
    "A plain hall.\n  a brass lamp \n  a small key \n  a wooden box \n  Bill the butler stands here.\n";
const std::string kKitchen = "A warm kitchen.\n  an old lamp \n  some gold coins \n  A dog sniffs around.\n";
// The screen after start-up begins with two line ends and then the hall.
const std::string kStart = "\n\n" + kHall;

// The pause as it is printed in the middle of output, with the text after it resuming on the next
// line.
const std::string kPause = "\n                    -- Hit <RETURN> to continue --\n";
// In a room whose light requirement isn't met, this line replaces the whole room text.
const std::string kPitchBlack = "It is pitch black. You can see nothing, not even your hands.\n";

TEST(TurnLoop, TheRoadOfOneLine) {
  // POKE, a spare verb of this game, means nothing built in; its sentence is still a turn, and
  // the second sentence moves north.
  PlayedGame game(Manor().dump());
  // Sentences from one line are separated on screen by an empty line, here between the refusal and
  // the kitchen.
  EXPECT_EQ(game.PlayAfterStartUp("poke lamp and n\n"),
            kStart + Prompt("POKE LAMP AND N") + "Sorry, you can't do that....\n\n" + kKitchen + kLastPrompt +
                ScoreReport(2, 3, 2, 5, 8));
}

TEST(TurnLoop, SentencesAgainAndRepeats) {
  PlayedGame game(Manor().dump());
  // THEN and a comma split sentences just as AND does.
  const std::string noNorth = "You can't go north from here!\n" + kKitchen;
  const std::string noEast = "You can't go east from here!\n" + kKitchen;
  // The first line fills more than a page: the pause takes the empty line typed after it.
  const std::string pagedNoEast = "You can't go east from here!\nA warm kitchen.\n  an old lamp \n  some gold coins \n" +
                                  kPause + "\n  A dog sniffs around.\n";
  // The empty second line is eaten by the pause. AGAIN repeats only the last sentence of the line
  // before. G after AND repeats N once. G alone repeats the whole line N AND G, so two refusals
  // follow.
  EXPECT_EQ(game.PlayAfterStartUp("n then n, e\n\nagain\nn and g\ng\n"),
            kStart + Prompt("N THEN N, E") + kKitchen + "\n" + noNorth + "\n" + pagedNoEast +  //
                Prompt("AGAIN") + noEast +                                                     // the last sentence only
                Prompt("N AND G") + noNorth + "\n" + noNorth +                                 // G after AND: once
                Prompt("G") + noNorth + "\n" + noNorth + kLastPrompt + ScoreReport(2, 3, 8, 5, 8));
}

TEST(TurnLoop, GAsTheFirstLineRepeatsNothing) {
  PlayedGame game(Manor().dump());
  // With no earlier line, G finds no verb, and the message shows the empty word between two
  // spaces.
  EXPECT_EQ(game.PlayAfterStartUp("g\n"),
            kStart + Prompt("G") + "I don't understand  as a verb.\n" + kLastPrompt + ScoreReport(1, 3, 0, 3, 8));
}

TEST(TurnLoop, AParseErrorDropsTheRestOfTheLineAndPassesNoTurn) {
  PlayedGame game(Manor().dump());
  // N runs, then FROBNICATE stops the line, so S is dropped and the player stays in the kitchen.
  // After AND, FROBNICATE could have been a noun, but alone it could only be a verb. An empty line
  // gets "Eh?".
  EXPECT_EQ(game.PlayAfterStartUp("n and frobnicate and s\nfrobnicate\n\n"),
            kStart + Prompt("N AND FROBNICATE AND S") + kKitchen +
                "\nI don't understand FROBNICATE as either a verb or a noun.\n" + Prompt("FROBNICATE") +
                "I don't understand FROBNICATE as a verb.\n" + Prompt("") + "Eh?\n" + kLastPrompt +
                ScoreReport(2, 3, 1, 5, 8));
}

TEST(TurnLoop, ExitsMessagesAndRefusals) {
  // During the first stay in a room, a direction that fails describes it again in full.
  PlayedGame game(Manor().dump());
  // LIST EXITS, SHOW EXITS and LIST_EXITS are one command. The numbered exits up and west never
  // appear among the obvious directions. In the dark cellar the refusal is followed by the dark
  // room's text.
  EXPECT_EQ(game.PlayAfterStartUp("e\nup\nw\nspecial\nenter\nexit\nlist exits\nn\nshow exits\nd\nlist_exits\n"),
            kStart + Prompt("E") + "A wall of ivy blocks the way east.\n" + kHall + Prompt("UP") +
                "You can't go up from here!\n" + kHall + Prompt("W") + "You can't go west from here!\n" + kHall +
                Prompt("SPECIAL") + "You can't go special from here!\n" + kHall + Prompt("ENTER") +
                "There's nothing to enter here!\n" + kHall + Prompt("EXIT") +
                "Exiting doesn't seem appropriate just now.\n" + kHall + Prompt("LIST EXITS") +
                "Obvious directions: north  \n" + Prompt("N") + kKitchen + Prompt("SHOW EXITS") +
                "Obvious directions: northwest south down  \n" + Prompt("D") + kPitchBlack + Prompt("LIST_EXITS") +
                "It is too dark to see any exits!\n" + kPitchBlack + kLastPrompt + ScoreReport(3, 3, 11, 5, 8));
}

TEST(TurnLoop, WhichOfTwoLampsPronounsAndThePresenceCheck) {
  json manor = Manor();
  // Moving the old lamp into the hall makes LAMP name two nouns at once.
  manor["nouns"][1]["location"] = "hall";  // both lamps in the hall now
  PlayedGame game(manor.dump());
  const std::string hall = "A plain hall.\n  a brass lamp \n  an old lamp \n  a small key \n  a wooden box \n"
                           "  Bill the butler stands here.\n";
  const std::string which = "Which \"LAMP\", the BRASS LAMP or the OLD LAMP?\n";
  // OLD answers the question and the poke goes on. GREEN matches neither lamp, so the command is
  // dropped. IT stands for the last noun named, COINS, even though the coins were not there.
  EXPECT_EQ(game.PlayAfterStartUp("wait\npoke lamp\nold\npoke lamp\ngreen\npoke old lamp\npoke coins\npoke it\n"
                                  "n\npoke it\npoke lamp\npoke brass lamp\n"),
            "\n\n" + hall + Prompt("WAIT") + "Time passes...\n" +                                     //
                Prompt("POKE LAMP") + which + "OLD\n\nSorry, you can't do that....\n" +               //
                Prompt("POKE LAMP") + which + "GREEN\n\n"                                             //
                "Please repeat your command again and this time try to\n"                            //
                "be more specific about which \"LAMP\" you mean.\n" +                                //
                Prompt("POKE OLD LAMP") + "Sorry, you can't do that....\n" +                          //
                Prompt("POKE COINS") + "What coins?  There are no coins here.\n" +                    //
                Prompt("POKE IT") + "What coins?  There are no coins here.\n" +                       // IT: the coins
                Prompt("N") + "A warm kitchen.\n  some gold coins \n  A dog sniffs around.\n" +       //
                Prompt("POKE IT") + "You need to specify a noun!\n" +                                 // N had no noun
                Prompt("POKE LAMP") + "What lamp?  There is no lamp here.\n" +                        // neither here
                Prompt("POKE BRASS LAMP") + "What lamp?  There is no lamp here.\n" + kLastPrompt +
                ScoreReport(2, 3, 9, 5, 8));
}

TEST(TurnLoop, LookAheadForAPrepositionAndObject) {
  // TELL needs a preposition and object; a sentence without them takes them from the rest of the line.
  PlayedGame game(Manor().dump());
  // The lamp's sentence borrows ABOUT KEY from the end of the line, so Bill is told about the key
  // and the lamp is spoken to as a thing.
  const std::string tellBill =
      "You spend a few minutes in pleasant conversation with the bill\nchatting about the key.\n"
      "However, you don't learn anything that you didn't already know.\n";
  // With no preposition anywhere on the line, the first sentence is refused and the lamp's
  // sentence never runs. A trailing AND after UNLOCK BOX is read where a preposition belongs.
  EXPECT_EQ(game.PlayAfterStartUp("tell bill and lamp about key\ntell bill and lamp\nunlock box and\n"),
            kStart + Prompt("TELL BILL AND LAMP ABOUT KEY") + tellBill +
                "\nTalking with the lamp is kind of silly, since the \nlamp can't talk back!\n" +
                Prompt("TELL BILL AND LAMP") +
                "You need a preposition and object whenever you try to \"TELL BILL\"!\n" +
                Prompt("UNLOCK BOX AND") + "I don't understand AND as a preposition\n" + kLastPrompt +
                ScoreReport(1, 3, 2, 3, 8));
}

TEST(TurnLoop, SpeakingToCreatures) {
  PlayedGame game(Manor().dump());
  // An order to a creature takes the words after the comma as the sentence. GO is no verb here, a
  // bare name leaves an empty verb, and ANYONE works as an addressee. BILL, NORTH moves the player
  // to the kitchen, and TELL ALL is refused outright.
  EXPECT_EQ(game.PlayAfterStartUp("bill, go north\nbill\nanyone, wait\ntalk to bill\nask bill\nask bill about key\n"
                                  "tell key about bill\ntell all\nbill, north\ntell dog\n"),
            kStart + Prompt("BILL, GO NORTH") + "I don't understand GO as a verb.\n" +  //
                Prompt("BILL") + "I don't understand  as a verb.\n" +                  //
                Prompt("ANYONE, WAIT") + "Time passes...\n" +                          //
                Prompt("TALK TO BILL") +
                "You spend a few minutes in pleasant conversation with the bill.\n"
                "However, you don't learn anything that you didn't already know.\n" +
                Prompt("ASK BILL") + "You must ask the bill ABOUT something!\n" +  //
                Prompt("ASK BILL ABOUT KEY") +
                "The bill tells you all about the key, but the bill\n"
                "isn't exactly a fountain of knowledge and you don't learn\n"
                "anything that you didn't already know.\n" +
                Prompt("TELL KEY ABOUT BILL") +
                "Talking with the key is kind of silly, since the \nkey can't talk back!\n" +
                Prompt("TELL ALL") + "You can only talk with one person at a time about one subject at a time!\n" +
                Prompt("BILL, NORTH") + kKitchen +  //
                Prompt("TELL DOG") + "The dog just listens to you, but remains strangely silent.\n" + kLastPrompt +
                ScoreReport(2, 3, 8, 5, 8));
}

}  // namespace
}  // namespace quelm
