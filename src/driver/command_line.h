#pragma once
// The game's command line: GAME followed by up to two switches, L or /L (echo as typed) and B or
// /B (accepted, changes nothing), in either order and any case. GAME may hold a directory,
// separated by "/" or "\", which is used as typed; the name after it is the game's base name.

#include <string>
#include <vector>

namespace quelm {

struct GameSelection {
  bool valid = false;        // false: the usage text is due
  std::string directory;     // as typed, without its last separator; empty for the current one
  std::string name;          // at most 22 characters, trimmed, upper case
  bool upperCaseEcho = true;
};

GameSelection ParseGameCommandLine(const std::vector<std::string>& words);

}  // namespace quelm
