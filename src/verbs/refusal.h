#pragma once
// The general refusal of a verb that cannot be carried out: "Sorry, you can't do that....".

namespace quelm {

struct Game;

void CannotDoThat(Game& game);

}  // namespace quelm
