#pragma once
// The one road for a broken game file: report the file and the problem, then end the program.

#include <functional>
#include <string_view>

namespace quelm {

// Ends the program with exit code 1 after writing "quelm: FILE: PROBLEM" to standard error. The
// front end's clean-up runs first, so the terminal is left as it was found.
[[noreturn]] void FatalGameFileError(std::string_view file, std::string_view problem);

// Registers what must happen before the program ends from deep inside (a fatal error, or the
// end of input): the terminal front end restores the screen.
void SetExitCleanup(std::function<void()> cleanup);
void RunExitCleanup();

}  // namespace quelm
