// Fuzzes the adventure's own token lists: the input becomes the command records of the fixture
// game (each with its set, its three words and its 30 token positions), and a few fixed sentences
// are played so that the meta-command engine runs them: the ANY set for every sentence, the sets
// of the verbs typed, the sets of an addressed creature, of ANYBODY and of EVERYBODY, and the
// sets that redirections lead to.
//
// Input, record after record until it runs out (at most kMostRecords):
//   the set: one value (below);
//   the verb, noun and object words: one byte each, an entry of kWords;
//   the 30 token positions: one value each; positions past the end of the input are 0.
// A value is one byte: 0-223 stand for themselves (tokens, rooms, flags, counters, variables,
// messages and sets), 224-239 for nouns 300-315, 240-247 for creatures 500-507, 248 for 1000
// (worn), 249 for -1; 250 and a byte b for 2000 + b (a redirection target's set); 251 and a byte b
// for 700 + b; 252-254 for 0; 255 and two bytes for any 16-bit number (little-endian).

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "fuzz_game.h"
#include "world/types.h"

namespace {

constexpr int kMostRecords = 60;

constexpr std::string_view kWords[] = {
    "ANY",  "VERB",  "NOUN",   "OBJECT", "NAME", "GET",  "DROP",   "LOOK",   "WAIT",   "NORTH", "DOWN",
    "OPEN", "PUT",   "ATTACK", "TELL",   "YELL", "LAMP", "BOX",    "KEY",    "CHEST",  "COIN",  "BILL",
    "CAT",  "TROLL", "BUTTON", "IN",     "ALL",  "",     "EXAMINE", "DUMMY_VERB1", "PLAY", "EVERYBODY",
};

constexpr const char* kTypedLines =
    "LOOK\n"
    "GET LAMP\n"
    "YES\n"
    "42\n"
    "PUT KEY IN BOX\n"
    "BLUE\n"
    "\n"
    "BILL, GET COIN\n"
    "NO\n"
    "EVERYBODY, WAIT\n"
    "7\n"
    "CAT, ATTACK TROLL\n"
    "RUB LAMP\n"
    "NORTH\n"
    "DOWN\n"
    "OPEN CHEST AND DROP ALL\n"
    "PLAY BUTTON\n"
    "AGAIN\n"
    "SCORE\n"
    "WAIT\n"
    "EXAMINE BOX\n";

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  std::int16_t Value() {
    const std::uint8_t b = Byte();
    if (b < 224) return b;
    if (b < 240) return static_cast<std::int16_t>(quelm::kFirstNoun + (b - 224));
    if (b < 248) return static_cast<std::int16_t>(quelm::kFirstCreature + (b - 240));
    switch (b) {
      case 248: return quelm::kWorn;
      case 249: return -1;
      case 250: return static_cast<std::int16_t>(2000 + Byte());
      case 251: return static_cast<std::int16_t>(700 + Byte());
      case 255: {
        const int low = Byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (Byte() << 8)));
      }
      default: return 0;
    }
  }

  quelm::Word AWord() { return quelm::Word(kWords[Byte() % std::size(kWords)]); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

quelm::CommandRecord ReadRecord(InputReader& input) {
  quelm::CommandRecord record;
  record.verbNumber = input.Value();
  record.verbWord = input.AWord();
  record.nounWord = input.AWord();
  record.objectWord = input.AWord();
  for (auto& token : record.tokens) token = input.Value();
  return record;
}

// Files the records by set as the compiler does: a set's range runs from its first record to its
// last, and takes in the redirection target (set 2000 and above) right after a record of it.
void FileBySet(quelm::World& world) {
  world.firstCommand.fill(0);
  world.lastCommand.fill(-1);
  int previousSet = -1;
  for (std::size_t i = 0; i < world.commands.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const int set = world.commands[i].verbNumber;
    if (set >= 2000) {
      if (previousSet >= 0) world.lastCommand[previousSet] = static_cast<std::int16_t>(number);
      previousSet = -1;
      continue;
    }
    previousSet = set >= 0 && set < quelm::kCommandSets ? set : -1;
    if (previousSet < 0) continue;
    if (world.firstCommand[set] == 0) world.firstCommand[set] = static_cast<std::int16_t>(number);
    world.lastCommand[set] = static_cast<std::int16_t>(number);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quelm::fuzz::FuzzGame game(kTypedLines);
  game.LoadFixture();
  quelm::World& world = game.world();
  world.commands.clear();
  InputReader input(data, size);
  while (!input.AtEnd() && world.commands.size() < kMostRecords) world.commands.push_back(ReadRecord(input));
  world.state.commandsPresent = true;
  world.state.commandCount = static_cast<std::int16_t>(world.commands.size());
  FileBySet(world);
  game.PlayFromStart();
  return 0;
}
