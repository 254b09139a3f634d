#pragma once
// The transcript: while it is on, everything written through gameOutput is printed as well.
// And the order form, printed through the same path.

namespace quelm {

class GameOutput;
struct Game;

// SCRIPT: the transcript starts when the printer is ready; otherwise the player is told.
void StartTranscript(GameOutput& out);
// UNSCRIPT.
void StopTranscript(GameOutput& out);
// PRINT ORDER FORM: the file ORDERFRM.ZOV of the game's directory, shown and printed.
void PrintOrderForm(Game& game);

}  // namespace quelm
