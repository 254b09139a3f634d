/*
 * Loads one game from files named by a base name plus an extension. The index file .DA1 is read
 * first, then the record files .DA2 to .DA5 for rooms, nouns, creatures and commands, and then the
 * .D$$ description file is opened. Each step stops at the first problem and returns a LoadError
 * naming the file. The steps run in this order because the record counts come from the index
 * file's header. Index items are read strictly in sequence, so the order of reads here must match
 * the file.
 */
#include "world/loader.h"

#include <span>
#include <vector>

#include "world/index_file.h"
#include "world/record_layout.h"

namespace quelm {
namespace {

// No index file comes near this; the rest of a larger one is not read.
constexpr std::size_t kMaxIndexFileBytes = 4 * 1024 * 1024;

// The reading of one game: each step either fills its part of the world or names the problem.
class GameFileReader {
 public:
  // state_ is another name for world.state, so header values land directly in the world.
  GameFileReader(const GameDirectory& directory, std::string_view baseName, World& world)
      : directory_(directory), baseName_(baseName), world_(world), state_(world.state) {}

  std::optional<LoadError> ReadIndexFile();
  std::optional<LoadError> ReadRecords();
  std::optional<LoadError> OpenDescriptions(DescriptionFile& descriptions);

 private:
  // For example, base name "GAME" and ".DA1" give "GAME.DA1". PathOf gives the found path, or the
  // joined name when no file is found.
  std::string FileName(std::string_view extension) const { return baseName_ + std::string(extension); }
  std::string PathOf(std::string_view extension) const { return directory_.PathFor(FileName(extension)); }

  bool ReadHeader(IndexFileReader& index);
  bool ReadTexts(IndexFileReader& index);
  // item() names the text for a problem report.
  template <typename Name>
  bool ReadRef(IndexFileReader& index, DescriptionRef& ref, const Name& item);
  std::optional<LoadError> CheckCapacities();

  template <class Record, class Decode>
  std::optional<LoadError> ReadRecordFile(std::string_view extension, std::size_t recordSize, int count,
                                          std::string_view what, Decode decode);

