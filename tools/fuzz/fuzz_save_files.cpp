// Fuzzes save files: the input is written as the save file FUZZ.$AV of the fixture game, which
// RESTORE then reads through the save-game code (the name typed at its question). A file it
// accepts has its room described; then a few fixed lines are played on the restored state,
// among them a SAVE that writes it out again over the same file.
//
// A save file is lines of numbers and words read the same way whatever they hold, so a change of
// bytes mostly spoils a number and is refused. The mutator below changes whole lines instead: a
// number becomes another that the game gives meaning to, a boolean word its partner, so that the
// game plays on the values a save can bring; now and then a line is spoiled, doubled or dropped.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// Numbers a game gives meaning to: nowhere, carried, worn, rooms, nouns and creatures of the
// fixture game and the ends of their ranges, and the ends of 16 bits.
constexpr int kMeaningfulNumbers[] = {0,   1,   1000, 2,   3,   4,   5,   6,   7,   8,     299,    300,  301,
                                      302, 305, 310,  311, 312, 499, 500, 501, 502, 699, 32767, -32768, -1};
// Lines no reader accepts where a number belongs.
constexpr std::string_view kBrokenNumbers[] = {"32768", "-32769", "65535", "+5", " 7", "0x10", "x", ""};
// The two words of each boolean line.
constexpr std::string_view kWordPairs[][2] = {{"TRUE", "FALSE"}, {"verbose", "brief"}, {"has", "has not"},
                                              {"open", "closed"}, {"on", "off"},        {"locked", "unlocked"},
                                              {"can_shoot", "cant_shoot"}};

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string line(bytes.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

bool IsNumber(const std::string& line) {
  const std::size_t start = !line.empty() && line[0] == '-' ? 1 : 0;
  return line.size() > start && line.find_first_not_of("0123456789", start) == std::string::npos;
}

// Mostly a change that keeps the file readable, so that the game meets the value; now and then
// one that spoils it, so that every refusal is tried too.
void MutateOneLine(std::vector<std::string>& lines, std::mt19937& random) {
  if (lines.empty()) lines.emplace_back();
  const std::size_t at = random() % lines.size();
  std::string& line = lines[at];
  if (random() % 10 == 0) {
    switch (random() % 3) {
      case 0: line = kBrokenNumbers[random() % std::size(kBrokenNumbers)]; break;
      case 1: lines.insert(lines.begin() + static_cast<long>(at), line); break;
      default: lines.erase(lines.begin() + static_cast<long>(at)); break;
    }
    return;
  }
  if (IsNumber(line)) {
    line = random() % 2 ? std::to_string(kMeaningfulNumbers[random() % std::size(kMeaningfulNumbers)])
                        : std::to_string(static_cast<int>(random() % 40) - 10);
    return;
  }
  for (const auto& pair : kWordPairs) {
    if (line == pair[0] || line == pair[1]) {
      line = line == pair[0] ? pair[1] : pair[0];
      return;
    }
  }
  line = random() % 2 ? "" : "in the box";  // a position text
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::mt19937 random(seed);
  // Now and then the bytes themselves, so that broken lines and line ends are tried too.
  if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::vector<std::string> lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const int changes = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < changes; ++i) MutateOneLine(lines, random);
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  if (file.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, file.data(), file.size());
  return file.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quelm::fuzz::WriteScratchFile("FUZZ.$AV", std::string(reinterpret_cast<const char*>(data), size));
  quelm::fuzz::FuzzGame game(kTypedLines);
  game.LoadFixture();
  game.Play();
  return 0;
}
