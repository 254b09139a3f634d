#include "driver/turn_loop.h"

#include "driver/game.h"

namespace quelm {
int RunTurnLoop(Game&) { return 0; }
}  // namespace quelm