  const GameDirectory& directory_;
  std::string baseName_;
  World& world_;
  GameState& state_;
};

bool GameFileReader::ReadHeader(IndexFileReader& index) {
  struct Item {
    const char* name;
    std::int16_t* field;
  };
  // The header items are listed in file order. The first missing or non-16-bit item stops the
  // read, with its name in the problem.
  const Item items[] = {
      {"the start room", &state_.startRoom},        {"the treasure room", &state_.treasureRoom},
      {"the resurrection room", &state_.resurrectionRoom}, {"the number of lives", &state_.maxLives},
      {"the maximum score", &state_.maxScore},      {"the last room", &state_.lastRoom},
      {"the last noun", &state_.lastNoun},          {"the last creature", &state_.lastCreature},
      {"the command count", &state_.commandCount},  {"the carried count", &state_.carriedCount},
      {"the worn count", &state_.wornCount},        {"the introduction's first line", &state_.introStart},
      {"the introduction's line count", &state_.introLines},
  };
  for (const Item& item : items) {
    auto value = index.Number(item.name);
    if (!value) return false;
    *item.field = *value;
  }
  state_.currentRoom = state_.startRoom;
  return true;
}

std::optional<LoadError> GameFileReader::CheckCapacities() {
  struct Limit {
    std::int16_t value;
    int capacity;
    const char* what;
  };
  // Only upper bounds are checked. They are checked before the texts and records are read, because
  // those loops run up to these counts.
  for (const Limit& limit : {Limit{state_.lastRoom, kMaxLastRoom, "last room"},
                             Limit{state_.lastNoun, kMaxLastNoun, "last noun"},
                             Limit{state_.lastCreature, kMaxLastCreature, "last creature"},
                             Limit{state_.commandCount, kMaxCommands, "command count"}}) {
    if (limit.value > limit.capacity) {
      return LoadError{PathOf(".DA1"), "the " + std::string(limit.what) + " is " + std::to_string(limit.value) +
                                           ", more than the " + std::to_string(limit.capacity) + " a game can have"};
    }
  }
  return std::nullopt;
}

template <typename Name>
bool GameFileReader::ReadRef(IndexFileReader& index, DescriptionRef& ref, const Name& item) {
  // Names are built only on failure, with the text's own name as prefix, such as "the first line
  // of message 3".
  auto first = index.Number([&] { return "the first line of " + item(); });
  if (!first) return false;
  auto count = index.Number([&] { return "the line count of " + item(); });
  if (!count) return false;
  // The ref is stored only after both numbers are read.
  ref = DescriptionRef{*first, *count};
  return true;
}

bool GameFileReader::ReadTexts(IndexFileReader& index) {
  for (int i = 1; i <= kQuestionCount; ++i) {
    auto question = index.TextLine([i] { return "question " + std::to_string(i); });
    if (!question) return false;
    world_.questions[i] = *question;
    auto answer = index.TextLine([i] { return "answer " + std::to_string(i); });
    if (!answer) return false;
    world_.answers[i] = *answer;
  }
  auto commandsFlag = index.TextLine("the commands flag");
  if (!commandsFlag) return false;
  // The flag line is compared as a Word against "TRUE". Anything else means no commands, and then
  // neither the command sets nor .DA5 are read.
  state_.commandsPresent = Word(*commandsFlag) == "TRUE";
  if (state_.commandsPresent) {
    for (int v = 0; v < kCommandSets; ++v) {
      auto first = index.Number([v] { return "the first command of set " + std::to_string(v); });
      if (!first) return false;
      auto last = index.Number([v] { return "the last command of set " + std::to_string(v); });
      if (!last) return false;
      world_.firstCommand[v] = *first;
      world_.lastCommand[v] = *last;
    }
  }
  for (int v = 0; v < kVerbCount; ++v) {
    auto synonyms = index.TextLine([v] { return "the synonyms of verb " + std::to_string(v); });
    if (!synonyms) return false;
    world_.verbSynonyms[v] = *synonyms;
  }
  // Each message, and each room, noun and creature text below, is a pair of numbers: the first
  // record and the line count.
  for (int m = 1; m <= kMessageCount; ++m) {
    if (!ReadRef(index, world_.messages[m], [m] { return "message " + std::to_string(m); })) return false;
  }
  static constexpr const char* kRoomTexts[] = {"description", "help text", "special text"};
  // Each room has three texts in the order description, help, special; each noun below has six.
  for (int r = kFirstRoom; r <= state_.lastRoom; ++r) {
    RoomTexts& texts = world_.RoomTextRefs(r);
    DescriptionRef* refs[] = {&texts.description, &texts.help, &texts.special};
    for (int k = 0; k < 3; ++k) {
      const auto item = [k, r] { return std::string("the ") + kRoomTexts[k] + " of room " + std::to_string(r); };
      if (!ReadRef(index, *refs[k], item)) return false;
    }
  }
  static constexpr const char* kNounTexts[] = {"description", "push text", "pull text",
                                               "text",        "turn text", "play text"};
  for (int n = kFirstNoun; n <= state_.lastNoun; ++n) {
    NounTexts& texts = world_.NounTextRefs(n);
    DescriptionRef* refs[] = {&texts.description, &texts.push, &texts.pull, &texts.text, &texts.turn, &texts.play};
    for (int k = 0; k < 6; ++k) {
      const auto item = [k, n] { return std::string("the ") + kNounTexts[k] + " of noun " + std::to_string(n); };
      if (!ReadRef(index, *refs[k], item)) return false;
    }
  }
  if (state_.lastCreature > 0) {
    for (int c = kFirstCreature; c <= state_.lastCreature; ++c) {
      const auto item = [c] { return "the description of creature " + std::to_string(c); };
      if (!ReadRef(index, world_.CreatureTextRef(c), item)) return false;
    }
  }
  return true;
}

std::optional<LoadError> GameFileReader::ReadIndexFile() {
  auto path = directory_.Find(FileName(".DA1"));
  // The file is found by name in any case and read up to kMaxIndexFileBytes. A missing file and an
  // unreadable one give the same error.
  auto text = path ? directory_.files().ReadFile(*path, kMaxIndexFileBytes) : std::nullopt;
  if (!text) return LoadError{PathOf(".DA1"), "cannot be opened"};
  IndexFileReader index(std::move(*text));
  if (!ReadHeader(index)) return LoadError{PathOf(".DA1"), index.Problem()};
  // Capacities are checked between the header and the texts.
  if (auto error = CheckCapacities()) return error;
  if (!ReadTexts(index)) return LoadError{PathOf(".DA1"), index.Problem()};
  return std::nullopt;
}

template <class Record, class Decode>
std::optional<LoadError> GameFileReader::ReadRecordFile(std::string_view extension, std::size_t recordSize,
                                                        int count, std::string_view what, Decode decode) {
  // A negative count, as from a last room of 0 giving -1, becomes 0, and then no record is
  // decoded.
  count = std::max(count, 0);
  auto path = directory_.Find(FileName(extension));
  auto file = path ? directory_.files().ReadRecords(*path, recordSize, static_cast<std::size_t>(count)) : std::nullopt;
  if (!file) return LoadError{PathOf(extension), "cannot be opened"};
  const long held = file->recordCount;
  // For example, a last noun of 310 counts 11 noun records, so a .DA3 holding 10 fails.
  if (held < count) {
    return LoadError{PathOf(extension), "the file holds " + std::to_string(held) + " " + std::string(what) +
                                            " records; the index file counts " + std::to_string(count)};
  }
  std::span<const std::uint8_t> all(reinterpret_cast<const std::uint8_t*>(file->bytes.data()), file->bytes.size());
  // Record i is the recordSize bytes starting at i*recordSize, passed to decode with its index.
  for (int i = 0; i < count; ++i) decode(i, all.subspan(static_cast<std::size_t>(i) * recordSize, recordSize));
  return std::nullopt;
}

std::optional<LoadError> GameFileReader::ReadRecords() {
  // lastRoom - 1, lastNoun - 299 and lastCreature - 499 are the record counts for each kind.
  // Record i fills the kind's first id plus i.
  auto error = ReadRecordFile<RoomRecord>(".DA2", kRoomRecordSize, state_.lastRoom - 1, "room",
                                          [&](int i, auto bytes) { world_.Room(kFirstRoom + i) = DecodeRoom(bytes); });
  if (error) return error;
  error = ReadRecordFile<NounRecord>(".DA3", kNounRecordSize, state_.lastNoun - 299, "noun",
                                     [&](int i, auto bytes) { world_.Noun(kFirstNoun + i) = DecodeNoun(bytes); });
  if (error) return error;
  // With no creatures the .DA4 file is never looked for.
  if (state_.lastCreature > 0) {
    error = ReadRecordFile<CreatureRecord>(
        ".DA4", kCreatureRecordSize, state_.lastCreature - 499, "creature",
        [&](int i, auto bytes) { world_.Creature(kFirstCreature + i) = DecodeCreature(bytes); });
    if (error) return error;
  }
  // Commands are appended in file order, so the old list is emptied first. Without commands the
  // list stays empty and no .DA5 is needed.
  world_.commands.clear();
  if (state_.commandsPresent) {
    error = ReadRecordFile<CommandRecord>(".DA5", kCommandRecordSize, state_.commandCount, "command",
                                          [&](int, auto bytes) { world_.commands.push_back(DecodeCommand(bytes)); });
    if (error) return error;
  }
  return std::nullopt;
}

std::optional<LoadError> GameFileReader::OpenDescriptions(DescriptionFile& descriptions) {
  // The full path also serves as the file's name in fatal reports.
  const std::string path = PathOf(".D$$");
  if (!descriptions.Open(directory_.files(), path, path)) return LoadError{path, "cannot be opened"};
  return std::nullopt;
}

}  // namespace

std::optional<LoadError> ReadGameFiles(const GameDirectory& directory, std::string_view baseName, World& world,
                                       DescriptionFile& descriptions) {
  GameFileReader reader(directory, baseName, world);
  // Records are read only after the whole index file has succeeded, and the description file is
  // opened last.
  if (auto error = reader.ReadIndexFile()) return error;
  if (auto error = reader.ReadRecords()) return error;
  return reader.OpenDescriptions(descriptions);
}

}  // namespace quelm
