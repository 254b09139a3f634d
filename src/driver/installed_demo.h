#pragma once
// Where the demo game lies once QUELM is installed: beside the program, in the data directory of
// the same installation (PREFIX/share/quelm/games/LANTERN for PREFIX/bin/quelm).

#include <string>

namespace quelm {

// The path of the installed demo game's base name, for the program run as argv0.
std::string InstalledDemoPath(const char* argv0);

}  // namespace quelm
