/*
 * Finds the demo game's path from the directory the running program lies in.
 */
#include "driver/installed_demo.h"

#include <filesystem>
#include <system_error>

#ifndef QUELM_DEMO_FROM_BIN
#define QUELM_DEMO_FROM_BIN "../share/quelm/games/LANTERN"
#endif

namespace quelm {

std::string InstalledDemoPath(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  // When the link to the running executable cannot be read, argv0 is made absolute and used
  // instead.
  if (error) program = fs::absolute(argv0, error);
  return (program.parent_path() / QUELM_DEMO_FROM_BIN).lexically_normal().string();
}

}  // namespace quelm
