#include "verbs/dispatcher.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the verbs land.
void DispatchVerb(Game&, std::string_view, std::string_view, std::string_view, std::string_view) {}
const char* IsAreWord(const World&, int) { return "is"; }
const char* ItThemWord(const World&, int) { return "it"; }
void ClearPosition(World&, int) {}
}  // namespace quelm
