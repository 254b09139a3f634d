// The interpreter run in this process: matching of the words, NOT and OR, the end of a token
// list, illegal tokens, redirection limits, command ranges cut to the commands that exist,
// ChangePassage, and the random tokens with a fixed seed.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>

#include "metacmd/run_commands.h"
#include "token_world.h"

namespace quelm::testing {
namespace {

using nlohmann::json;
using namespace world;

// Each helper builds one token with its parameter as a two-element JSON array. A to D test flags 1
// to 4, which the truth-table loop sets, and Act turns on flag 255, which the test reads back to
// see whether the action ran.
json A() { return {"FlagOn", 1}; }
json B() { return {"FlagOn", 2}; }
json C() { return {"FlagOn", 3}; }
json D() { return {"FlagOn", 4}; }
json Act() { return {"TurnFlagOn", 255}; }

// One condition layout: reading labels the trace, tokens is the command's list ending in Act, and
// acts gives the expected value of flag 255 for given values of A to D.
struct OrShape {
  const char* reading;
  json tokens;
  std::function<bool(bool a, bool b, bool c, bool d)> acts;
};

// The expected formulas show the grouping. NOT covers only the one condition after it. An OR joins
// the conditions before it with the run of conditions after it, up to the next OR or the action,
// so "A B OR C D" means a && (b || (c && d)).
TEST(NotAndOr, TheActionsRunWhenTheGroupedConditionsHold) {
  const OrShape kShapes[] = {
      {"A OR B C", json::array({A(), "OR", B(), C(), Act()}), [](bool a, bool b, bool c, bool) { return a || (b && c); }},
      {"D A OR B", json::array({D(), A(), "OR", B(), Act()}), [](bool a, bool b, bool, bool d) { return d && (a || b); }},
      {"A OR B OR C", json::array({A(), "OR", B(), "OR", C(), Act()}),
       [](bool a, bool b, bool c, bool) { return a || b || c; }},
      {"A B OR C D", json::array({A(), B(), "OR", C(), D(), Act()}),
       [](bool a, bool b, bool c, bool d) { return a && (b || (c && d)); }},
      {"NOT A OR B", json::array({"NOT", A(), "OR", B(), Act()}), [](bool a, bool b, bool, bool) { return !a || b; }},
      {"A OR NOT B C", json::array({A(), "OR", "NOT", B(), C(), Act()}),
       [](bool a, bool b, bool c, bool) { return a || (!b && c); }},
      {"NOT A NOT B", json::array({"NOT", A(), "NOT", B(), Act()}), [](bool a, bool b, bool, bool) { return !a && !b; }},
  };
  for (const OrShape& shape : kShapes) {
    // Sixteen values cover every combination of four flags. For example, bits = 5 (binary 0101)
    // gives a and c true, b and d false.
    for (int bits = 0; bits < 16; ++bits) {
      const bool a = bits & 1, b = bits & 2, c = bits & 4, d = bits & 8;
      SCOPED_TRACE(std::string(shape.reading) + " with A B C D = " + std::to_string(a) + std::to_string(b) +
                   std::to_string(c) + std::to_string(d));
      // A fresh game for each combination, so flag 255 from an earlier run cannot carry over.
      CommandGame g(TokenWorldWith(shape.tokens.dump()));
      g.state().flags[1] = a, g.state().flags[2] = b, g.state().flags[3] = c, g.state().flags[4] = d;
      g.SetSentence("WAIT");
      g.RunMainPass();
      EXPECT_EQ(g.state().flags[255], shape.acts(a, b, c, d));
    }
  }
}

// The expected text shows that the action right after the NOT still runs. The command then ends
// before message 2, and the next command in the set is tried and prints message 3.
TEST(NotAndOr, NotBeforeAnActionEndsTheCommandAfterIt) {
  json game = json::parse(TokenWorldWith(json::array({"NOT", {"PrintMessage", 1}, {"PrintMessage", 2}}).dump()));
  // A second WAIT command follows the first, ending in DoneWithTurn.
  game["commands"].push_back({{"verb", "WAIT"}, {"tokens", json::array({{"PrintMessage", 3}, "DoneWithTurn"})}});
  CommandGame g(game.dump());
  g.SetSentence("WAIT");
  g.RunMainPass();
  EXPECT_EQ(g.TakeOutput(), "Message one.\nMessage three.\n");
}

// A game whose WAIT set holds the given commands, each given as its token list.
std::string WaitCommands(std::initializer_list<json> tokenLists) {
  // Starts from the token world but replaces its whole command table, so the given lists are the
  // only commands. They are pushed in order, which is why the error messages below number them CMD
  // # 1, 2 and 3.
  json game = json::parse(TokenWorldText());
  game["commands"] = json::array();
  for (const json& tokens : tokenLists) game["commands"].push_back({{"verb", "WAIT"}, {"tokens", tokens}});
  return game.dump();
}

// Each illegal token is reported with the command's position in the table. This holds whether it
// follows an action, a NOT or an OR. Actions before it, like message 1, have already run, and the
// set goes on with the next command, so message three still prints.
TEST(TokenLists, IllegalTokensEndTheirCommandAndTheNextCommandIsTried) {
  CommandGame g(WaitCommands({json::array({{"PrintMessage", 1}, 172, {"PrintMessage", 2}}),
                              json::array({"NOT", -1, {"PrintMessage", 2}}),
                              json::array({{"FlagOff", 1}, "OR", 32767, {"PrintMessage", 2}}),
                              json::array({{"PrintMessage", 3}, "DoneWithTurn"})}));
  g.SetSentence("WAIT");
  g.RunMainPass();
  EXPECT_EQ(g.TakeOutput(),
            "Message one.\nERROR: Illegal Token # 172 in CMD # 1\nERROR: Illegal Token # -1 in CMD # 2\n"
            "ERROR: Illegal Token # 32767 in CMD # 3\nMessage three.\n");
}

TEST(TokenLists, NothingIsReadBeyondTheThirtiethPosition) {
  // 29 positions of true conditions, then PrintMessage, whose parameter would lie at position 31
  // and reads as 0: message 0 has no text.
  json full = json::array();
  // Twenty-nine conditions fill every position but the thirtieth.
  for (int i = 0; i < 29; ++i) full.push_back("IsCarryingSomething");
  json withMessage = full;
  withMessage.push_back(148);
  // A NOT in the last position: nothing follows it.
  json withNot = full;
  withNot.push_back("NOT");
  // An OR pending through the zeros: every position is read, and no more.
  json pending = json::array({{"FlagOn", 1}, "OR", {"FlagOn", 2}});
  // The short pending list is followed in its record by zeros, which the interpreter walks through
  // to the end without printing.
  CommandGame g(WaitCommands({withMessage, withNot, pending, json::array({{"PrintMessage", 3}})}));
  g.SetSentence("WAIT");
  g.RunMainPass();
  // The first line comes from the message-0 read at the end of the first list. The NOT and
  // pending-OR commands print nothing and do not stop the set, so message three still prints.
  EXPECT_EQ(g.TakeOutput(), "Sorry, I can't describe that.\nMessage three.\n");
}

TEST(Matching, TheWordsOfTheCommandAgainstTheWordsOfThePass) {
  json game = json::parse(TokenWorldText());
  game["commands"] = json::parse(R"([
    {"verb": "WAIT", "noun": "LAMP", "tokens": [["PrintMessage", 1]]},
    {"verb": "WAIT", "noun": "LAMP", "object": "BOX", "tokens": [["PrintMessage", 2]]},
    {"verb": "WAIT", "object": "KEY", "tokens": [["PrintMessage", 3]]},
    {"verb": "ANY", "set": "WAIT", "noun": "KEY", "tokens": [["PrintMessage", 1]]},
    {"verb": "GET", "set": "WAIT", "tokens": [["PrintMessage", 3]]}
  ])");
  // Tracing the table: a word the command leaves out matches anything, so the object-only KEY
  // command fires for LAMP KEY and KEY KEY. Verb ANY matches the WAIT sentence, but GET never
  // does. Output follows record order, so KEY KEY prints three before one, and BOX alone matches
  // nothing.
  const struct {
    int noun, object;
    const char* output;
  } kCases[] = {
      {kLamp, 0, "Message one.\n"},
      {kLamp, kBox, "Message one.\nMessage two.\n"},
      {kLamp, kKey, "Message one.\nMessage three.\n"},
      {kKey, kKey, "Message three.\nMessage one.\n"},
      {kBox, 0, ""},
  };
  for (const auto& c : kCases) {
    // A new game per case, so nothing printed or changed by one case reaches the next.
    CommandGame g(game.dump());
    g.SetSentence("WAIT", c.noun, c.object);
    g.sentence().prepositionWord = "WITH";  // takes no part
    g.RunMainPass();
    EXPECT_EQ(g.TakeOutput(), c.output) << c.noun << " " << c.object;
  }
}

TEST(Redirection, AChainBackIntoTheSameSetStopsAfter700) {
  json game = json::parse(TokenWorldText());
  game["commands"] = json::parse(R"([
    {"verb": "WAIT", "tokens": [["PlusScore", 1], "RedirectTo"],
     "redirect": {"verb": "VERB", "noun": "NOUN", "object": "OBJECT", "set": "WAIT"}}
  ])");
  CommandGame g(game.dump());
  g.SetSentence("WAIT", kLamp);
  g.RunMainPass();
  // 701 is the first run plus 700 redirected runs. The chain back into WAIT is cut there instead
  // of looping forever, and the redirections leave the sentence's words as they were.
  EXPECT_EQ(g.state().bonusScore, 701);
  EXPECT_EQ(g.sentence().verbWord, "WAIT");
  EXPECT_EQ(g.sentence().nounWord, "LAMP");
  // Hitting the limit does not end the turn.
  EXPECT_TRUE(g.game().parser.continueTurn);
}

