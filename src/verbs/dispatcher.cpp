#include "verbs/dispatcher.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the verbs land.
void DispatchVerb(Game&, std::string_view, std::string_view, std::string_view, std::string_view) {}
}  // namespace quelm
