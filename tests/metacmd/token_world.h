#pragma once
// The small world the token tables are compared against.
//
// Rooms: hall 2 (the player is here), cellar 3 (needs any light), vault 4 (needs the lamp).
// Nouns: lamp 300 (carried, lit, 5 kg, 10 points), box 301 (open, in the hall), key 302 (in the
// box), chest 303 (closed and locked, in the hall), coin 304 (in the chest, 20 points), hat 305
// (worn), bread 306 (in the vault, edible and poisonous), wine 307 (carried, drinkable), bag 308
// (carried, closed), gem 309 (in the bag, 30 points), stone 310 (nowhere).
// Creatures: Bill 500 (in the hall, following), dog 501 (in the vault).

#include <functional>
#include <string>

#include "command_game.h"

namespace quelm::testing {

// The token world as JSON text.
std::string TokenWorldText();

namespace world {
inline constexpr int kHall = 2, kCellar = 3, kVault = 4;
inline constexpr int kLamp = 300, kBox = 301, kKey = 302, kChest = 303, kCoin = 304, kHat = 305, kBread = 306,
                     kWine = 307, kBag = 308, kGem = 309, kStone = 310;
inline constexpr int kBill = 500, kDog = 501;
}  // namespace world

// The token world with one command, filed under WAIT, whose tokens are given as a JSON array.
std::string TokenWorldWith(const std::string& tokens);

// A change made to the game before a token runs.
using Step = std::function<void(CommandGame&)>;
// The sentence WAIT noun ... BOX.
Step Noun(int noun);

// The game state the tables start from: a sentence WAIT LAMP ... BOX, 7 turns, flag 3, counter 4
// at 5, variable 6 at -2 and 7 at 10, the number answer 42, a right answer, 5 bonus points (the
// score is 17: the bonus, the lamp and the key), the room newly entered.
inline void SetUpTokenState(CommandGame& g) {
  GameState& s = g.state();
  s.turnCount = 7;
  s.flags[3] = true;
  s.counters[4] = 5;
  s.variables[6] = -2;
  s.variables[7] = 10;
  s.numberAnswer = 42;
  s.answerMatched = true;
  s.bonusScore = 5;
  s.firstVisit = true;
  s.firstTurn = false;
  g.SetSentence("WAIT", world::kLamp, world::kBox);
}

}  // namespace quelm::testing
