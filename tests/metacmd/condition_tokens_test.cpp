// The condition tokens, each compared against the small token world: a command filed under WAIT
// holds the condition and then turns flag 255 on, so the flag tells whether the condition held.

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

using SetUp = Step;

// holds is whether flag 255 ends the pass on. The set-up runs after the starting state, and input
// feeds any question the condition asks.
struct ConditionCase {
  json token;  // the condition with its parameters
  bool holds;
  SetUp setUp = nullptr;
  std::string input = "";  // lines typed at a question
};

// Keeps the lamp as the noun and changes only the object.
SetUp Object(int object) { return [=](CommandGame& g) { g.SetSentence("WAIT", kLamp, object); }; }
// Keeps the lamp and the box and changes only the verb, for the direction checks.
SetUp Verb(const char* verb) { return [=](CommandGame& g) { g.SetSentence(verb, kLamp, kBox); }; }
// Sets only the current room: nothing is moved and no visit is recorded.
SetUp In(int room) { return [=](CommandGame& g) { g.state().currentRoom = static_cast<ObjectId>(room); }; }
// The ANYBODY pass, in which the commands see the addressee (a creature, 106 or 107).
SetUp Addressing(int addressee) {
  return [=](CommandGame& g) {
    // With passSet forced to ANYBODY, SetOf ignores the WAIT verb, so the pass runs the copy of
    // the command filed under ANYBODY.
    g.game().parser.addressee = static_cast<std::int16_t>(addressee);
    g.passSet = kAnybody;
  };
}