TEST(Redirection, WithoutATargetRecordNothingChanges) {
  // The last record redirects: its target record is cut off the table.
  json game = json::parse(TokenWorldText());
  game["commands"] = json::parse(R"([{"verb": "WAIT", "tokens": [["PrintMessage", 1], "RedirectTo", ["PrintMessage", 2]],
                                      "redirect": {"verb": "NORTH", "noun": "KEY", "object": "KEY"}}])");
  CommandGame g(game.dump());
  g.state().commandCount = 1;
  g.SetSentence("WAIT", kLamp, kBox);
  g.RunMainPass();
  // Message 2 never prints: RedirectTo still ends the command even though no target record is
  // found. The sentence's verb, noun and object stay untouched.
  EXPECT_EQ(g.TakeOutput(), "Message one.\n");
  EXPECT_EQ(g.sentence().verbWord, "WAIT");
  EXPECT_EQ(g.sentence().nounId, kLamp);
  EXPECT_EQ(g.sentence().objectId, kBox);
}

TEST(Redirection, ToANumberThatIsNoSetEndsThePass) {
  json game = json::parse(TokenWorldText());
  game["commands"] = json::parse(R"([
    {"verb": "WAIT", "tokens": ["RedirectTo"], "redirect": {"verb": "NORTH", "object": "KEY"}},
    {"verb": "WAIT", "tokens": [["PrintMessage", 2]]}
  ])");
  for (int target : {-1, 700, 32767, -32768}) {
    CommandGame g(game.dump());
    // The target numbers are chosen outside the sets; the cast keeps each within the table's
    // 16-bit field.
    g.world().commands[1].verbNumber = static_cast<std::int16_t>(target);
    g.SetSentence("WAIT", kLamp, kBox);
    g.RunMainPass();
    // The pass ends at once, so the second WAIT command's message 2 never prints. The redirection
    // has nonetheless already rewritten the verb and object words.
    EXPECT_EQ(g.TakeOutput(), "") << target;
    EXPECT_EQ(g.sentence().verbWord, "NORTH");
    EXPECT_EQ(g.sentence().objectWord, "KEY");
    EXPECT_EQ(g.sentence().objectId, kBox);  // a plain word carries no number
  }
}

