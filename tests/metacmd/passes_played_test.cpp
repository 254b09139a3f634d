// The meta-command passes played whole: which sets are tried for a sentence and in what order
// (the ANY pass, the ANYBODY pass for an addressed creature or everybody, the set of the verb or
// the addressee), how the ending tokens stop the command, the set or the turn, and where
// redirections lead. Each test plays a small game in a fresh process and compares the whole
// screen text after start-up.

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


// Hall (2), north of it the kitchen (3); a lamp and a key in the hall, and Bill.
json Passes() {
  return json::parse(R"({
    "name": "PASSES",
    "messages": {
      "1": ["Any pass."], "2": ["North set."], "3": ["Anybody set, Bill addressed."], "4": ["Anybody set."],
      "5": ["Bill's set."], "6": ["Everybody set."], "7": ["Never shown."]
    },
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A hall."], "exits": {"north": "kitchen"}},
      {"key": "kitchen", "name": "Kitchen", "description": ["A kitchen."], "exits": {"south": "hall"}}
    ],
    "nouns": [
      {"key": "lamp", "name": "LAMP", "shortDescription": "a lamp", "location": "hall"},
      {"key": "key", "name": "KEY", "shortDescription": "a key", "location": "hall"}
    ],
    "creatures": [{"key": "bill", "name": "BILL", "shortDescription": "Bill is here.", "location": "hall",
                   "gender": "male"}],
    "commands": [
      {"set": "ANY", "tokens": [["PrintMessage", 1]]},
      {"set": "ANY", "verb": "NORTH", "tokens": [["PrintMessage", 7]]},
      {"set": "ANY", "tokens": [["NameIs", "bill"], ["PrintMessage", 7]]},
      {"verb": "NORTH", "tokens": [["PrintMessage", 2]]},
      {"verb": "NORTH", "noun": "LAMP", "tokens": [["PrintMessage", 7]]},
      {"set": "ANYBODY", "tokens": [["NameIs", "bill"], ["PrintMessage", 3]]},
      {"set": "ANYBODY", "tokens": [["PrintMessage", 4]]},
      {"set": "bill", "verb": "NORTH", "tokens": [["PrintMessage", 5]]},
      {"set": "EVERYBODY", "tokens": [["PrintMessage", 6]]}
    ]
  })");
}

const std::string kHall = "A hall.\n  a lamp \n  a key \n  Bill is here.\n";
const std::string kKitchen = "A kitchen.\n";

TEST(Passes, TheSetsTriedForEachSentence) {
  PlayedGame game(Passes().dump());
  EXPECT_EQ(game.PlayAfterStartUp("n\ns\nbill, n\ns\nanybody, n\ns\neverybody, n\n"),
            "\n\n" + kHall +                                                                          //
                Prompt("N") + "Any pass.\nNorth set.\n" + kKitchen +                                   //
                Prompt("S") + "Any pass.\n" + kHall +                                                  //
                Prompt("BILL, N") + "Any pass.\nAnybody set, Bill addressed.\nAnybody set.\nBill's set.\n" +
                kKitchen +                                                                             //
                Prompt("S") + "Any pass.\n" + kHall +                                                  //
                Prompt("ANYBODY, N") + "Any pass.\nAnybody set.\n" + kKitchen +                        //
                Prompt("S") + "Any pass.\n" + kHall +                                                  //
                Prompt("EVERYBODY, N") + "Any pass.\nAnybody set.\nEverybody set.\n" + kKitchen +      //
                kLastPrompt + ScoreReport(2, 2, 7, 0, 0));
}