// The cases rely on the token world's start: the player is in the hall, flag 3 is on, counter 4 is
// 5, variables 6 and 7 are -2 and 10, the score is 17, the turns are 7 and the number answer is
// 42. An index outside the flags, counters or variables makes both the positive and the negative
// condition false; FlagOff 300, for instance, is false.
const ConditionCase kConditionCases[] = {
    {{"AtLocation", "hall"}, true},
    {{"AtLocation", "cellar"}, false},
    {{"AtLocationGT", 1}, true},
    {{"AtLocationGT", "hall"}, false},
    {{"AtLocationLT", "cellar"}, true},
    {"FirstVisitToRoom", true},
    {"IsFirstTurn", false},
    {"IsCarryingSomething", true},
    {"IsCarryingNothing", false},
    {"IsCarryingNothing", true, [](CommandGame& g) { g.state().carriedCount = 0; }},
    {"IsWearingSomething", true},
    {{"IsCarryingTreasure", 10}, true},
    {{"IsCarryingTreasure", 11}, false},  // the gem's 30 points lie inside the bag
    {"IsWearingNothing", false},
    {{"LoadWeightEquals", 12}, true},  // lamp, wine, bag and the gem in it; not the worn hat
    {{"LoadWeightGT", 11}, true},
    {{"LoadWeightGT", 12}, false},
    {{"LoadWeightLT", 13}, true},
    {{"ThingPresent", "key"}, true},  // in the open box
    {{"ThingPresent", "coin"}, false},  // in the closed chest
    {{"ThingPresent", "bill"}, true},
    {{"ThingPresent", "dog"}, false},
    {{"ThingIsWorn", "hat"}, true},
    {{"ThingIsCarried", "wine"}, true},
    {{"ThingIsCarried", "gem"}, false},
    {{"ThingIsNowhere", "stone"}, true},
    {{"ThingIsSomewhere", "stone"}, false},
    {{"ThingIsSomewhere", "coin"}, true},
    {{"ThingInRoom", "key"}, true},
    {{"ThingInRoom", "lamp"}, false},
    {{"ThingIsLocated", "key", "box"}, true},
    {{"ThingIsLocated", "key", "hall"}, false},
    {{"ThingIsLocated", 7, 0}, true},  // a number that is no thing lies nowhere
    {{"ThingsTogether", "key", "box"}, true},
    {{"ThingsTogether", "lamp", "wine"}, true},
    {{"ThingsTogether", "lamp", "key"}, false},
    {{"ThingIsOn", "lamp"}, true},
    {{"ThingIsOn", 500}, false},
    {{"ThingIsOff", "box"}, true},
    {{"ThingIsOff", 2}, false},  // a room has no switch
    {{"CreatureIsFollowing", "bill"}, true},
    {{"CreatureIsFollowing", "dog"}, false},
    {{"CreatureIsFollowing", 300}, false},
    {{"ThingIsOpen", "box"}, true},
    {{"ThingIsClosed", "chest"}, true},
    {{"ThingIsClosed", 500}, false},
    {{"ThingIsLocked", "chest"}, true},
    {{"ThingIsUnlocked", "chest"}, false},
    {{"ThingIsUnlocked", "box"}, true},
    {{"ThingIsEdible", "bread"}, true},
    {{"ThingIsDrinkable", "wine"}, true},
    {{"ThingIsDrinkable", "bread"}, false},
    {{"ThingIsPoisonous", "bread"}, true},
    {{"ThingIsMovable", "lamp"}, true},
    {{"ThingIsMovable", "box"}, false},
    {"NounPresent", true},
    {"NounPresent", false, Noun(0)},
    {"NounPresent", false, Noun(kCoin)},
    {"NounIsWorn", true, Noun(kHat)},
    {"NounIsCarried", true},
    {"NounIsCarried", false, Noun(kGem)},
    {"NounIsNowhere", true, Noun(kStone)},
    {"NounIsSomewhere", true},
    {"NounInRoom", true, Noun(kKey)},
    {{"NounIsLocated", "box"}, true, Noun(kKey)},
    {"NounIsOn", true},
    {"NounIsOn", false, Noun(kBill)},
    {"NounIsOff", true, Noun(kBox)},
    {"NounIsOff", false, Noun(kBill)},
    {"NounIsOpen", true, Noun(kBox)},
    {"NounIsClosed", true, Noun(kChest)},
    {"NounIsClosed", false, Noun(0)},
    {"NounIsLocked", true, Noun(kChest)},
    {"NounIsUnlocked", true},
    {"NounIsUnlocked", false, Noun(kDog)},
    {"NounIsEdible", true, Noun(kBread)},
    {"NounIsDrinkable", true, Noun(kWine)},
    {"NounIsPoisonous", true, Noun(kBread)},
    {"NounIsMovable", true},
    {{"NounPointsEqual", 10}, true},
    {{"NounPointsEqual", 0}, false, Noun(kBill)},
    {{"NounPointsGT", 9}, true},
    {{"NounPointsLT", 10}, false},
    {{"NounWeightEqual", 5}, true},
    {{"NounWeightGT", 5}, false},
    {{"NounWeightLT", 6}, true},
    {{"NounWeightLT", 6}, false, Noun(0)},
    {"LightPresent", true},
    {"LightPresent", true, In(kCellar)},
    {"LightPresent", false, [](CommandGame& g) { g.state().currentRoom = kCellar; g.world().Noun(kLamp).isOn = false; }},
    {"LightPresent", true, [](CommandGame& g) { g.state().currentRoom = kVault; g.world().Noun(kLamp).isOn = false; }},
    {"RoomNeedsLight", false},
    {"RoomNeedsLight", true, In(kVault)},
    {{"FlagOn", 3}, true},
    {{"FlagOn", 4}, false},
    {{"FlagOn", 256}, false},
    {{"FlagOn", -1}, false},
    {{"FlagOff", 4}, true},
    {{"FlagOff", 300}, false},
    {{"ScoreEquals", 17}, true},
    {{"ScoreGT", 16}, true},
    {{"ScoreLT", 17}, false},
    {{"NumberEquals", 42}, true},
    {{"NumberGT", 42}, false},
    {{"NumberLT", 43}, true},
    {"AnswerIsCorrect", true},
    {"AnswerIsWrong", false},
    {{"TurnsEqual", 7}, true},
    {{"TurnsGT", 6}, true},
    {{"TurnsLT", 7}, false},
    {{"CounterEquals", 4, 5}, true},
    {{"CounterEquals", 51, 0}, false},
    {{"CounterGT", 4, 4}, true},
    {{"CounterLT", 4, 5}, false},
    {{"CounterLT", -1, 5}, false},
    {{"VariableEquals", 6, -2}, true},
    {{"VariableEquals", 51, 0}, false},
    {{"VariableGT", 7, 9}, true},
    {{"VariableLT", 6, 0}, true},
    {{"CompareVariables", 6, 7}, true},
    {{"CompareVariables", 7, 6}, false},
    {{"CompareVariables", 6, 99}, false},
    {{"VariableChance", 6, 0}, true},  // a negative variable is below every draw
    {{"VariableChance", 7, 5}, false},  // 10 is above every draw from 0 to 5
    {{"VariableChance", 60, 5}, false},
    {"NamePresent", false},
    {"NamePresent", true, Addressing(kBill)},
    {"NamePresent", false, Addressing(kDog)},
    {"NamePresent", false, Addressing(106)},
    {"NamePresent", false, Addressing(107)},
    {"NamePresent", false, [](CommandGame& g) { g.state().currentRoom = 0; Addressing(106)(g); }},
    {{"NameIs", "bill"}, true, Addressing(kBill)},
    {{"NameIs", "bill"}, false, Addressing(kDog)},
    {{"NounIs", "lamp"}, true},
    {{"NounIs", "box"}, false},
    {{"ObjectIs", "box"}, true},
    {{"SomethingInside", "box"}, true},
    {{"SomethingInside", "chest"}, true},
    {{"SomethingInside", "carried"}, true},
    {{"SomethingInside", "worn"}, true},
    {{"SomethingInside", "hall"}, true},
    {{"SomethingInside", "cellar"}, false},
    {{"SomethingInside", "stone"}, false},
    {{"SomethingInside", 1500}, false},
    {{"Chance", 100}, true},
    {{"Chance", 0}, false},
    {{"Chance", -5}, false},
    {"PromptForYes", true, nullptr, "yes\n"},
    {"PromptForYes", false, nullptr, "no\n"},
    {"PromptForYes", false, nullptr, "\n"},
    {"PromptForNo", true, nullptr, "n\n"},
    {"PromptForNo", false, nullptr, "\n"},
    {"VerbIsDirection", false},
    {"VerbIsDirection", true, Verb("NORTH")},
    {"VerbIsDirection", true, Verb("SPECIAL")},
    {"VerbIsDirection", false, Verb("THROW")},
    {"NounIsCreature", true, Noun(kBill)},
    {"NounIsCreature", false},
    {"ObjectIsCreature", true, Object(kDog)},
    {"ObjectPresent", true},
    {"ObjectPresent", false, Object(kCoin)},
};

