#pragma once
// The end of the run. Whatever ends it (a broken game file, the end of the input, the end of the
// game, a refusal at start-up) throws one GameEnd from where it happens; only main catches it,
// after which the console gives the terminal back and what is left is written. Nothing else
// uses exceptions for control flow.

#include <string>
#include <string_view>

namespace quelm {

struct GameEnd {
  enum class Show {
    Nothing,  // everything has been written already (a refusal at start-up)
    Report,   // the final score report is still to come
    Error,    // `error` goes to standard error once the terminal is back
  };

  int exitCode = 0;
  Show show = Show::Nothing;
  std::string error;
};

// A broken game file: the run ends with exit code 1 and "quelm: FILE: PROBLEM" on standard error.
[[noreturn]] void FatalGameFileError(std::string_view file, std::string_view problem);

}  // namespace quelm
