// Writing a compiled game as JSON, read with the player's own loader.

#include <fstream>
#include <iterator>
#include <map>

#include "base/disk_file_system.h"
#include "base/text_helpers.h"
#include "console/cp437.h"
#include "gamefile/command_sets.h"
#include "gamefile/game_builder.h"
#include "gamefile/record_fields.h"
#include "gamefile/references.h"
#include "gamefile/token_walk.h"
#include "metacmd/token_table.h"
#include "world/loader.h"
#include "world/record_layout.h"
#include "world/verb_table.h"

namespace quelm::gamefile {
namespace {

using Ordered = nlohmann::ordered_json;

// Returns an array of words when the text splits as a word list. Otherwise the text stays a single
// text value.
Ordered WordListValue(std::string_view text) {
  auto words = SplitWordList(text);
  if (!words) return TextValue(text);
  Ordered list = Ordered::array();
  for (const std::string& word : *words) list.push_back(TextValue(word));
  return list;
}

// Turns a loaded World back into ordered JSON. Each entry receives a unique key, and only values
// that differ from the defaults or from the counts derived from noun locations are written. The
// first failure is kept in error_, and Run then returns an empty game.
class Dumper {
 public:
  Dumper(const World& world, DescriptionFile& descriptions, const GameDirectory& directory, std::string baseName)
      : world_(world), descriptions_(descriptions), directory_(directory), baseName_(std::move(baseName)) {}

  DumpResult Run();

 private:
  // The record is compared with unused through its encoded bytes. It counts as unused only if
  // those match and none of its texts has a description record.
  template <class Record>
  bool IsUnused(const Record& record, Record unused, TextSlot::Group group, int number, int last,
                std::vector<std::uint8_t> (*encode)(Record)) const;
  void ChooseEntries();
  void AddKey(int number, std::string_view name, std::string_view fallback);
  void CountContents();

  Ordered Texts(const TextSlot& slot);
  void Header(Ordered& game);
  void TextFile(Ordered& game, const char* key, const char* extension);
  void Questions(Ordered& game);
  void Messages(Ordered& game);
  void VerbSynonyms(Ordered& game);
  template <class Record>
  void Fields(Ordered& out, std::span<const RecordField<Record>> fields, const Record& record, const Record& defaults);
  void NumberAndKey(Ordered& out, int number, int& expected);
  void ContentsCount(Ordered& out, int number, std::int16_t stored);
  Ordered Rooms();
  Ordered Nouns();
  Ordered Creatures();
  Ordered SetValue(int set) const;
  Ordered Tokens(const CommandRecord& command) const;
  Ordered Commands();
  void Fail(std::string problem) {
    if (error_.empty()) error_ = std::move(problem);
  }

