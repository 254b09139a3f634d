// The trace that the adventure's flag 0 switches on, played whole: the entry lines of each pass,
// the commands considered, NOT, each token, OR, redirections, passage changes and illegal tokens.
// A command that sets or clears flag 0 changes the trace from the next pass on.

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


// Commands, numbered by set: 1 in ANY; 2 and 3 for WAIT; 4 PLUGH (trace on); 5 XYZZY redirecting
// to WAIT, with its target record 6; 7 FROTZ (a passage south, trace off); 8 and 9 PLOVER with
// illegal tokens; 10 in ANYBODY.
json Traced() {
  return json::parse(R"({
    "name": "TRACE",
    "verbSynonyms": {"DUMMY_VERB1": ["PLUGH"], "DUMMY_VERB2": ["XYZZY"], "DUMMY_VERB3": ["FROTZ"],
                     "DUMMY_VERB4": ["PLOVER"]},
    "messages": {"1": ["Flag 5."], "2": ["Waiting."], "3": ["Three."]},
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A hall."], "exits": {"north": "kitchen"}},
      {"key": "kitchen", "name": "Kitchen", "description": ["A kitchen."]}
    ],
    "creatures": [{"key": "bill", "name": "BILL", "shortDescription": "Bill is here.", "location": "hall"}],
    "commands": [
      {"set": "ANY", "tokens": [["FlagOn", 5], ["PrintMessage", 1]]},
      {"verb": "WAIT", "tokens": ["NOT", ["AtLocation", "kitchen"], ["FlagOn", 7], "OR", ["FlagOff", 8],
                                  ["FlagOff", 9], ["PrintMessage", 2], "StopCommands"]},
      {"verb": "WAIT", "noun": "LAMP", "tokens": [["PrintMessage", 3]]},
      {"verb": "DUMMY_VERB1", "tokens": [["TurnFlagOn", 0], "DoneWithTurn"]},
      {"verb": "DUMMY_VERB2", "tokens": ["RedirectTo"], "redirect": {"verb": "WAIT"}},
      {"verb": "DUMMY_VERB3", "tokens": [["ChangePassage", 2, "kitchen"], ["TurnFlagOff", 0], "DoneWithTurn"]},
      {"verb": "DUMMY_VERB4", "tokens": [["PrintMessage", 3], 200, ["PrintMessage", 3]]},
      {"verb": "DUMMY_VERB4", "tokens": ["NOT", -7, ["PrintMessage", 3]]},
      {"set": "ANYBODY", "tokens": [["NameIs", "bill"], ["PrintMessage", 3]]}
    ]
  })");
}

// The ANY pass of every traced sentence: command 1 is considered and fails at once.
const std::string kAnyPass =
    "For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
    "For  Verb# or Name#=0  Noun#=0  Object#=0\n"
    "Verb#= 0  StartIndex= 1 EndIndex= 1\n"
    "\n"
    "Considering CMD #1 ANY ANY ANY\n"
    "Token #57 1 parameters 5  \n";

// Command 2: NOT A, B OR C D, then the actions.
const std::string kWaitCommand =
    "\n"
    "Considering CMD #2 WAIT ANY ANY\n"
    "NOT Token #0 1 parameters 3  \n"
    "Token #57 1 parameters 7  \n"
    "OR\n"
    "Token #58 1 parameters 8  \n"
    "Token #58 1 parameters 9  \n"
    "Token #148 1 parameters 2  \n"
    "Waiting.\n"
    "Token #170 0 parameters  \n";