TEST(CommandRanges, CutToTheCommandsThatExist) {
  CommandGame g(WaitCommands({json::array({{"PrintMessage", 1}}), json::array({{"PrintMessage", 2}})}));
  g.SetSentence("WAIT");
  // The WAIT set's entries in the first and last tables are overwritten directly by this index.
  const int wait = 27;
  const struct {
    int first, last;
    const char* output;
  } kCases[] = {
      {1, 2, "Message one.\nMessage two.\n"}, {-5, 1, "Message one.\n"}, {0, 900, "Message one.\nMessage two.\n"},
      {2, 32767, "Message two.\n"},           {3, 700, ""},              {2, 1, ""},
      {1, -1, ""},
  };
  // The range is clamped to commands 1 to 2. A first below 1 starts at 1, a last above 2 stops at
  // 2, and a first past the last, or a negative last, runs nothing. The same game is reused, so
  // each case only changes the two range entries.
  for (const auto& c : kCases) {
    g.world().firstCommand[wait] = static_cast<std::int16_t>(c.first);
    g.world().lastCommand[wait] = static_cast<std::int16_t>(c.last);
    g.RunMainPass();
    EXPECT_EQ(g.TakeOutput(), c.output) << c.first << " to " << c.last;
  }
  // commandCount below the records read cuts the range too.
  g.world().firstCommand[wait] = 1;
  g.world().lastCommand[wait] = 2;
  g.state().commandCount = 1;
  g.RunMainPass();
  EXPECT_EQ(g.TakeOutput(), "Message one.\n");
}