// The flags 1 to 4 are toggled by PLUGH, XYZZY, FROTZ and PLOVER (spare verbs), each ending the
// turn; the NORTH set shows the ending tokens.
json Endings() {
  return json::parse(R"({
    "name": "ENDINGS",
    "verbSynonyms": {"DUMMY_VERB1": ["PLUGH"], "DUMMY_VERB2": ["XYZZY"], "DUMMY_VERB3": ["FROTZ"],
                     "DUMMY_VERB4": ["PLOVER"]},
    "messages": {"2": ["Two."], "3": ["Three."], "4": ["Four."], "5": ["Anybody set."], "7": ["Never shown."]},
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A hall."], "exits": {"north": "kitchen"}},
      {"key": "kitchen", "name": "Kitchen", "description": ["A kitchen."], "exits": {"south": "hall"}}
    ],
    "creatures": [{"key": "bill", "name": "BILL", "shortDescription": "Bill is here.", "location": "hall"}],
    "commands": [
      {"set": "ANY", "tokens": [["FlagOn", 4], "KillPlayer", ["PrintMessage", 7]]},
      {"set": "ANY", "tokens": [["FlagOn", 4], ["PrintMessage", 7]]},
      {"verb": "DUMMY_VERB1", "tokens": [["ToggleFlag", 1], "DoneWithTurn"]},
      {"verb": "DUMMY_VERB2", "tokens": [["ToggleFlag", 2], "DoneWithTurn"]},
      {"verb": "DUMMY_VERB3", "tokens": [["ToggleFlag", 3], "DoneWithTurn"]},
      {"verb": "DUMMY_VERB4", "tokens": [["ToggleFlag", 4], "DoneWithTurn"]},
      {"verb": "NORTH", "tokens": [["FlagOn", 1], "StopCommands", ["PrintMessage", 7]]},
      {"verb": "NORTH", "tokens": [["FlagOn", 1], ["PrintMessage", 7]]},
      {"verb": "NORTH", "tokens": [["FlagOn", 2], ["PrintMessage", 2], "DoneWithTurn"]},
      {"verb": "NORTH", "tokens": [["FlagOn", 3], ["PrintMessage", 3], "NextCommand", ["PrintMessage", 7]]},
      {"verb": "NORTH", "tokens": [["FlagOn", 3], ["PrintMessage", 4]]},
      {"set": "ANYBODY", "tokens": [["PrintMessage", 5]]},
      {"set": "bill", "tokens": [["PrintMessage", 7]]}
    ]
  })");
}

TEST(Passes, EndingTokens) {
  PlayedGame game(Endings().dump());
  EXPECT_EQ(game.PlayAfterStartUp("plugh\nn\ns\nplugh\nxyzzy\nn\nxyzzy\nfrotz\nn\n"),
            "\n\nA hall.\n  Bill is here.\n" +                    //
                Prompt("PLUGH") +                                 //
                Prompt("N") + "A kitchen.\n" +                    // StopCommands: the built-in verb moves
                Prompt("S") + "A hall.\n  Bill is here.\n" +      //
                Prompt("PLUGH") + Prompt("XYZZY") +               //
                Prompt("N") + "Two.\n" +                          // DoneWithTurn: no move
                Prompt("XYZZY") + Prompt("FROTZ") +               //
                Prompt("N") + "Three.\nFour.\nA kitchen.\n" +     // NextCommand: the next command
                kLastPrompt + ScoreReport(2, 2, 9, 0, 0));
}

TEST(Passes, KillPlayerInTheAnyPassPreventsTheMainPassButNotTheAnybodyPass) {
  PlayedGame game(Endings().dump());
  const std::string dead = "\n*** You are dead. ***\n\n" + ScoreReport(1, 2, 2, 0, 0);
  // The main pass would have printed "Never shown." for Bill; the move north never happens.
  EXPECT_EQ(game.PlayAfterStartUp("plover\nbill, n\n"),
            "\n\nA hall.\n  Bill is here.\n" + Prompt("PLOVER") + Prompt("BILL, N") +
                "Anybody set.\nA hall.\n  Bill is here.\n" + dead);
}