TEST(Trace, EveryLineOfIt) {
  PlayedGame game(Traced().dump());
  EXPECT_EQ(game.PlayAfterStartUp("plugh\nwait\nxyzzy\nplover\nbill, wait\nfrotz\nwait\ns\n"),
            "\n\nA hall.\n  Bill is here.\n" +
                // Flag 0 set in the main pass: nothing traced yet.
                Prompt("PLUGH") +
                Prompt("WAIT") + kAnyPass +
                "For  Verb\"WAIT\"  Noun \"\"  Object \"\"\n"
                "For  Verb# or Name#=27  Noun#=0  Object#=0\n"
                "Verb#= 27  StartIndex= 2 EndIndex= 3\n" +
                kWaitCommand + "Time passes...\n" +
                // The redirection and its new set; the target record is not considered.
                Prompt("XYZZY") + kAnyPass +
                "For  Verb\"DUMMY_VERB2\"  Noun \"\"  Object \"\"\n"
                "For  Verb# or Name#=58  Noun#=0  Object#=0\n"
                "Verb#= 58  StartIndex= 5 EndIndex= 6\n"
                "\n"
                "Considering CMD #5 DUMMY_VERB2 ANY ANY\n"
                "Token #127 0 parameters  \n"
                "Re-Directing to WAIT  \n"
                "Verb# = 27  Start = 2  End = 3\n" +
                kWaitCommand + "Time passes...\n" +
                // Illegal tokens, whether or not the trace is on; each ends its command.
                Prompt("PLOVER") + kAnyPass +
                "For  Verb\"DUMMY_VERB4\"  Noun \"\"  Object \"\"\n"
                "For  Verb# or Name#=62  Noun#=0  Object#=0\n"
                "Verb#= 62  StartIndex= 8 EndIndex= 9\n"
                "\n"
                "Considering CMD #8 DUMMY_VERB4 ANY ANY\n"
                "Token #148 1 parameters 3  \n"
                "Three.\n"
                "Token #200 0 parameters  \n"
                "ERROR: Illegal Token # 200 in CMD # 8\n"
                "\n"
                "Considering CMD #9 DUMMY_VERB4 ANY ANY\n"
                "NOT Token #-7 0 parameters  \n"
                "ERROR: Illegal Token # -7 in CMD # 9\n"
                "You need to specify a noun!\n" +
                // The three passes of an addressed sentence.
                Prompt("BILL, WAIT") + kAnyPass +
                "For  Verb\"WAIT\"  Noun \"\"  Object \"\"\n"
                "For  Verb# or Name#=106  Noun#=0  Object#=0\n"
                "Verb#= 106  StartIndex= 10 EndIndex= 10\n"
                "\n"
                "Considering CMD #10 ANY ANY ANY\n"
                "Token #79 1 parameters 500  \n"
                "Token #148 1 parameters 3  \n"
                "Three.\n"
                "Token #0 1 parameters 0  \n"  // the zeros after the last token: AtLocation 0 ends it
                "For  Verb\"WAIT\"  Noun \"\"  Object \"\"\n"
                "For  Verb# or Name#=500  Noun#=0  Object#=0\n"
                "Verb#= 500  StartIndex= 0 EndIndex= -1\n"
                "Time passes...\n" +
                // The passage south, traced; the flag cleared by the same command.
                Prompt("FROTZ") + kAnyPass +
                "For  Verb\"DUMMY_VERB3\"  Noun \"\"  Object \"\"\n"
                "For  Verb# or Name#=60  Noun#=0  Object#=0\n"
                "Verb#= 60  StartIndex= 7 EndIndex= 7\n"
                "\n"
                "Considering CMD #7 DUMMY_VERB3 ANY ANY\n"
                "Token #153 2 parameters 2 3  \n"
                "Direction   = 1\n"
                "Opposite    = 0\n"
                "Target Room = 3\n"
                "Linked Room = 0\n"
                "Token #155 1 parameters 0  \n"
                "Token #171 0 parameters  \n" +
                Prompt("WAIT") + "Waiting.\nTime passes...\n" +  //
                Prompt("S") + "A kitchen.\n" + kLastPrompt + ScoreReport(2, 2, 8, 0, 0));
}

}  // namespace
}  // namespace quelm