TEST(ChangePassage, OpensAndClosesBothWays) {
  // Room parameter "vault" opens direction 12, and room 0 closes direction 1.
  CommandGame g(WaitCommands({json::array({{"ChangePassage", 12, "vault"}, {"ChangePassage", 1, 0}})}));
  g.SetSentence("WAIT");
  // Setting this reverse exit makes visible that closing the hall's north also clears the exit
  // leading back.
  g.world().Room(kCellar).exits[1] = kHall;  // the cellar's south leads back to the hall
  g.RunMainPass();
  const RoomRecord& hall = g.world().Room(kHall);
  // Directions are counted from 1 in the token but index exits from 0, so direction 12 is
  // exits[11].
  EXPECT_EQ(hall.exits[11], kVault);               // exit
  EXPECT_EQ(g.world().Room(kVault).exits[10], kHall);  // enter, its opposite
  EXPECT_EQ(hall.exits[0], 0);                     // north closed...
  EXPECT_EQ(g.world().Room(kCellar).exits[1], 0);  // ...and the cellar's south with it
  EXPECT_EQ(hall.exits[2], kVault);                // east untouched
  EXPECT_EQ(g.TakeOutput(), "");
}

TEST(ChangePassage, EachDirectionAndItsOpposite) {
  // Opposites by exit index, pairing 0/1, 2/3, 4/7, 5/6, 8/9 and 10/11. For example, direction 5
  // writes the hall's exits[4] and the cellar's exits[7].
  const int kOpposite[] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
  for (int direction = 1; direction <= 12; ++direction) {
    CommandGame g(WaitCommands({json::array({{"ChangePassage", direction, "cellar"}})}));
    g.SetSentence("WAIT");
    g.RunMainPass();
    EXPECT_EQ(g.world().Room(kHall).exits[direction - 1], kCellar);
    EXPECT_EQ(g.world().Room(kCellar).exits[kOpposite[direction - 1]], kHall) << direction;
  }
}