// Redirections, with the words they give shown by the message placeholders.
json Redirections() {
  return json::parse(R"({
    "name": "REDIRECT",
    "verbSynonyms": {"DUMMY_VERB1": ["PLUGH"], "DUMMY_VERB2": ["XYZZY"], "DUMMY_VERB4": ["PLOVER"]},
    "messages": {
      "1": ["$VERB$ became DUMMY_VERB2 $NOUN$ $OBJECT$."], "2": ["Waiting: $NOUN$, $OBJECT$."],
      "3": ["$NAME$ hears $NOUN$ and $OBJECT$."], "4": ["Off to the north."], "7": ["Never shown."]
    },
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A hall."], "exits": {"north": "kitchen"}},
      {"key": "kitchen", "name": "Kitchen", "description": ["A kitchen."], "exits": {"south": "hall"}}
    ],
    "nouns": [
      {"key": "lamp", "name": "LAMP", "shortDescription": "a lamp", "location": "hall"},
      {"key": "key", "name": "KEY", "shortDescription": "a key", "location": "hall"}
    ],
    "creatures": [{"key": "bill", "name": "BILL", "shortDescription": "Bill is here.", "location": "hall",
                   "gender": "male"}],
    "commands": [
      {"verb": "DUMMY_VERB1", "noun": "LAMP", "tokens": ["RedirectTo"],
       "redirect": {"verb": "DUMMY_VERB2", "noun": "OBJECT", "object": "NOUN"}},
      {"verb": "DUMMY_VERB1", "tokens": [["PrintMessage", 7]]},
      {"verb": "DUMMY_VERB2", "noun": "KEY", "object": "LAMP",
       "tokens": [["NounIs", "key"], ["ObjectIs", "lamp"], ["PrintMessage", 1]]},
      {"verb": "DUMMY_VERB2", "noun": "LAMP", "tokens": ["RedirectTo"],
       "redirect": {"verb": "WAIT", "noun": "VERB", "object": "NOUN"}},
      {"verb": "WAIT", "noun": "DUMMY_VERB2", "object": "LAMP", "tokens": [["ObjectIs", "lamp"], ["PrintMessage", 2]]},
      {"set": "bill", "verb": "DUMMY_VERB1", "tokens": ["RedirectTo"],
       "redirect": {"verb": "DUMMY_VERB3", "noun": "NAME", "object": "NAME"}},
      {"verb": "DUMMY_VERB3", "noun": "BILL", "object": "BILL",
       "tokens": [["NounIs", "bill"], ["ObjectIs", "bill"], ["PrintMessage", 3]]},
      {"verb": "DUMMY_VERB4", "tokens": [["PrintMessage", 4], "RedirectTo"],
       "redirect": {"verb": "NORTH", "set": "DUMMY_VERB5"}},
      {"verb": "DUMMY_VERB4", "tokens": [["PrintMessage", 7]]}
    ]
  })");
}

TEST(Passes, RedirectionsWithEachKeyword) {
  PlayedGame game(Redirections().dump());
  const std::string cannot = "Sorry, you can't do that....\n";
  EXPECT_EQ(game.PlayAfterStartUp("plugh lamp with key\nxyzzy lamp\nbill, plugh\nplover\n"),
            "\n\nA hall.\n  a lamp \n  a key \n  Bill is here.\n" +
                // OBJECT and NOUN swap the words and the numbers; the old set's other commands are
                // not tried, and the built-in verb gets the new words.
                Prompt("PLUGH LAMP WITH KEY") + "plugh became DUMMY_VERB2 key lamp.\n" + cannot +
                // VERB in the noun slot; the built-in WAIT follows.
                Prompt("XYZZY LAMP") + "Waiting: dummy_verb2, lamp.\nTime passes...\n" +
                // NAME: the addressee's name, and his number for the noun and the object.
                Prompt("BILL, PLUGH") + "Bill hears bill and bill.\n" + cannot +
                // A target set without commands ends the pass: the sentence goes north.
                Prompt("PLOVER") + "Off to the north.\nA kitchen.\n" + kLastPrompt + ScoreReport(2, 2, 4, 0, 0));
}

}  // namespace
}  // namespace quelm
