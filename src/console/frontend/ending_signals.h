#pragma once
// The one place that decides what signals do to the program. A front end that changes the
// terminal has it given back on every signal that ends the program, which then ends as that
// signal would; the plain front end turns Ctrl-C into the end of its input.

namespace quelm {

// On every signal whose default is to end the program (quit, a broken pipe, a fault, ...), calls
// restore and then ends by the same signal; hang-up and terminate end the input instead (see
// EndInputOnStopSignals), so that the game can be saved first. Ctrl-C is ignored. Signals
// that another part of the process already handles (a sanitizer's, say) are left to it.
// restore runs inside a signal handler.
void RestoreTerminalOnEndingSignals(void (*restore)());

// Ctrl-C (SIGINT) ends the standard input: a read waiting for it, or any later one, finds its
// end, and Interrupted() says why.
void EndInputOnInterrupt();
bool Interrupted();

// Hang-up and terminate (SIGHUP, SIGTERM) end the standard input like Ctrl-C, so that the game
// in progress can be saved before the program ends; StopSignal() says which came (0: none).
// Both front ends call it (the terminal's through RestoreTerminalOnEndingSignals).
void EndInputOnStopSignals();
int StopSignal();
// Ends the program by the stop signal that came, with its default action; returns when none did.
void EndByStopSignal();

}  // namespace quelm
