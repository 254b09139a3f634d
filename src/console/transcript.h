#pragma once
// The transcript: while it is on, everything written through gameOutput is printed as well.

namespace quelm {

class GameOutput;

// SCRIPT: the transcript starts when the printer is ready; otherwise the player is told.
void StartTranscript(GameOutput& out);
// UNSCRIPT.
void StopTranscript(GameOutput& out);

}  // namespace quelm