  const World& world_;
  DescriptionFile& descriptions_;
  const GameDirectory& directory_;
  std::string baseName_;
  EntityKeys keys_;
  // Only numbers that survive ChooseEntries are listed here. Each of them has a key in keys_.
  std::vector<int> rooms_, nouns_, creatures_;  // the numbers written out
  // Maps a location number to how many nouns sit there. operator[] adds a zero for any location
  // with no nouns.
  std::map<int, int> computedContents_;
  std::string error_;
};

// A record that the builder would make for an unused number: a rebuild without it gives it back.
template <class Record>
bool Dumper::IsUnused(const Record& record, Record unused, TextSlot::Group group, int number, int last,
                      std::vector<std::uint8_t> (*encode)(Record)) const {
  // The last record is always written: it sets the last number of its kind.
  auto computed = computedContents_.find(number);
  // The unused template takes the computed count, so a record whose only content is nouns placed
  // in it still compares as unused. The stored count matters only when it differs from the derived
  // one.
  unused.contentsCount = static_cast<std::int16_t>(computed == computedContents_.end() ? 0 : computed->second);
  if (number == last || encode(record) != encode(unused)) return false;
  // The number of text slots per kind: 3 for rooms, 6 for nouns and 1 for creatures, matching the
  // references the index file holds.
  const int texts = group == TextSlot::Room ? 3 : group == TextSlot::Noun ? 6 : 1;
  for (int i = 0; i < texts; ++i) {
    if (GetTextRef(world_, TextSlot{group, number, i}).first != 0) return false;
  }
  return true;
}

void Dumper::AddKey(int number, std::string_view name, std::string_view fallback) {
  // Names are CP437 and are converted to UTF-8 before a key is made from them.
  const std::string base = KeyFromName(Cp437ToUtf8(name), fallback);
  std::string key = base;
  // Taken or reserved keys get a numeric suffix: if base is taken, base_2 is tried, then base_3,
  // and so on.
  for (int n = 2; keys_.IsTaken(key) || EntityKeys::IsReserved(key); ++n) key = base + "_" + std::to_string(n);
  keys_.Add(key, static_cast<ObjectId>(number));
}

// Keys must all exist before Header or any entry is written, because references are resolved
// through keys_.
void Dumper::ChooseEntries() {
  const GameState& s = world_.state;
  for (int r = kFirstRoom; r <= s.lastRoom; ++r) {
    if (IsUnused(world_.Room(r), UnusedRoom(), TextSlot::Room, r, s.lastRoom, &EncodeRoom)) continue;
    rooms_.push_back(r);
    AddKey(r, world_.Room(r).name, "room");
  }
  for (int n = kFirstNoun; n <= s.lastNoun; ++n) {
    if (IsUnused(world_.Noun(n), UnusedNoun(), TextSlot::Noun, n, s.lastNoun, &EncodeNoun)) continue;
    nouns_.push_back(n);
    AddKey(n, world_.Noun(n).name, "noun");
  }
  for (int c = kFirstCreature; c <= s.lastCreature; ++c) {
    if (IsUnused(world_.Creature(c), UnusedCreature(), TextSlot::Creature, c, s.lastCreature, &EncodeCreature)) continue;
    creatures_.push_back(c);
    AddKey(c, world_.Creature(c).name, "creature");
  }
}

void Dumper::CountContents() {
  // Every noun up to lastNoun is counted, unused ones included, the same way the contents counts
  // were derived when the game was built.
  for (int n = kFirstNoun; n <= world_.state.lastNoun; ++n) ++computedContents_[world_.Noun(n).location];
}

Ordered Dumper::Texts(const TextSlot& slot) {
  const DescriptionRef ref = GetTextRef(world_, slot);
  Ordered lines = Ordered::array();
  if (!ref.Exists()) return lines;
  // A negative count is treated as zero for the bounds test. A text that runs past the file
  // records a failure and yields no lines.
  if (ref.first + std::max<long>(ref.count, 0) > descriptions_.RecordCount()) {
    Fail(descriptions_.displayName() + ": a text of " + std::to_string(ref.count) + " lines at record " +
         std::to_string(ref.first) + " lies beyond the end of the file");
    return lines;
  }
  for (int i = 0; i < ref.count; ++i) lines.push_back(TextValue(descriptions_.ReadRecord(ref.first + i)));
  return lines;
}

void Dumper::Header(Ordered& game) {
  const GameState& s = world_.state;
  game["name"] = UpperCase(baseName_);
  // Optional header values are written only when they differ from what the builder assumes: no
  // treasure room, resurrection in the start room, and zero lives and score.
  game["start"] = keys_.Reference(s.startRoom, kRoomRef);
  if (s.treasureRoom != 0) game["treasureRoom"] = keys_.Reference(s.treasureRoom, kRoomRef);
  if (s.resurrectionRoom != s.startRoom) game["resurrectionRoom"] = keys_.Reference(s.resurrectionRoom, kRoomRef);
  if (s.maxLives != 0) game["lives"] = s.maxLives;
  if (s.maxScore != 0) game["maxScore"] = s.maxScore;
  // The carried and worn counts appear only when they differ from the number of nouns located at
  // kCarried or kWorn.
  if (s.carriedCount != computedContents_[kCarried]) game["carriedCount"] = s.carriedCount;
  if (s.wornCount != computedContents_[kWorn]) game["wornCount"] = s.wornCount;
  // An introStart of 0 or less means the game has no intro text.
  if (s.introStart >= 1) game["intro"] = Texts(TextSlot{TextSlot::Intro, 0, 0});
}

void Dumper::TextFile(Ordered& game, const char* key, const char* extension) {
  // A missing title or instructions file leaves the key out. Find matches the name in any case.
  auto path = directory_.Find(baseName_ + extension);
  if (!path) return;
  std::ifstream file(*path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  Ordered lines = Ordered::array();
  // Splits on LF and drops one trailing CR per line. For example, "A\r\nB\r\n" gives ["A", "B"]: a
  // final line end adds no empty line, but a blank line in the middle is kept.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(TextValue(line));
    start = end + 1;
  }
  game[key] = lines;
}

void Dumper::Questions(Ordered& game) {
  int last = 0;
  for (int i = 1; i <= kQuestionCount; ++i) {
    // Finds the highest slot in which either the question or the answer is not NONE.
    if (world_.questions[i] != "NONE" || world_.answers[i] != "NONE") last = i;
  }
  if (last == 0) return;
  Ordered list = Ordered::array();
  // Every slot up to last is written, including NONE pairs before it, so each question keeps its
  // position. If only question 3 is set, three entries are written.
  for (int i = 1; i <= last; ++i) {
    list.push_back(Ordered{{"question", TextValue(world_.questions[i])}, {"answer", TextValue(world_.answers[i])}});
  }
  game["questions"] = list;
}

void Dumper::Messages(Ordered& game) {
  Ordered messages = Ordered::object();
  for (int m = 1; m <= kMessageCount; ++m) {
    // The JSON keys are the message numbers as strings, such as "7".
    if (world_.messages[m].Exists()) messages[std::to_string(m)] = Texts(TextSlot{TextSlot::Message, m, 0});
  }
  if (!messages.empty()) game["messages"] = messages;
}

void Dumper::VerbSynonyms(Ordered& game) {
  Ordered synonyms = Ordered::object();
  for (int v = 0; v <= kLastVerbIndex; ++v) {
    // A synonym list of "none" means the verb has no synonyms. The key is the verb's name taken
    // from kVerbTable.
    if (world_.verbSynonyms[v] != "none") synonyms[std::string(kVerbTable[v])] = WordListValue(world_.verbSynonyms[v]);
  }
  if (!synonyms.empty()) game["verbSynonyms"] = synonyms;
}

// The JSON form of one record member by its field kind.
struct FieldValue {
  // Decides how a short value is shown: as a room, noun or place reference, or as a plain number.
  FieldKind kind;
  const EntityKeys& keys;

