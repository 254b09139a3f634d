#pragma once
// The program's own options, which stand before the game's name on the command line:
// --plain, --seed N, --printer PATH, --record FILE, --replay FILE, --help and --version.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver/startup.h"

namespace quelm {

struct ProgramOptions {
  bool plain = false;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> printerPath;
  std::optional<std::string> recordPath;  // every typed line appended there
  std::optional<std::string> replayPath;  // lines typed from there first
  bool help = false;
  bool version = false;
  bool wrong = false;        // an option that is not one of ours, or lacks its value
  GameCommandLine game;      // the rest: GAME and its switches
};

ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments);

}  // namespace quelm
