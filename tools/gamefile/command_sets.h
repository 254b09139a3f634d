#pragma once
// Command sets and token parameters as the builder and the dumper both see them.

#include <optional>
#include <string_view>

#include "gamefile/references.h"
#include "metacmd/token_table.h"

namespace quelm::gamefile {

// A redirection target record is filed as this plus the set it redirects to.
inline constexpr int kTargetBase = 2000;

// The set a command of this verb word is filed under unless it says otherwise: the verb's index
// in the verb table; nothing for a word that is no built-in verb.
std::optional<int> DefaultSet(std::string_view verb);

// What a token parameter of this kind may name; 0 for a plain number.
unsigned RefKindsOf(ParamKind kind);

}  // namespace quelm::gamefile