  Ordered operator()(bool value) const { return value; }
  Ordered operator()(std::int16_t value) const {
    switch (kind) {
      case FieldKind::Room: return keys.Reference(value, kRoomRef);
      case FieldKind::Noun:
      // Light fields hold a noun number, so they are resolved as noun references.
      case FieldKind::Light: return keys.Reference(value, kNounRef);
      case FieldKind::Place: return keys.Reference(value, kPlaceRef);
      default: return value;
    }
  }
  Ordered operator()(std::uint8_t value) const {
    const auto names = GenderNames();
    // Byte fields are shown as a gender name when the value indexes GenderNames, and as a number
    // otherwise.
    return value < names.size() ? Ordered(names[value]) : Ordered(value);
  }
  template <std::size_t N>
  Ordered operator()(const Text<N>& value) const {
    return kind == FieldKind::WordList ? WordListValue(value) : Ordered(TextValue(value));
  }
};

template <class Record>
void Dumper::Fields(Ordered& out, std::span<const RecordField<Record>> fields, const Record& record,
                    const Record& defaults) {
  for (const RecordField<Record>& field : fields) {
    std::visit(
        [&](auto member) {
          // Only members that differ from the default record are written. The test is !(a == b),
          // so each member type needs only operator==.
          if (!(record.*member == defaults.*member)) out[std::string(field.key)] = FieldValue{field.kind, keys_}(record.*member);
        },
        field.member);
  }
}

// "number" is written only when this entry does not follow on from the previous one written. For
// example, when room r is written and rooms r+1 and r+2 were skipped as unused, room r+3 carries
// "number". expected then moves to number + 1.
void Dumper::NumberAndKey(Ordered& out, int number, int& expected) {
  out["key"] = *keys_.KeyOf(number);
  if (number != expected) out["number"] = number;
  expected = number + 1;
}

// The count is written only when it differs from the number of nouns located in this entry.
void Dumper::ContentsCount(Ordered& out, int number, std::int16_t stored) {
  if (stored != computedContents_[number]) out["contentsCount"] = stored;
}

template <class Texts, class Slot>
void AddTexts(Ordered& out, std::span<const TextField<Texts>> fields, Slot texts) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    Ordered lines = texts(static_cast<int>(i));
    if (!lines.empty()) out[std::string(fields[i].key)] = lines;
  }
}

