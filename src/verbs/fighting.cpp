#include "verbs/fighting.h"

#include "verbs/refusal.h"

namespace quelm {

// Not built yet: every one of these verbs answers with the general refusal.
void Attack(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void Fire(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }

}  // namespace quelm
