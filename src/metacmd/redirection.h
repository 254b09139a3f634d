#pragma once
// Redirection (RedirectTo): the record after the redirecting command names a new command set and
// new words for the sentence; the keywords VERB, NOUN, OBJECT and NAME stand for the words and
// numbers as they were.

#include <optional>

#include "metacmd/token_context.h"

namespace quelm {

// Writes the new words into the words of the pass and the new numbers into the sentence, and
// returns the new set index. Nothing changes, and nothing is returned, when no record follows the
// command.
std::optional<int> Redirect(TokenContext& context);

}  // namespace quelm