TEST(ConditionTokens, EachAgainstTheTokenWorld) {
  for (const ConditionCase& c : kConditionCases) {
    SCOPED_TRACE(c.token.dump() + (c.setUp ? " (with its set-up)" : ""));
    // The command holds the condition and then turns flag 255 on. Flag 255 starts off, so it is on
    // only when the condition held.
    json game = json::parse(TokenWorldWith(json::array({c.token, {"TurnFlagOn", 255}}).dump()));
    // The same command for the ANYBODY pass.
    game["commands"].push_back(game["commands"][0]);
    game["commands"][1]["set"] = "ANYBODY";
    CommandGame g(game.dump(), c.input);
    SetUpTokenState(g);
    if (c.setUp) c.setUp(g);
    g.RunPass("WAIT");
    // Only flag 255 is looked at; other effects a condition may have, such as a question asked,
    // are left unchecked.
    EXPECT_EQ(g.state().flags[255], c.holds);
  }
}

TEST(ConditionTokens, EveryConditionHasACase) {
  std::set<std::string> tested;
  for (const ConditionCase& c : kConditionCases) tested.insert(c.token.is_array() ? c.token[0] : c.token);
  // The loop treats table entries 0 to 89 as the condition tokens, and each one's name must appear
  // in some case.
  for (int token = 0; token <= 89; ++token) EXPECT_TRUE(tested.count(std::string(TokenTable()[token].name))) << token;
}

TEST(ConditionTokens, TheYesOrNoQuestionIsAskedByEachPrompt) {
  // PromptForYes then NOT PromptForNo: two questions, two replies.
  CommandGame g(TokenWorldWith(json::array({"PromptForYes", "NOT", "PromptForNo", {"PrintMessage", 1}}).dump()),
                "yes\nyes\n");
  SetUpTokenState(g);
  g.RunPass("WAIT");
  // Each prompt reads its own reply, and the reply is echoed in capitals. The first "yes" makes
  // PromptForYes hold; the second makes PromptForNo fail, which NOT turns into holding, so the
  // message prints.
  EXPECT_EQ(g.TakeOutput(), "Please answer Yes or No: YES\nPlease answer Yes or No: YES\nMessage one.\n");
}

}  // namespace
}  // namespace quelm::testing