TEST(ChangePassage, NothingHappensForAWrongDirectionOrRoom) {
  CommandGame g(WaitCommands({json::array({{"ChangePassage", 0, "cellar"}, {"ChangePassage", 13, "cellar"},
                                           {"ChangePassage", 1, 1}, {"ChangePassage", 1, 5},
                                           {"ChangePassage", -1, 0}, {"ChangePassage", 3, 300}})}));
  g.SetSentence("WAIT");
  // A copy of the hall before the pass, so every exit can be compared afterwards.
  const RoomRecord hall = g.world().Room(kHall);
  g.RunMainPass();
  // Directions outside 1 to 12 and the room numbers 1, 5 and 300 are all ignored, leaving the
  // hall's exits unchanged.
  EXPECT_EQ(g.world().Room(kHall).exits, hall.exits);
  // And from a current room that is no room, nothing outside the rooms is written.
  CommandGame lost(WaitCommands({json::array({{"ChangePassage", 1, "cellar"}, {"ChangePassage", 2, 0}})}));
  lost.state().currentRoom = 1000;
  lost.SetSentence("WAIT");
  lost.RunMainPass();
  // From room 1000, opening still writes the cellar's opposite exit as 1000, and the closing that
  // follows leaves it alone.
  EXPECT_EQ(lost.world().Room(kCellar).exits[1], 1000);
}

TEST(RandomTokens, WithAFixedSeed) {
  // The generator seeded with 1 draws 1791095845, 4282876139, 3093770124, 4005303368, 491263,
  // 550290313, 1298508491, 4290846341, ... and Random(n) is the draw modulo n.
  CommandGame g(WaitCommands({json::array({{"RandomVariable", 1, 99}, {"RandomVariable", 2, 9},
                                           {"RandomMessage", 1, 3}, {"Chance", 70}, {"PrintMessage", 1}}),
                              json::array({{"Chance", 10}, {"PrintMessage", 2}}),
                              json::array({{"VariableChance", 1, 99}, {"PrintMessage", 3}}),
                              json::array({{"GoToRandomRoom", "hall", "vault"}})}));
  g.SetSentence("WAIT");
  // The four commands run in order within one pass, so they consume the seeded draws in that
  // order.
  g.RunMainPass();
  EXPECT_EQ(g.state().variables[1], 45);  // 1791095845 % 100
  EXPECT_EQ(g.state().variables[2], 9);   // 4282876139 % 10
  // 3093770124 % 3 = 0: message 1; 4005303368 % 100 = 68 < 70; 491263 % 100 = 63, not below 10;
  // 45 < 550290313 % 100 = 13 fails; 1298508491 % 3 = 2: the vault.
  EXPECT_EQ(g.TakeOutput(), "Message one.\nMessage one.\n");
  // The random room moves both the player and kBill into the vault.
  EXPECT_EQ(g.state().currentRoom, kVault);
  EXPECT_EQ(g.world().Creature(kBill).location, kVault);
}

TEST(RandomTokens, TheRandomRoomIsNeverTheCurrentOne) {
  CommandGame g(WaitCommands({json::array({{"GoToRandomRoom", "hall", "cellar"}})}));
  g.SetSentence("WAIT");
  for (int i = 0; i < 50; ++i) {
    // Read before every pass, so each of the 50 passes must move to a room other than the one it
    // started in.
    const ObjectId before = g.state().currentRoom;
    g.RunMainPass();
    EXPECT_NE(g.state().currentRoom, before);
  }
}

TEST(RandomTokens, ChanceAndRandomVariableStayInTheirRange) {
  CommandGame g(WaitCommands({json::array({{"RandomVariable", 1, 3}, {"Chance", 100}, "NOT", {"Chance", 0},
                                           {"PlusScore", 1}})}));
  g.SetSentence("WAIT");
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    g.RunMainPass();
    seen.insert(g.state().variables[1]);
  }
  // RandomVariable 1, 3 yields 0 to 3 inclusive, and all four values turn up in 200 draws.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  // Chance 100 always holds and NOT Chance 0 always holds, so PlusScore runs on every one of the
  // 200 passes.
  EXPECT_EQ(g.state().bonusScore, 200);
}

}  // namespace
}  // namespace quelm::testing
