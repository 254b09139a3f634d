// Fuzzes save files: the input is written as the save file FUZZ.$AV of the fixture game, which
// RESTORE then reads through the save-game code (the name typed at its question). A file it
// accepts has its room described; then a few fixed lines are played on the restored state,
// among them a SAVE that writes it out again over the same file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"

namespace {

constexpr const char* kTypedLines =
    "RESTORE\n"
    "FUZZ\n"
    "LOOK\n"
    "INVENTORY\n"
    "SCORE\n"
    "GET ALL\n"
    "DROP ALL\n"
    "EXAMINE BOX\n"
    "OPEN CHEST\n"
    "WAIT\n"
    "BLUE\n"
    "BILL, HELLO\n"
    "NORTH\n"
    "DOWN\n"
    "ATTACK TROLL\n"
    "SAVE\n"
    "FUZZ\n"
    "Y\n"
    "UP\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quelm::fuzz::WriteScratchFile("FUZZ.$AV", std::string(reinterpret_cast<const char*>(data), size));
  quelm::fuzz::FuzzGame game(kTypedLines);
  game.LoadFixture();
  game.Play();
  return 0;
}
