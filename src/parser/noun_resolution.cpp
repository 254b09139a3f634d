#include "parser/noun_resolution.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the parser lands.
ObjectId ResolveNoun(Game&, std::string_view) { return 0; }
ObjectId ResolveCreature(Game&, std::string_view) { return 0; }
void AskWhich(Game&, bool) {}
void CheckPresence(Game& game, std::string_view, std::string_view) { game.parser.continueTurn = true; }
}  // namespace quelm
