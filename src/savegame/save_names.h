#pragma once
// The file name of a saved game, made from the name the player typed.

#include <string>
#include <string_view>

namespace quelm {

enum class SaveNameKind {
  Abort,    // nothing left of the name: the command ends without a word
  Refused,  // a character that could lead out of the game's directory
  Usable,
};

struct SaveName {
  SaveNameKind kind = SaveNameKind::Abort;
  std::string fileName;  // NAME.$AV when usable
};

inline constexpr std::size_t kSaveNameLength = 8;
inline constexpr std::string_view kSaveExtension = ".$AV";

// Cut at the first ".", then to 8 characters; then refused when it holds "/", "\", ":" or any
// character outside printable ASCII. The typed line is already upper case.
SaveName MakeSaveName(std::string_view typed);
// The same rule for another kind of file of the game's directory: NAME and the extension.
SaveName MakeFileName(std::string_view typed, std::string_view extension);

}  // namespace quelm
