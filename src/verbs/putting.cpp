#include "verbs/putting.h"

#include "verbs/refusal.h"

namespace quelm {

// Not built yet: every one of these verbs answers with the general refusal.
void Put(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void Throw(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }

}  // namespace quelm
