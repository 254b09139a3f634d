// Fuzzes the compiled game files: the input damages one file of the fixture game, the loader
// reads the game, and a game that loads is started and played for a few fixed lines. A refusal
// by the loader, or the report of a text beyond the description file, is the right answer to a
// broken file; anything else must play on safely.
//
// Input: byte 0 picks the file (its value modulo the number of files) and the way it is damaged
// (its value divided by the number of files, modulo 4):
//   0: the file is replaced by the rest of the input;
//   1: the rest, after a 2-byte little-endian offset, is written over the file from that offset
//      (modulo the file's size), extending it where it runs past the end;
//   2: the file is cut to the 2-byte length (modulo its size plus 1) and the rest appended;
//   3: the line of the 2-byte number (modulo the lines of the file) is replaced by the rest, which
//      reaches every item of the index file with a short input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_game.h"

namespace {

using quelm::fuzz::FixtureFiles;

// Every line reaches a different part of the game: the description and lists, movement into
// dark and deadly rooms, the containers and the lock, the creatures and the meta-commands.
constexpr const char* kTypedLines =
    "\n"   // the pause after the introduction
    "Y\n"  // the instructions, please
    "\n"   // and the pause after them
    "LOOK\n"
    "EXAMINE LAMP\n"
    "GET ALL\n"
    "INVENTORY\n"
    "OPEN BOX AND GET KEY FROM BOX\n"
    "UNLOCK CHEST WITH KEY\n"
    "OPEN CHEST\n"
    "PUT COIN IN BOX\n"
    "READ BOOK\n"
    "PUSH BUTTON\n"
    "PLAY BUTTON\n"
    "YES\n"
    "BILL, HELLO\n"
    "WAIT\n"
    "BLUE\n"
    "RUB LAMP\n"
    "DOWN\n"
    "ATTACK TROLL\n"
    "FIRE GUN AT TROLL\n"
    "UP\n"
    "NORTH\n"
    "JUMP\n"
    "HELP\n"
    "SCORE\n"
    "WEST\n"
    "YES\n";

std::uint16_t Number16(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return size == 1 ? data[0] : 0;
  return static_cast<std::uint16_t>(data[0] | (data[1] << 8));
}

std::string Damaged(const std::string& original, const std::uint8_t* data, std::size_t size, int way) {
  const std::string rest(reinterpret_cast<const char*>(data), size);
  if (way == 0) return rest;
  const std::size_t number = Number16(data, size);
  const std::string after = size > 2 ? rest.substr(2) : "";
  if (way == 1) {
    std::string damaged = original;
    const std::size_t at = damaged.empty() ? 0 : number % damaged.size();
    if (damaged.size() < at + after.size()) damaged.resize(at + after.size());
    damaged.replace(at, after.size(), after);
    return damaged;
  }
  if (way == 2) return original.substr(0, number % (original.size() + 1)) + after;
  std::vector<std::size_t> starts = {0};
  for (std::size_t at = 0; (at = original.find('\n', at)) != std::string::npos; ++at) starts.push_back(at + 1);
  const std::size_t line = number % starts.size();
  const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : original.size();
  std::string damaged = original;
  damaged.replace(starts[line], end - starts[line], after);
  return damaged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto& files = FixtureFiles();
  const std::size_t pick = data[0] % files.size();
  const int way = static_cast<int>(data[0] / files.size()) % 4;
  const std::string& name = files[pick].name;

  quelm::fuzz::WriteScratchFile(name, Damaged(files[pick].bytes, data + 1, size - 1, way));
  // A game the loader refuses ends at start-up with a report; one it reads is started as the
  // player starts it, so that the title and instructions files are read too.
  if (quelm::fuzz::FuzzGame(kTypedLines).Load()) quelm::fuzz::FuzzGame(kTypedLines).StartUpAndPlay();
  quelm::fuzz::WriteScratchFile(name, files[pick].bytes);
  return 0;
}
