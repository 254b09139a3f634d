#include "verbs/movement.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the verbs land.
void Move(Game&, std::string_view) {}
void ListExits(Game&) {}
void MoveFollowers(World&, int, int) {}
}  // namespace quelm
