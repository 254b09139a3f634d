/*
 * Keeps one registered clean-up and runs it before a fatal report ends the program.
 */
#include "world/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quelm {
namespace {
std::function<void()>& Cleanup() {
  static std::function<void()> cleanup;
  return cleanup;
}
}  // namespace

void SetExitCleanup(std::function<void()> cleanup) { Cleanup() = std::move(cleanup); }

void RunExitCleanup() {
  // The clean-up is moved out of its slot and runs only if one was set.
  if (auto cleanup = std::move(Cleanup())) cleanup();
}

void FatalGameFileError(std::string_view file, std::string_view problem) {
  RunExitCleanup();
  // Pending standard output is flushed before the report.
  std::fflush(stdout);
  std::string message = "quelm: " + std::string(file) + ": " + std::string(problem) + "\n";
  std::fputs(message.c_str(), stderr);
  std::exit(1);
}

}  // namespace quelm
