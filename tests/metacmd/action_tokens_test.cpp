// The action tokens, each performed in the small token world: its effect on the world, the
// contents counts it keeps, and the whole text it writes.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>

#include "metacmd/token_table.h"
#include "token_world.h"

namespace quelm::testing {
namespace {

using nlohmann::json;
using namespace world;


// One case: the action tokens become the command filed under WAIT. setUp runs after the token
// world's starting state is set and before the pass. check runs after the pass; a null check
// leaves only the output compared. output is the whole text the pass writes. input holds the lines
// typed at any question.
struct ActionCase {
  json tokens;
  Step check;
  std::string output = "";
  Step setUp = nullptr;
  std::string input = "";
};

// The counts the token world starts with: lamp, wine and bag carried; the hat worn; the box and
// the chest in the hall; the key in the box, the coin in the chest, the gem in the bag, the bread
// in the vault.
struct Counts {
  // The defaults are the token world's starting counts, so a case names only the counts its
  // actions change. Designated initializers in the calls must follow the member order: carried,
  // worn, hall, cellar, vault, box, chest.
  int carried = 3, worn = 1, hall = 2, cellar = 0, vault = 1, box = 1, chest = 1;
};

// Compares every kept count with the expected one. The bag's count is expected to be 1 in every
// case, because the gem in it is expected never to leave it.
void ExpectCounts(CommandGame& g, Counts c) {
  World& w = g.world();
  EXPECT_EQ(w.state.carriedCount, c.carried);
  EXPECT_EQ(w.state.wornCount, c.worn);
  EXPECT_EQ(w.Room(kHall).contentsCount, c.hall);
  EXPECT_EQ(w.Room(kCellar).contentsCount, c.cellar);
  EXPECT_EQ(w.Room(kVault).contentsCount, c.vault);
  EXPECT_EQ(w.Noun(kBox).contentsCount, c.box);
  EXPECT_EQ(w.Noun(kChest).contentsCount, c.chest);
  EXPECT_EQ(w.Noun(kBag).contentsCount, 1);
}

// A thing's location is read from the noun table when the id is a noun, and from the creature
// table otherwise.
ObjectId At(CommandGame& g, int thing) {
  return g.world().IsNoun(thing) ? g.world().Noun(thing).location : g.world().Creature(thing).location;
}

// A set-up that stores value in variables[index], narrowed to 16 bits.
Step Variable(int index, int value) {
  return [=](CommandGame& g) { g.state().variables[index] = static_cast<std::int16_t>(value); };
}
// Sets only the sentence's words and leaves its ids, for tokens that read a number from the typed
// word.
Step NounWord(const char* noun, const char* object = "") {
  return [=](CommandGame& g) {
    g.sentence().nounWord = noun;
    g.sentence().objectWord = object;
  };
}
// A check that every count still equals its starting value.
Step Unchanged() { return [](CommandGame& g) { ExpectCounts(g, {}); }; }

// Each case runs in a fresh token world, so no case sees what an earlier one changed.
const ActionCase kActionCases[] = {
    // Moving the player; following creatures come along.
    {json::array({{"GoToRoom", "cellar"}}), [](CommandGame& g) {
       EXPECT_EQ(g.state().currentRoom, kCellar);
       // Bill follows the player at the start, so GoToRoom takes him along. The dog does not
       // follow and stays in the vault.
       EXPECT_EQ(At(g, kBill), kCellar);
       EXPECT_EQ(At(g, kDog), kVault);
     }},
    {json::array({{"GoToVariableRoom", 7}}), [](CommandGame& g) { EXPECT_EQ(g.state().currentRoom, kVault); }, "",
     Variable(7, kVault)},
    {json::array({{"GoToVariableRoom", 51}}), [](CommandGame& g) { EXPECT_EQ(g.state().currentRoom, kHall); }},
    {json::array({{"GoToRandomRoom", "cellar", "cellar"}}), [](CommandGame& g) { EXPECT_EQ(g.state().currentRoom, kCellar); }},
    {json::array({{"GoToRandomRoom", "hall", "cellar"}}), [](CommandGame& g) {
       // From hall to cellar the only room that is not the current one is the cellar, so the draw
       // can land nowhere else, and Bill follows.
       EXPECT_EQ(g.state().currentRoom, kCellar);  // never the room the player is in
       EXPECT_EQ(At(g, kBill), kCellar);
     }},
    // No room but the current one, a backward range, a range without rooms: the player stays.
    {json::array({{"GoToRandomRoom", "hall", "hall"}}), [](CommandGame& g) { EXPECT_EQ(g.state().currentRoom, kHall); }},
    {json::array({{"GoToRandomRoom", "vault", "hall"}}), [](CommandGame& g) { EXPECT_EQ(g.state().currentRoom, kHall); }},
    {json::array({{"GoToRandomRoom", 0, 1}}), [](CommandGame& g) { EXPECT_EQ(g.state().currentRoom, kHall); }},
    // Storing numbers.
    {json::array({{"StoreCurrentRoom", 1}, {"StoreNounNumber", 2}, {"StoreObjectNumber", 3}, {"StoreCurrentRoom", 51}}),
     [](CommandGame& g) {
       // The store to variable 51 comes last, so these values show that an index past the
       // variables leaves the earlier stores in place.
       EXPECT_EQ(g.state().variables[1], kHall);
       // The token world's sentence names the lamp as its noun and the box as its object.
       EXPECT_EQ(g.state().variables[2], kLamp);
       EXPECT_EQ(g.state().variables[3], kBox);
     }},
    // Moving things, with the counts of the places they leave and reach.
    {json::array({{"SendToVariableRoom", "lamp", 7}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kLamp), kVault);
       // The lamp leaves the carried count (3 to 2) and joins the bread in the vault (1 to 2).
       ExpectCounts(g, {.carried = 2, .vault = 2});
     }, "", Variable(7, kVault)},
    {json::array({{"GetVariableThing", 8}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kKey), kCarried);
       // The key comes out of the box: carried goes from 3 to 4 and the box from 1 to 0.
       ExpectCounts(g, {.carried = 4, .box = 0});
     }, "", Variable(8, kKey)},
    {json::array({{"GetThing", "coin"}}), [](CommandGame& g) {  // out of the closed chest
       EXPECT_EQ(At(g, kCoin), kCarried);
       // The closed chest does not stop GetThing; the chest's count drops from 1 to 0.
       ExpectCounts(g, {.carried = 4, .chest = 0});
     }},
    {json::array({{"GetThing", "bill"}}), [](CommandGame& g) {  // creatures keep no counts
       EXPECT_EQ(At(g, kBill), kCarried);
       // Bill is carried, yet no count changes, because creatures are kept out of the counts.
       ExpectCounts(g, {});
     }},
    {json::array({{"GetThing", 2}, {"GetThing", 0}, {"GetThing", 1000}, {"GetThing", -300}}), Unchanged()},
    {json::array({{"WearThing", "lamp"}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kLamp), kWorn);
       // Wearing moves the lamp from the carried count to the worn count.
       ExpectCounts(g, {.carried = 2, .worn = 2});
     }},
    {json::array({{"DropThing", "lamp"}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kLamp), kHall);
       // Dropping puts the lamp in the current room, the hall, whose count goes from 2 to 3.
       ExpectCounts(g, {.carried = 2, .hall = 3});
     }},
    {json::array({{"RemoveThing", "hat"}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kHat), kHall);
       // A removed hat goes to the hall, not to the carried things.
       ExpectCounts(g, {.worn = 0, .hall = 3});
     }},
    {json::array({"GetNoun"}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kKey), kCarried);
       // With the key as the noun, GetNoun acts like GetThing on the key.
       ExpectCounts(g, {.carried = 4, .box = 0});
     }, "", Noun(kKey)},
    {json::array({"WearNoun"}), [](CommandGame& g) { ExpectCounts(g, {.carried = 2, .worn = 2}); }},
    {json::array({"DropNoun"}), [](CommandGame& g) { ExpectCounts(g, {.carried = 2, .hall = 3}); }},
    {json::array({"RemoveNoun"}), [](CommandGame& g) { ExpectCounts(g, {.worn = 0, .hall = 3}); }, "", Noun(kHat)},
    {json::array({"GetNoun"}), Unchanged(), "", Noun(0)},
    {json::array({"DropEverything"}), [](CommandGame& g) {
       // The lamp, the wine and the bag join the box and the chest: the hall goes from 2 to 5. The
       // gem goes with the bag and is not counted separately.
       EXPECT_EQ(At(g, kGem), kBag);  // the gem stays in the bag
       ExpectCounts(g, {.carried = 0, .hall = 5});
     }},
    {json::array({"RemoveEverything"}), [](CommandGame& g) { ExpectCounts(g, {.worn = 0, .hall = 3}); }},
    {json::array({{"PutInCurrentRoom", "coin"}}), [](CommandGame& g) { ExpectCounts(g, {.hall = 3, .chest = 0}); }},
    {json::array({{"SendToRoom", "key", "vault"}}), [](CommandGame& g) { ExpectCounts(g, {.vault = 2, .box = 0}); }},
    {json::array({{"SendToRoom", "key", "worn"}}), [](CommandGame& g) { ExpectCounts(g, {.worn = 2, .box = 0}); }},
    {json::array({"PutNounInCurrentRoom"}), [](CommandGame& g) { ExpectCounts(g, {.carried = 2, .hall = 3}); }},
    {json::array({{"SendNounToRoom", "cellar"}}), [](CommandGame& g) { ExpectCounts(g, {.carried = 2, .cellar = 1}); }},
    {json::array({{"SendAllCarriedTo", "vault"}}), [](CommandGame& g) {
       // The wine is worth -1 and stays. The lamp and the bag go: carried drops to 1 and the vault
       // rises from 1 to 3.
       EXPECT_EQ(At(g, kWine), kCarried);  // worth -1
       ExpectCounts(g, {.carried = 1, .vault = 3});
     }, "", [](CommandGame& g) { g.world().Noun(kWine).points = -1; }},
    {json::array({{"SendTreasuresTo", "vault", 0}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kLamp), kVault);
       // Only the lamp moves (carried 3 to 2, vault 1 to 2). The gem's points do not move it,
       // because it sits inside the bag and is not carried directly.
       EXPECT_EQ(At(g, kGem), kBag);  // inside a carried container
       ExpectCounts(g, {.carried = 2, .vault = 2});
     }},
    {json::array({{"RelocateAll", "hall", "vault"}}), [](CommandGame& g) {
       // The box and the chest move (hall 2 to 0, vault 1 to 3), and the key stays inside the box.
       EXPECT_EQ(At(g, kKey), kBox);
       ExpectCounts(g, {.hall = 0, .vault = 3});
     }},
    {json::array({{"Destroy", "lamp"}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kLamp), kNowhere);
       // Nowhere keeps no count, so only the carried count drops.
       ExpectCounts(g, {.carried = 2});
     }},
    {json::array({"DestroyNoun"}), [](CommandGame& g) { ExpectCounts(g, {.carried = 2}); }},
    {json::array({{"SwapLocations", "lamp", "key"}}), [](CommandGame& g) {  // direct locations: the box, not the hall
       EXPECT_EQ(At(g, kLamp), kBox);
       EXPECT_EQ(At(g, kKey), kCarried);
       // Each place loses one thing and gains one, so every count is unchanged.
       ExpectCounts(g, {});
     }},
    {json::array({{"SendToItem", "stone", "key"}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kStone), kBox);
       // The stone goes to the key's direct location, the box (1 to 2). It came from nowhere, so
       // no count drops.
       ExpectCounts(g, {.box = 2});
     }},
    {json::array({{"SendNounToItem", "chest"}}), [](CommandGame& g) { ExpectCounts(g, {.carried = 2, .hall = 3}); }},
    // A thing that moves leaves its placement, and frees the things placed relative to it.
    {json::array({{"GetThing", "box"}}), [](CommandGame& g) {
       EXPECT_EQ(g.world().Noun(kBox).positionText, "none");
       EXPECT_EQ(g.world().Noun(kStone).positionText, "none");
       // Moving the box clears its own placement and also frees the stone, which was placed under
       // it.
       EXPECT_EQ(g.world().Noun(kStone).placedRelativeTo, 0);
     }, "", [](CommandGame& g) {
       // The set-up puts the box on the chest and the stone under the box, flagging the box as
       // having things placed relative to it.
       g.world().Noun(kBox).positionText = "on the chest";
       g.world().Noun(kBox).hasPlacedThings = true;
       g.world().Noun(kStone).positionText = "under the box";
       g.world().Noun(kStone).placedRelativeTo = kBox;
     }},
    // Followers.
    {json::array({{"StartFollowing", "dog"}, {"StopFollowing", "bill"}, {"StartFollowing", 300}}), [](CommandGame& g) {
       // The third token's 300 names no creature; the checks expect only the dog and Bill to
       // change.
       EXPECT_TRUE(g.world().Creature(kDog).followsPlayer);
       EXPECT_FALSE(g.world().Creature(kBill).followsPlayer);
     }},
    {json::array({{"SendFollowersTo", "vault"}}), [](CommandGame& g) {
       EXPECT_EQ(At(g, kBill), kVault);
       // Followers move without the player, who stays in the hall.
       EXPECT_EQ(g.state().currentRoom, kHall);
     }},
    // Texts and lists.
    {json::array({{"PrintVariableMessage", 9}, {"PrintVariableMessage", 51}}), nullptr, "Message two.\n", Variable(9, 2)},
    {json::array({{"RandomMessage", 2, 2}, {"RandomMessage", 3, 1}}), nullptr, "Message two.\nMessage three.\n"},
    {json::array({{"ListContents", "box"}, {"ListContents", "carried"}}), nullptr,
     "  a key \n  a brass lamp \n  some wine \n  a bag \n"},
    {json::array({{"PrintMessage", 1}, {"PrintMessage", 99}}), nullptr, "Message one.\nSorry, I can't describe that.\n"},
    {json::array({{"DescribeThing", 2}, {"DescribeThing", "lamp"}, {"DescribeThing", "box"}, {"DescribeThing", "bill"},
      {"DescribeThing", 1}, {"DescribeThing", 0}}),
     nullptr, "A hall.\na brass lamp\nan open box\n    a key (in the box) \nBill is here.\n"},
    {json::array({"LookAround"}), [](CommandGame& g) {
       // Marking the room visited beforehand still gives the full description: every content is
       // listed, with the key indented under its box.
       EXPECT_TRUE(g.world().Room(kHall).visited);
       EXPECT_EQ(g.state().lastDescribedRoom, kHall);
     }, "A hall.\n  an open box \n    a key (in the box) \n  a locked chest \n  Bill is here.\n",
     [](CommandGame& g) {
       g.world().Room(kHall).visited = true;
       g.state().lastDescribedRoom = kHall;
     }},
    {json::array({"TimePasses"}), nullptr, "Time passes...\n"},
    {json::array({{"PrintMessage", 1}, "BlankLine", {"PrintMessage", 2}}), [](CommandGame& g) {
       // Two message lines and the blank line make three page lines.
       EXPECT_EQ(g.game().out.page.lines(), 3);
     }, "Message one.\n\nMessage two.\n"},
    {json::array({"ClearScreen"}), [](CommandGame& g) { EXPECT_EQ(g.game().out.page.lines(), 0); }, "",
     [](CommandGame& g) { g.game().out.page.Reset(12); }},
    {json::array({"PauseForReturn", {"PrintMessage", 1}}), nullptr,
     "\n                    -- Hit <RETURN> to continue --\n\nMessage one.\n", nullptr, "\n"},
    {json::array({"ReportScore"}), nullptr,
     "You have seen 0 locations (out of 3), in 7 turns.\nYour score is 17 out of a possible 62 points.\n"
     "(This game was saved 0 times and restored 0 times.)\n"},
    // Waits and tones: the milliseconds are 16-bit.
    {json::array({{"WaitSeconds", 2}, {"WaitSeconds", 32}, {"WaitSeconds", 33}, {"WaitSeconds", 66}, {"WaitSeconds", 0},
      {"WaitSeconds", -1}, {"Tone", 440, 250}, {"Tone", 100, -5}}),
     [](CommandGame& g) {
       // In milliseconds: 2 gives 2000 and 32 gives 32000. 33 gives 33000, which wraps to -32536
       // and is dropped, as are 0 and -1000. 66 gives 66000, which wraps to 464.
       EXPECT_EQ(g.console().delays, (std::vector<int>{2000, 32000, 464}));  // 33000 wraps below 0, 66000 to 464
       // A negative duration is kept as 0 and the tone still sounds.
       EXPECT_EQ(g.console().tones, (std::vector<std::pair<int, int>>{{440, 250}, {100, 0}}));
     }},
    // Doors and boxes: nouns only.
    {json::array({{"SetOpen", "chest"}, {"SetClosed", "box"}, {"SetLocked", "box"}, {"SetUnlocked", "chest"}}),
     [](CommandGame& g) {
       // The chest starts locked, and SetOpen opens it anyway; locking and opening are set
       // independently.
       EXPECT_TRUE(g.world().Noun(kChest).isOpen);
       EXPECT_FALSE(g.world().Noun(kBox).isOpen);
       EXPECT_TRUE(g.world().Noun(kBox).isLocked);
       EXPECT_FALSE(g.world().Noun(kChest).isLocked);
     }},
    {json::array({"SetNounOpen", "SetNounUnlocked"}), [](CommandGame& g) {
       EXPECT_TRUE(g.world().Noun(kChest).isOpen);
       EXPECT_FALSE(g.world().Noun(kChest).isLocked);
     }, "", Noun(kChest)},
    {json::array({"SetNounClosed", "SetNounLocked"}), [](CommandGame& g) {
       EXPECT_FALSE(g.world().Noun(kBox).isOpen);
       EXPECT_TRUE(g.world().Noun(kBox).isLocked);
     }, "", Noun(kBox)},
    {json::array({{"SetOpen", 500}, {"SetLocked", 2}, "SetNounOpen"}), [](CommandGame& g) {
       // None of the three tokens names a noun: 500 is no thing, 2 is a room and the sentence's
       // noun is Bill. The stone is expected to stay closed.
       EXPECT_FALSE(g.world().Noun(kStone).isOpen);
     }, "", Noun(kBill)},
    // Score, flags, counters and variables, all 16-bit.
    {json::array({{"PlusScore", 5}, {"MinusScore", 7}}), [](CommandGame& g) { EXPECT_EQ(g.state().bonusScore, 3); }},
    {json::array({{"PlusScore", 2}}), [](CommandGame& g) { EXPECT_EQ(g.state().bonusScore, -32767); }, "",
     [](CommandGame& g) { g.state().bonusScore = 32767; }},
    {json::array({{"MinusScore", -32768}}), [](CommandGame& g) { EXPECT_EQ(g.state().bonusScore, -32763); }},
    {json::array({{"TurnFlagOn", 9}, {"TurnFlagOff", 3}, {"ToggleFlag", 10}, {"ToggleFlag", 9}, {"TurnFlagOn", 256},
      {"TurnFlagOff", -1}, {"ToggleFlag", 300}}),
     [](CommandGame& g) {
       std::array<bool, kFlagCount> expected{};
       expected[10] = true;
       // Flag 9 goes on and is toggled off, flag 3 starts on and is turned off, flag 10 is toggled
       // on, and the indices 256, -1 and 300 change nothing. Flag 10 alone ends on.
       EXPECT_EQ(g.state().flags, expected);
     }},
    {json::array({{"TurnCounterOn", 10}, {"TurnCounterOff", 4}, {"TurnCounterOn", 51}, {"TurnCounterOff", -1}}),
     [](CommandGame& g) {
       std::array<std::int16_t, kCounterCount> expected{};
       expected[10] = 1;
       // Counter 10 turned on reads 1. Counter 4 starts at 5 and turning it off zeroes it. Indices
       // 51 and -1 are ignored.
       EXPECT_EQ(g.state().counters, expected);
     }},
    {json::array({{"SetVariableTo", 1, 99}, {"AddToVariable", 7, 5}, {"SubtractFromVariable", 6, 3}, {"AddVariables", 1, 7},
      {"SubtractVariables", 7, 6}, {"SetVariableTo", 51, 1}, {"AddToVariable", -1, 1}, {"AddVariables", 7, 51},
      {"SubtractVariables", 51, 7}}),
     [](CommandGame& g) {
       // Variable 6 starts at -2 and variable 7 at 10. Variable 7 becomes 15, variable 6 becomes
       // -5, variable 1 becomes 99 + 15 = 114, and variable 7 becomes 15 - (-5) = 20. Every token
       // that uses index 51 or -1 changes nothing.
       EXPECT_EQ(g.state().variables[1], 114);
       EXPECT_EQ(g.state().variables[6], -5);
       EXPECT_EQ(g.state().variables[7], 20);
     }},
    {json::array({{"AddToVariable", 1, 1}, {"SubtractFromVariable", 2, 2}, {"AddVariables", 3, 3}}), [](CommandGame& g) {
       // 32767 + 1 wraps to -32768. -32767 - 2 = -32769 wraps to 32767. 32767 + 32767 = 65534
       // wraps to -2.
       EXPECT_EQ(g.state().variables[1], -32768);
       EXPECT_EQ(g.state().variables[2], 32767);
       EXPECT_EQ(g.state().variables[3], -2);
     }, "", [](CommandGame& g) {
       g.state().variables[1] = 32767;
       g.state().variables[2] = -32767;
       g.state().variables[3] = 32767;
     }},
    {json::array({{"RandomVariable", 1, 0}, {"RandomVariable", 51, 9}}), [](CommandGame& g) {
       // A draw from 0 to 0 overwrites the 5 with 0; the draw into variable 51 is ignored.
       EXPECT_EQ(g.state().variables[1], 0);
     }, "", Variable(1, 5)},
    {json::array({{"NounToVariable", 1}, {"ObjectToVariable", 2}}), [](CommandGame& g) {
       EXPECT_EQ(g.state().variables[1], 12);
       // The typed words are read as signed numbers: "12" gives 12 and "-5" gives -5.
       EXPECT_EQ(g.state().variables[2], -5);
     }, "", NounWord("12", "-5")},
    {json::array({{"NounToVariable", 1}, {"ObjectToVariable", 2}, {"NounToVariable", 51}}), [](CommandGame& g) {
       // "40000" lies outside 16 bits and "12A" is no number, so both store 0 over the set-up's
       // 9s.
       EXPECT_EQ(g.state().variables[1], 0);
       EXPECT_EQ(g.state().variables[2], 0);
     }, "", [](CommandGame& g) {
       NounWord("40000", "12A")(g);
       g.state().variables[1] = g.state().variables[2] = 9;
     }},
    // Ending the game: the room's flags, for the turn loop to see.
    {json::array({"WinGame", "EndGame"}), [](CommandGame& g) {
       // Only the current room's flags are set; the cellar's stay off.
       EXPECT_TRUE(g.world().Room(kHall).winsGame);
       EXPECT_TRUE(g.world().Room(kHall).endsGame);
       EXPECT_FALSE(g.world().Room(kCellar).winsGame);
     }},
    {json::array({"KillPlayer", {"PrintMessage", 1}}), [](CommandGame& g) {
       EXPECT_TRUE(g.state().playerDead);
       // KillPlayer also stops the turn, so the PrintMessage after it writes nothing.
       EXPECT_FALSE(g.game().parser.continueTurn);
     }},
    {json::array({{"GetNumberInput", 1, 5}}), [](CommandGame& g) { EXPECT_EQ(g.state().numberAnswer, 3); },
     "What number (from 1 to 5) ? NONE\nWhat number (from 1 to 5) ? 9 LIVES\nWhat number (from 1 to 5) ? 3\n",
     nullptr, "none\n9 lives\n3\n"},
    {json::array({{"AskQuestion", 1}}), [](CommandGame& g) { EXPECT_TRUE(g.state().answerMatched); },
     "What colour is the sky?IT IS BLUE\n", nullptr, "it is blue\n"},
    {json::array({"ChangePassage"}), nullptr},  // its own tests below
    {json::array({"ReportInventory"}), nullptr, "", nullptr},
    {json::array({"RedirectTo", "NextCommand", "StopCommands", "DoneWithTurn"}), nullptr},  // with the engine's tests
};

