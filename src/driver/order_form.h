#pragma once
// PRINT ORDER FORM: the file ORDERFRM.ZOV of the game's directory, shown and printed.

namespace quelm {

struct Game;

void PrintOrderForm(Game& game);

}  // namespace quelm
