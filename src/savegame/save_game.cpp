#include "savegame/save_game.h"

#include "verbs/refusal.h"

namespace quelm {

// Not built yet: saving and restoring answer with the general refusal.
void SaveGame(Game& game) { CannotDoThat(game); }
void RestoreGame(Game& game) { CannotDoThat(game); }

}  // namespace quelm
