// The inventory: what the player carries and wears, with the contents of open containers.

#include <algorithm>

#include "base/text_helpers.h"
#include "game/game.h"
#include "verbs/taking.h"
#include "world/describe/room_description.h"

namespace quelm {
namespace {

// "  brass lamp": held in a word, so each piece is cut to 22 characters as it is appended.
Word InventoryLine(const NounRecord& noun) {
  Word line = "  ";
  if (noun.adjective != "NO_ADJ") {
    line = line.str() + noun.adjective.str();
    line = line.str() + " ";
  }
  line = line.str() + noun.name.str();
  return LowerCase(line);
}

// One line per noun directly at where; an open one's contents follow it. These lines do not
// count towards the paging pause; the contents listings count theirs.
void ListHeld(Game& game, ObjectId where) {
  const World& world = game.world;
  const int last = std::min<int>(world.state.lastNoun, kMaxLastNoun);
  for (int n = kFirstNoun; n <= last; ++n) {
    const NounRecord& noun = world.Noun(n);
    if (noun.location != where) continue;
    game.out.WriteLine(InventoryLine(noun));
    if (noun.isOpen) ListNouns(game, n, 2);
  }
}

}  // namespace

void ShowInventory(Game& game) {
  const GameState& state = game.world.state;
  if (state.carriedCount > 0) {
    game.out.WriteLine("You are carrying the following:");
    ListHeld(game, kCarried);
  } else {
    game.out.WriteLine("You aren't carrying anything.");
  }
  if (state.wornCount > 0) {
    game.out.WriteLine("You are wearing the following:");
    ListHeld(game, kWorn);
  }
}

}  // namespace quelm
