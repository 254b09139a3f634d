#pragma once
// The game-file tool's tests: a game compiled in memory, and its files.

#include <string>

namespace quelm::gamefile {
struct CompileResult;
}

namespace quelm::testing {

// Compiles the game's JSON text; a JSON the builder refuses fails the test.
gamefile::CompileResult Compile(const std::string& json);
// The bytes of the compiled file with this extension (".DA1"); empty when the game has none.
std::string FileBytes(const gamefile::CompileResult& result, const std::string& extension);
bool HasFile(const gamefile::CompileResult& result, const std::string& extension);

}  // namespace quelm::testing