Ordered Dumper::Rooms() {
  Ordered rooms = Ordered::array();
  int expected = kFirstRoom;
  for (int r : rooms_) {
    const RoomRecord& room = world_.Room(r);
    Ordered out;
    NumberAndKey(out, r, expected);
    Fields(out, RoomFields(), room, DefaultRoom());
    Ordered exits = Ordered::object();
    for (std::size_t i = 0; i < room.exits.size(); ++i) {
      const int exit = room.exits[i];
      if (exit == 0) continue;
      // Exit values just above 1000, up to 1000 + kMessageCount, name a message: 1007 is written
      // as {"message": 7}. Any other nonzero value is a room reference, and 0 means no exit.
      const bool message = exit > 1000 && exit <= 1000 + kMessageCount;
      exits[std::string(ExitNames()[i])] = message ? Ordered{{"message", exit - 1000}} : keys_.Reference(exit, kRoomRef);
    }
    if (!exits.empty()) out["exits"] = exits;
    ContentsCount(out, r, room.contentsCount);
    AddTexts(out, RoomTextFields(), [&](int i) { return Texts(TextSlot{TextSlot::Room, r, i}); });
    rooms.push_back(out);
  }
  return rooms;
}

Ordered Dumper::Nouns() {
  Ordered nouns = Ordered::array();
  int expected = kFirstNoun;
  for (int n : nouns_) {
    const NounRecord& noun = world_.Noun(n);
    Ordered out;
    NumberAndKey(out, n, expected);
    Fields(out, NounFields(), noun, DefaultNoun());
    // hasSynonyms is written only when it disagrees with whether the synonym list is empty, since
    // otherwise it follows from the list.
    if (noun.hasSynonyms != !noun.synonyms.empty()) out["hasSynonyms"] = noun.hasSynonyms;
    ContentsCount(out, n, noun.contentsCount);
    AddTexts(out, NounTextFields(), [&](int i) { return Texts(TextSlot{TextSlot::Noun, n, i}); });
    nouns.push_back(out);
  }
  return nouns;
}

Ordered Dumper::Creatures() {
  Ordered creatures = Ordered::array();
  int expected = kFirstCreature;
  for (int c : creatures_) {
    const CreatureRecord& creature = world_.Creature(c);
    Ordered out;
    NumberAndKey(out, c, expected);
    Fields(out, CreatureFields(), creature, DefaultCreature());
    if (creature.hasSynonyms != !creature.synonyms.empty()) out["hasSynonyms"] = creature.hasSynonyms;
    ContentsCount(out, c, creature.contentsCount);
    Ordered lines = Texts(TextSlot{TextSlot::Creature, c, 0});
    if (!lines.empty()) out["description"] = lines;
    creatures.push_back(out);
  }
  return creatures;
}

Ordered Dumper::SetValue(int set) const {
  // Values 0 to kLastVerbIndex are verb sets and are named from the verb table. ANYBODY and
  // EVERYBODY are special sets, and any other value is read as a creature reference.
  if (set >= 0 && set <= kLastVerbIndex) return std::string(kVerbTable[set]);
  if (set == kAnybody) return "ANYBODY";
  if (set == kEverybody) return "EVERYBODY";
  return keys_.Reference(set, kCreatureRef);
}

