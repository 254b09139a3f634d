#include "verbs/taking.h"

#include "verbs/refusal.h"

namespace quelm {

// Not built yet: every one of these verbs answers with the general refusal.
void ShowInventory(Game& game) { CannotDoThat(game); }
void Take(Game& game, std::string_view) { CannotDoThat(game); }
void TakeAll(Game& game) { CannotDoThat(game); }
void Wear(Game& game, std::string_view) { CannotDoThat(game); }
void WearAll(Game& game) { CannotDoThat(game); }
void DropOrRemove(Game& game, std::string_view) { CannotDoThat(game); }
void DropAll(Game& game) { CannotDoThat(game); }
void RemoveAll(Game& game) { CannotDoThat(game); }

}  // namespace quelm
