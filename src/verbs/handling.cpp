#include "verbs/handling.h"

#include "verbs/refusal.h"

namespace quelm {

// Not built yet: every one of these verbs answers with the general refusal.
void TurnThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void PushThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void PullThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void PlayThing(Game& game, std::string_view) { CannotDoThat(game); }
void ChangeLocations(Game& game, std::string_view) { CannotDoThat(game); }
void SayMagicWord(Game& game) { CannotDoThat(game); }
void LightThing(Game& game, std::string_view) { CannotDoThat(game); }
void ExtinguishThing(Game& game, std::string_view) { CannotDoThat(game); }
void EatThing(Game& game, std::string_view) { CannotDoThat(game); }
void DrinkThing(Game& game, std::string_view) { CannotDoThat(game); }
void ReadThing(Game& game, std::string_view) { CannotDoThat(game); }
void ExamineThing(Game& game, std::string_view) { CannotDoThat(game); }

}  // namespace quelm
