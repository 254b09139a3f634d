#include "driver/startup.h"

#include "driver/game.h"

namespace quelm {
void StartUp(Game&, const GameCommandLine&) {}
void WriteCentred(Game&, std::string_view) {}
}  // namespace quelm
