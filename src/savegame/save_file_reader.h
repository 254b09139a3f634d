#pragma once
// Reading a save file back into the world. The whole file is checked first; the world changes
// only when every check has passed, so a refused file leaves the game exactly as it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/world.h"

namespace quelm {

// No file this game writes comes near this; reading stops there.
inline constexpr std::size_t kMaxSaveFileBytes = 4 * 1024 * 1024;

enum class SaveFileProblem {
  None,        // read into the world
  OtherGame,   // line 1 names another game
  OtherBuild,  // line 2 gives another size of the description file
  Incomplete,  // fewer lines than this game's format has
  BadNumber,   // a number line holds no number, or one beyond 16 bits
};

struct SaveFileCheck {
  SaveFileProblem problem = SaveFileProblem::None;
  std::string savedIdentity;  // line 1 as read, for OtherGame
  int badLine = 0;            // the line counted from 1, for BadNumber
};

// The first decimal integer on the line, with its sign when a "-" stands right before its first
// digit. Nothing when the line holds no number or one that does not fit 16 bits.
std::optional<std::int16_t> ReadSavedNumber(std::string_view line);

// Checks the file against the game (its identity and description file size) and this world's
// format, then reads it into the world. Lines may end in CR LF or LF alone; each line counts
// for its first 22 characters (line 1 for its first 80). Lines beyond the format are ignored.
SaveFileCheck ReadSaveFile(std::string_view bytes, std::string_view identity, long descriptionRecords,
                           World& world);

}  // namespace quelm
