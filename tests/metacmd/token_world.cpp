/*
 * Builds the JSON game the token tests run against. TokenWorldText holds a fixed world of three
 * rooms, eleven nouns, two creatures, three messages and one question. TokenWorldWith parses that
 * text and adds a single command under the verb WAIT that carries the caller's token array. Tests
 * hand the result to CommandGame, set a WAIT sentence, and run a pass so that the command's tokens
 * execute. Noun packages such a sentence change as a Step.
 */
#include "token_world.h"

#include <nlohmann/json.hpp>

namespace quelm::testing {

// The question text begins with two blanks and the answer " BL UE " has blanks inside and at both
// ends. The question tests expect the prompt printed without the leading blanks and the answer
// rewritten to " BLUE " on first asking. The stone has no location key.
std::string TokenWorldText() {
  return R"({
    "name": "TOKENS",
    "messages": {"1": ["Message one."], "2": ["Message two."], "3": ["Message three."]},
    "questions": [{"question": "  What colour is the sky?", "answer": " BL UE "}],
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A hall."], "exits": {"north": "cellar", "east": "vault"}},
      {"key": "cellar", "name": "Cellar", "lightRequirement": 1, "exits": {"south": "hall"}},
      {"key": "vault", "name": "Vault", "lightRequirement": "lamp", "exits": {"west": "hall"}}
    ],
    "nouns": [
      {"key": "lamp", "name": "LAMP", "shortDescription": "a brass lamp", "location": "carried",
       "isLightSource": true, "isOn": true, "weight": 5, "points": 10, "isMovable": true},
      {"key": "box", "name": "BOX", "shortDescription": "an open box", "location": "hall", "isOpen": true, "weight": 3},
      {"key": "key", "name": "KEY", "shortDescription": "a key", "location": "box", "weight": 1, "points": 2},
      {"key": "chest", "name": "CHEST", "shortDescription": "a locked chest", "location": "hall", "isLocked": true,
       "weight": 50},
      {"key": "coin", "name": "COIN", "shortDescription": "a coin", "location": "chest", "points": 20},
      {"key": "hat", "name": "HAT", "shortDescription": "a hat", "location": "worn", "weight": 2},
      {"key": "bread", "name": "BREAD", "shortDescription": "some bread", "location": "vault", "isEdible": true,
       "isPoisonous": true},
      {"key": "wine", "name": "WINE", "shortDescription": "some wine", "location": "carried", "isDrinkable": true,
       "weight": 4},
      {"key": "bag", "name": "BAG", "shortDescription": "a bag", "location": "carried", "weight": 1},
      {"key": "gem", "name": "GEM", "shortDescription": "a gem", "location": "bag", "weight": 2, "points": 30},
      {"key": "stone", "name": "STONE", "shortDescription": "a stone"}
    ],
    "creatures": [
      {"key": "bill", "name": "BILL", "shortDescription": "Bill is here.", "location": "hall", "followsPlayer": true,
       "gender": "male"},
      {"key": "dog", "name": "DOG", "shortDescription": "A dog is here.", "location": "vault"}
    ]
  })";
}

Step Noun(int noun) {
  // The noun is captured by value, so the Step outlives this call. The object is always the box.
  return [=](CommandGame& g) { g.SetSentence("WAIT", noun, world::kBox); };
}

std::string TokenWorldWith(const std::string& tokens) {
  // The fixed text is parsed again on every call, so one test's world cannot change another's.
  nlohmann::json game = nlohmann::json::parse(TokenWorldText());
  // This assigns "commands", so the game has this one WAIT command. Tokens given as invalid JSON
  // make nlohmann::json::parse throw.
  game["commands"] = nlohmann::json::array({{{"verb", "WAIT"}, {"tokens", nlohmann::json::parse(tokens)}}});
  return game.dump();
}

}  // namespace quelm::testing
