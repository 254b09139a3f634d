// Fuzzes everything typed: the input, cut into lines at every "\n", is played through the real
// turn loop on the fixture game, from the first room description until the input ends. Every
// byte reaches the line editor as a key, so control keys and function-key sequences are typed
// too; the answers to questions and the paging pauses read from the same lines.

#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quelm::fuzz::FuzzGame game(quelm::fuzz::TypedLines(data, size));
  game.LoadFixture();
  game.PlayFromStart();
  return 0;
}
