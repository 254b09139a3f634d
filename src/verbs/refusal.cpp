/*
 * Writes the general refusal line to the game's output, nothing more.
 */
#include "verbs/refusal.h"

#include "game/game.h"

namespace quelm {

void CannotDoThat(Game& game) { game.out.WriteLine("Sorry, you can't do that...."); }

}  // namespace quelm