Ordered Dumper::Tokens(const CommandRecord& command) const {
  Ordered tokens = Ordered::array();
  // Unnamed tokens are written as raw numbers. A named token without parameters becomes its name,
  // and one with parameters becomes [name, param...]. A parameter whose kind allows references is
  // written as a key.
  for (const TokenStep& step : WalkTokens(command.tokens)) {
    if (!step.named) {
      tokens.push_back(step.token);
      continue;
    }
    const TokenRow& info = TokenTable()[static_cast<std::size_t>(step.token)];
    if (step.params.empty()) {
      tokens.push_back(std::string(info.name));
      continue;
    }
    Ordered token = Ordered::array({std::string(info.name)});
    for (std::size_t i = 0; i < step.params.size(); ++i) {
      const unsigned kinds = RefKindsOf(info.params[i]);
      token.push_back(kinds ? Ordered(keys_.Reference(step.params[i], kinds)) : Ordered(step.params[i]));
    }
    tokens.push_back(token);
  }
  return tokens;
}

Ordered Dumper::Commands() {
  Ordered commands = Ordered::array();
  const auto& records = world_.commands;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CommandRecord& command = records[i];
    const std::string number = "command " + std::to_string(i + 1);
    // Target records are consumed by ++i below when a redirecting command comes before them, so a
    // target reached here has no command pointing at it.
    if (command.verbNumber >= kTargetBase) Fail(number + " is a redirection target that no command redirects to");
    Ordered out;
    for (auto [key, word] : {std::pair{"verb", &command.verbWord}, std::pair{"noun", &command.nounWord},
                             std::pair{"object", &command.objectWord}}) {
      // A word of ANY is the default and is left out.
      if (*word != "ANY") out[key] = TextValue(*word);
    }
    // "set" is written only when the stored verb number differs from the set that the verb word
    // implies.
    if (DefaultSet(command.verbWord) != command.verbNumber) {
      out["set"] = SetValue(command.verbNumber);
    }
    Ordered tokens = Tokens(command);
    if (!tokens.empty()) out["tokens"] = tokens;
    if (Redirects(command.tokens)) {
      if (i + 1 >= records.size() || records[i + 1].verbNumber < kTargetBase) {
        Fail(number + " redirects, but no redirection target follows it");
      } else {
        // The target is consumed here, so it never becomes an entry of its own. Its set is stored
        // offset by kTargetBase, and NOUN and OBJECT are its default words.
        const CommandRecord& target = records[++i];
        Ordered redirect{{"verb", TextValue(target.verbWord)}};
        if (target.nounWord != "NOUN") redirect["noun"] = TextValue(target.nounWord);
        if (target.objectWord != "OBJECT") redirect["object"] = TextValue(target.objectWord);
        const int set = target.verbNumber - kTargetBase;
        if (DefaultSet(target.verbWord) != set) redirect["set"] = SetValue(set);
        out["redirect"] = redirect;
      }
    }
    commands.push_back(out);
  }
  return commands;
}

DumpResult Dumper::Run() {
  // CountContents must come first, because ChooseEntries reads the derived counts. ChooseEntries
  // must come before Header and the entry lists, because both resolve references through keys_.
  CountContents();
  ChooseEntries();
  Ordered game;
  Header(game);
  TextFile(game, "title", ".TTL");
  TextFile(game, "instructions", ".INS");
  Questions(game);
  Messages(game);
  VerbSynonyms(game);
  if (!rooms_.empty()) game["rooms"] = Rooms();
  if (!nouns_.empty()) game["nouns"] = Nouns();
  if (!creatures_.empty()) game["creatures"] = Creatures();
  if (!world_.commands.empty()) game["commands"] = Commands();
  // When any failure was recorded, the game is returned empty together with the first problem.
  return DumpResult{error_.empty() ? game : Ordered(), error_};
}

}  // namespace

DumpResult DumpGame(const std::string& directory, const std::string& baseName) {
  // The base name is upper-cased before lookup and then used as the dumped "name". The World is
  // allocated on the heap, and any loader problem comes back as "file: problem".
  const std::string base = UpperCase(baseName);
  DiskFileSystem disk;
  const GameDirectory games(disk, directory);
  auto world = std::make_unique<World>();
  DescriptionFile descriptions;
  if (auto problem = ReadGameFiles(games, base, *world, descriptions)) {
    return DumpResult{{}, problem->file + ": " + problem->problem};
  }
  return Dumper(*world, descriptions, games, base).Run();
}

}  // namespace quelm::gamefile
