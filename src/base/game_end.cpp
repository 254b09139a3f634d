/*
 * Builds the error-shaped GameEnd for a broken game file and throws it.
 */
#include "base/game_end.h"

namespace quelm {

void FatalGameFileError(std::string_view file, std::string_view problem) {
  throw GameEnd{1, GameEnd::Show::Error, "quelm: " + std::string(file) + ": " + std::string(problem) + "\n"};
}

}  // namespace quelm
