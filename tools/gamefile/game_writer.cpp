/*
 * Turns a GameModel into the bytes of every game file, then writes them into a directory.
 * EncodeGameFiles first lays out the description texts, and this stores each text's record range
 * back into the world. Only after that does it encode the index file, which reads those
 * references. The room, noun, creature and command files are fixed-size record encodings over
 * their number ranges. The creature and command files are produced only when the game has
 * creatures or commands. WriteGameFiles deletes leftover optional files and differently-cased
 * copies before writing, because the player matches file names in any case.
 */
#include "base/disk_file_system.h"
#include "gamefile/game_writer.h"

#include <filesystem>
#include <fstream>

#include "world/game_directory.h"
#include "world/record_layout.h"

namespace quelm::gamefile {
namespace {

// Index and text files use CRLF line ends.
constexpr const char* kLineEnd = "\r\n";

// Texts are laid out in TextSlot order, the map's order, so the description file follows the slot
// order. For example, a first slot with 2 lines gets reference (1, 2) and the next slot with 3
// lines gets (4, 3). A slot with no lines is skipped, and its reference is left as it was.
void LayOutTexts(GameModel& model, std::string& descriptionFile) {
  auto append = [&](const std::string& line) {
    auto bytes = EncodeDescriptionLine(Line(line));
    descriptionFile.append(bytes.begin(), bytes.end());
  };
  append("");  // record 0: a first line of 0 means "no text"
  int next = 1;
  for (const auto& [slot, lines] : model.texts) {
    if (lines.empty()) continue;
    SetTextRef(*model.world, slot, DescriptionRef{static_cast<std::int16_t>(next), static_cast<std::int16_t>(lines.size())});
    for (const std::string& line : lines) append(line);
    next += static_cast<int>(lines.size());
  }
}

class IndexFileWriter {
 public:
  void Number(int value) { text_ += std::to_string(value) + kLineEnd; }
  void Text(std::string_view line) { (text_ += line) += kLineEnd; }
  void Ref(DescriptionRef ref) {
    Number(ref.first);
    Number(ref.count);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The order of the values written here is the layout the player's loader reads back, so nothing
// may be reordered. The command-set table is written only after a TRUE flag. Creature text
// references are written only when lastCreature is above zero.
std::string IndexFile(const World& world) {
  const GameState& s = world.state;
  IndexFileWriter index;
  for (int value : {s.startRoom, s.treasureRoom, s.resurrectionRoom, s.maxLives, s.maxScore, s.lastRoom, s.lastNoun,
                    s.lastCreature, s.commandCount, s.carriedCount, s.wornCount, s.introStart, s.introLines}) {
    index.Number(value);
  }
  for (int i = 1; i <= kQuestionCount; ++i) {
    index.Text(world.questions[i]);
    index.Text(world.answers[i]);
  }
  index.Text(s.commandsPresent ? "TRUE" : "FALSE");
  if (s.commandsPresent) {
    for (int v = 0; v < kCommandSets; ++v) {
      index.Number(world.firstCommand[v]);
      index.Number(world.lastCommand[v]);
    }
  }
  for (const Line& synonyms : world.verbSynonyms) index.Text(synonyms);
  for (int m = 1; m <= kMessageCount; ++m) index.Ref(world.messages[m]);
  for (int r = kFirstRoom; r <= s.lastRoom; ++r) {
    // Three references per room and six per noun, in the same order as the text kinds that the
    // dumper's unused-record test checks.
    for (TextKind kind : {TextKind::RoomDescription, TextKind::Help, TextKind::Special}) index.Ref(world.TextRef(kind, r));
  }
  for (int n = kFirstNoun; n <= s.lastNoun; ++n) {
    for (TextKind kind : {TextKind::NounDescription, TextKind::PushDescription, TextKind::PullDescription,
                          TextKind::Text, TextKind::TurnDescription, TextKind::PlayDescription}) {
      index.Ref(world.TextRef(kind, n));
    }
  }
  if (s.lastCreature > 0) {
    for (int c = kFirstCreature; c <= s.lastCreature; ++c) index.Ref(world.TextRef(TextKind::CreatureDescription, c));
  }
  return index.Take();
}

// The range is inclusive. When last is below first the result is empty, which happens for the
// command file when there are no commands.
template <class Encode>
std::string RecordFile(int first, int last, Encode encode) {
  std::string bytes;
  for (int id = first; id <= last; ++id) {
    auto record = encode(id);
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

// The extensions of the files a game may have but need not.
constexpr const char* kOptionalExtensions[] = {".DA4", ".DA5", ".TTL", ".INS"};

}  // namespace

// Every line, including the last, ends in CRLF.
std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) (bytes += line) += kLineEnd;
  return bytes;
}

std::vector<GameFile> EncodeGameFiles(GameModel& model) {
  World& world = *model.world;
  const GameState& s = world.state;
  const std::string& base = model.baseName;
  std::string descriptions;
  LayOutTexts(model, descriptions);

  std::vector<GameFile> files;
  files.push_back({base + ".DA1", IndexFile(world)});
  files.push_back({base + ".DA2", RecordFile(kFirstRoom, s.lastRoom, [&](int id) { return EncodeRoom(world.Room(id)); })});
  files.push_back({base + ".DA3", RecordFile(kFirstNoun, s.lastNoun, [&](int id) { return EncodeNoun(world.Noun(id)); })});
  if (s.lastCreature > 0) {
    files.push_back({base + ".DA4", RecordFile(kFirstCreature, s.lastCreature,
                                               [&](int id) { return EncodeCreature(world.Creature(id)); })});
  }
  if (s.commandsPresent) {
    files.push_back({base + ".DA5", RecordFile(0, static_cast<int>(world.commands.size()) - 1,
                                               [&](int i) { return EncodeCommand(world.commands[i]); })});
  }
  files.push_back({base + ".D$$", std::move(descriptions)});
  if (model.title) files.push_back({base + ".TTL", TextFileBytes(*model.title)});
  if (model.instructions) files.push_back({base + ".INS", TextFileBytes(*model.instructions)});
  return files;
}

std::optional<std::string> WriteGameFiles(const std::vector<GameFile>& files, const std::string& baseName,
                                          const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return "cannot make the directory " + directory + ": " + error.message();
  DiskFileSystem disk;
  GameDirectory games(disk, directory);
  // An optional file this build does not produce is deleted in every spelling. The loop stops when
  // no copy remains or a removal fails, so it cannot spin forever.
  for (const char* extension : kOptionalExtensions) {
    const std::string name = baseName + extension;
    bool written = false;
    for (const GameFile& file : files) written = written || file.name == name;
    // Any spelling of the name: the player finds game files in any case.
    while (!written) {
      auto stale = games.Find(name);
      if (!stale || !std::filesystem::remove(*stale, error)) break;
    }
  }
  for (const GameFile& file : files) {
    // Remove other spellings of the name, so that the player cannot pick up a stale one.
    while (auto existing = games.Find(file.name)) {
      // Differently-cased copies are removed one at a time until the exact name is found, so the
      // file written below is the only one the player can pick up.
      if (std::filesystem::path(*existing).filename() == file.name || !std::filesystem::remove(*existing, error)) break;
    }
    const std::string path = (std::filesystem::path(directory) / file.name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    out.close();
    // The stream state is tested after close, so errors raised while flushing are caught too.
    if (!out) return "cannot write " + path;
  }
  return std::nullopt;
}

}  // namespace quelm::gamefile