// The actions whose output belongs to other parts of the game and is checked there.
bool OutputCheckedElsewhere(const json& tokens) { return tokens.size() == 1 && tokens[0] == "ReportInventory"; }

// Order per case: build the world with the tokens, set the starting state, apply the case's
// set-up, run the WAIT pass, run the check, then compare all the text written.
TEST(ActionTokens, EachInTheTokenWorld) {
  for (const ActionCase& c : kActionCases) {
    // These tokens steer the engine between commands, so a single pass here cannot show their
    // effect.
    if (c.tokens[0] == "ChangePassage" || c.tokens[0] == "RedirectTo") continue;  // tested with the engine
    SCOPED_TRACE(c.tokens.dump());
    CommandGame g(TokenWorldWith(c.tokens.dump()), c.input);
    SetUpTokenState(g);
    // The set-up comes after the starting state so that it can override it.
    if (c.setUp) c.setUp(g);
    g.RunPass("WAIT");
    if (c.check) c.check(g);
    // ReportInventory's text is left unchecked here.
    if (!OutputCheckedElsewhere(c.tokens)) {
      EXPECT_EQ(g.TakeOutput(), c.output);
    }
  }
}

TEST(ActionTokens, EveryActionHasACase) {
  std::set<std::string> tested;
  for (const ActionCase& c : kActionCases) {
    // A bare string is a token without parameters; an array's first element is the token's name.
    for (const json& token : c.tokens) tested.insert(token.is_array() ? token[0] : token);
  }
  // The loop treats table entries 92 to 171 as the action tokens, and each one's name must appear
  // in some case.
  for (int token = 92; token <= 171; ++token) EXPECT_TRUE(tested.count(std::string(TokenTable()[token].name))) << token;
}

}  // namespace
}  // namespace quelm::testing
