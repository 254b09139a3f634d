/*
 * SCRIPT and UNSCRIPT only set or clear the output's transcript flag, and SCRIPT asks the printer
 * first.
 */
#include "console/transcript.h"

#include "console/game_output.h"

namespace quelm {

void StartTranscript(GameOutput& out) {
  if (out.printer().Ready()) out.transcriptOn = true;
  else out.WriteLine(" *** Printer is not ready to Print ***");
}

void StopTranscript(GameOutput& out) { out.transcriptOn = false; }

}  // namespace quelm
