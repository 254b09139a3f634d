#include "verbs/doors.h"

#include "verbs/refusal.h"

namespace quelm {

// Not built yet: every one of these verbs answers with the general refusal.
void OpenThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void CloseThing(Game& game, std::string_view) { CannotDoThat(game); }
void LockThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void UnlockThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }

}  // namespace quelm
