#pragma once
// Runs a program as a child process with the given standard input, and collects what it wrote
// and how it ended. Each played-game test is one fresh process.

#include <string>
#include <vector>

namespace quelm::testing {

struct ProgramRun {
  std::string out;
  std::string err;
  int exitCode = -1;  // -1 when the program did not exit normally (a crash or a time-out)
};

// interruptWhenShown: when not empty, the input stays open after its last line, and the program
// gets a Ctrl-C (SIGINT) once its output shows this text.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, int timeoutSeconds = 30, const std::string& interruptWhenShown = "");

// The quelm binary the played tests run: the one named by the environment's QUELM_BINARY (the
// build sets it to run them again on the optimised binary), else the one built with the tests.
std::string QuelmBinary();

// The quelm binary with "--plain --seed 1" before the arguments.
ProgramRun RunQuelm(const std::vector<std::string>& arguments, const std::string& input);

}  // namespace quelm::testing
