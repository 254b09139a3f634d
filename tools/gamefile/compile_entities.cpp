// Rooms, nouns and creatures: numbering, keys, record fields, exits and texts.

#include <set>

#include "gamefile/compiler.h"
#include "gamefile/record_fields.h"

namespace quelm::gamefile {
namespace {

// One entity list: its JSON key, the word used in reports, and the range of numbers it allows,
// from first to capacity.
struct EntityList {
  const char* jsonKey;
  const char* singular;
  int first;
  int capacity;  // the highest number
};

constexpr EntityList kRoomList{"rooms", "room", kFirstRoom, kMaxLastRoom};
constexpr EntityList kNounList{"nouns", "noun", kFirstNoun, kMaxLastNoun};
constexpr EntityList kCreatureList{"creatures", "creature", kFirstCreature, kMaxLastCreature};

// Numbers the entries of one list: each takes its own "number" or the one after the entry
// before it. Returns the highest number, or none (first - 1) when the list is empty.
int NumberList(const EntityList& list, const json* value, const JsonPath& path, Compiler& c, std::vector<Entry>& out) {
  // first - 1 stands for an empty list, and it is also the result when the value is missing or is
  // not a list.
  int highest = list.first - 1;
  if (!value) return highest;
  if (!value->is_array()) {
    c.problems.Report(path, "expected a list of " + std::string(list.jsonKey) + ", found " + DescribeType(*value));
    return highest;
  }
  // Holds the numbers already accepted, so that a repeat is caught whether it was given or
  // followed on.
  std::set<int> used;
  int next = list.first;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& entry = (*value)[i];
    const JsonPath at = path.Index(i);
    if (!entry.is_object()) {
      c.problems.Report(at, "expected an object, found " + DescribeType(entry));
      continue;
    }
    // Without a "number", an entry takes the one after the entry before it. With first 1, four
    // entries where only the third gives 10 are numbered 1, 2, 10, 11.
    int number = next;
    if (auto given = entry.find("number"); given != entry.end()) number = ReadInt16(*given, at.Key("number"), c.problems);
    if (number < list.first || number > list.capacity) {
      c.problems.Report(at, std::string(list.singular) + " number " + std::to_string(number) + " is outside " +
                                std::to_string(list.first) + " to " + std::to_string(list.capacity));
      // A rejected entry is left out and does not move next on, so the entry after it takes the
      // number it would have taken.
      continue;
    }
    if (!used.insert(number).second) {
      c.problems.Report(at, std::string(list.singular) + " number " + std::to_string(number) + " is used twice");
      continue;
    }
    if (auto key = entry.find("key"); key != entry.end()) {
      if (!key->is_string()) {
        c.problems.Report(at.Key("key"), "expected a string, found " + DescribeType(*key));
      } else if (!c.keys.Add(key->get<std::string>(), static_cast<ObjectId>(number))) {
        const auto& text = key->get_ref<const std::string&>();
        c.problems.Report(at.Key("key"), text.empty()                 ? "a key cannot be empty"
                                         : EntityKeys::IsReserved(text) ? Quoted(text) + " is a place word, not a key"
                                                                        : "the key " + Quoted(text) + " is used twice");
      }
    }
    // The entry is kept even when its key was rejected.
    out.push_back(Entry{&entry, at, static_cast<ObjectId>(number)});
    // The maximum is kept rather than the last number, since given numbers may go down.
    highest = std::max(highest, number);
    next = number + 1;
  }
  return highest;
}

// Assigning one JSON value to a record member, by the member's type and the field's kind.
struct FieldAssigner {
  const json& value;
  FieldKind kind;
  JsonPath path;
  Compiler& c;

  void operator()(bool& member) const { member = ReadBool(value, path, c.problems); }
  void operator()(std::int16_t& member) const {
    switch (kind) {
      case FieldKind::Room: member = c.keys.Resolve(value, kRoomRef, path, c.problems); break;
      case FieldKind::Noun:
      // A Light field names a noun, just as a Noun field does.
      case FieldKind::Light: member = c.keys.Resolve(value, kNounRef, path, c.problems); break;
      case FieldKind::Place: member = c.keys.Resolve(value, kPlaceRef, path, c.problems); break;
      default: member = ReadInt16(value, path, c.problems); break;
    }
  }
  void operator()(std::uint8_t& member) const {
    const auto names = GenderNames();
    if (value.is_string()) {
      // A gender name is stored as its index in GenderNames.
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == value.get_ref<const std::string&>()) {
          member = static_cast<std::uint8_t>(i);
          return;
        }
      }
      c.problems.Report(path, Quoted(value.get<std::string>()) + " is no gender: use thing, female, male or a number");
      return;
    }
    const std::int16_t number = ReadInt16(value, path, c.problems);
    if (number < 0 || number > 255) c.problems.Report(path, "a gender number must lie in 0 to 255");
    member = static_cast<std::uint8_t>(number);
  }
  template <std::size_t N>
  void operator()(Text<N>& member) const {
    // The capacity N comes from the member's Text type. Only the Word kind passes true to
    // ReadText.
    if (kind == FieldKind::WordList) {
      member = ReadWordList(value, path, c.problems, N);
    } else {
      member = ReadText(value, path, c.problems, N, kind == FieldKind::Word);
    }
  }
};

template <class Record>
void ReadFields(ObjectReader& reader, std::span<const RecordField<Record>> fields, Record& record, Compiler& c) {
  for (const RecordField<Record>& field : fields) {
    const json* value = reader.Take(field.key);
    if (!value) continue;
    FieldAssigner assign{*value, field.kind, reader.path().Key(field.key), c};
    // field.member holds a pointer to a member, so the value is assigned into this record's member
    // of that type.
    std::visit([&](auto member) { assign(record.*member); }, field.member);
  }
}

// hasSynonyms is set by a list of synonyms unless given.
template <class Record>
void ReadHasSynonyms(ObjectReader& reader, Record& record, Compiler& c) {
  // The default depends on the synonyms that ReadFields has already filled in, so this must run
  // after it. A hasSynonyms that is given overrides it.
  record.hasSynonyms = !record.synonyms.empty();
  if (const json* value = reader.Take("hasSynonyms")) {
    record.hasSynonyms = ReadBool(*value, reader.path().Key("hasSynonyms"), c.problems);
  }
}

void ReadContentsCount(ObjectReader& reader, ObjectId number, Compiler& c) {
  if (const json* value = reader.Take("contentsCount")) {
    // Kept aside and applied by CountContents only after the computed counts are in.
    c.contentsOverrides.emplace_back(number, ReadInt16(*value, reader.path().Key("contentsCount"), c.problems));
  }
}

template <class Texts>
void ReadTexts(ObjectReader& reader, std::span<const TextField<Texts>> fields, TextSlot::Group group, ObjectId number,
               Compiler& c) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (const json* value = reader.Take(fields[i].key)) {
      auto lines = ReadLines(*value, reader.path().Key(fields[i].key), c.problems);
      // The slot's index is the field's position in the list. Empty text is not stored.
      if (!lines.empty()) c.model.texts[TextSlot{group, number, static_cast<int>(i)}] = std::move(lines);
    }
  }
}

std::int16_t ReadExit(const json& value, const JsonPath& path, Compiler& c) {
  // A value that is not an object is a room reference.
  if (!value.is_object()) return c.keys.Resolve(value, kRoomRef, path, c.problems);
  ObjectReader reader(value, path, c.problems);
  const json* message = reader.Take("message");
  reader.Finish();
  if (!message) {
    c.problems.Report(path, "an exit object needs a \"message\" number");
    return 0;
  }
  const std::int16_t number = ReadInt16(*message, path.Key("message"), c.problems);
  if (number < 1 || number > kMessageCount) {
    c.problems.Report(path.Key("message"), "a message number must lie in 1 to " + std::to_string(kMessageCount));
    return 0;
  }
  // A message exit is stored as 1000 plus the message number, so message 12 becomes 1012. A
  // missing or out-of-range message gives 0.
  return static_cast<std::int16_t>(1000 + number);
}

void ReadExits(ObjectReader& reader, RoomRecord& room, Compiler& c) {
  const json* exits = reader.Take("exits");
  if (!exits) return;
  ObjectReader directions(*exits, reader.path().Key("exits"), c.problems);
  const auto names = ExitNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Exit slot i follows the order of ExitNames.
    if (const json* value = directions.Take(names[i])) room.exits[i] = ReadExit(*value, directions.path().Key(names[i]), c);
  }
  directions.Finish();
}

ObjectReader StartEntry(const Entry& entry, Compiler& c) {
  ObjectReader reader(*entry.value, entry.path, c.problems);
  // Number and key were already read by NumberList, so they are taken here without being read
  // again.
  reader.Take("number");
  reader.Take("key");
  return reader;
}

}  // namespace

void Compiler::NumberEntries(ObjectReader& top) {
  GameState& s = world.state;
  s.lastRoom = static_cast<std::int16_t>(NumberList(kRoomList, top.Take("rooms"), top.path().Key("rooms"), *this, rooms));
  s.lastNoun = static_cast<std::int16_t>(NumberList(kNounList, top.Take("nouns"), top.path().Key("nouns"), *this, nouns));
  const int lastCreature =
      NumberList(kCreatureList, top.Take("creatures"), top.path().Key("creatures"), *this, creatures);
  // An empty creature list stores 0 rather than kFirstCreature - 1. For rooms and nouns, first - 1
  // is stored as it stands.
  s.lastCreature = static_cast<std::int16_t>(lastCreature < kFirstCreature ? 0 : lastCreature);
}

void Compiler::CompileEntries() {
  const GameState& s = world.state;
  // Every number up to the highest gets the unused record first. Numbering gaps stay unused, and
  // the listed entries then overwrite their own slots.
  for (int r = kFirstRoom; r <= s.lastRoom; ++r) world.Room(r) = UnusedRoom();
  for (int n = kFirstNoun; n <= s.lastNoun; ++n) world.Noun(n) = UnusedNoun();
  for (int c = kFirstCreature; c <= s.lastCreature; ++c) world.Creature(c) = UnusedCreature();

  for (const Entry& entry : rooms) {
    ObjectReader reader = StartEntry(entry, *this);
    // Fields that are not given keep the values from DefaultRoom.
    RoomRecord room = DefaultRoom();
    ReadFields(reader, RoomFields(), room, *this);
    ReadExits(reader, room, *this);
    ReadContentsCount(reader, entry.number, *this);
    ReadTexts(reader, RoomTextFields(), TextSlot::Room, entry.number, *this);
    reader.Finish();
    world.Room(entry.number) = room;
  }
  for (const Entry& entry : nouns) {
    ObjectReader reader = StartEntry(entry, *this);
    NounRecord noun = DefaultNoun();
    ReadFields(reader, NounFields(), noun, *this);
    ReadHasSynonyms(reader, noun, *this);
    ReadContentsCount(reader, entry.number, *this);
    ReadTexts(reader, NounTextFields(), TextSlot::Noun, entry.number, *this);
    reader.Finish();
    world.Noun(entry.number) = noun;
  }
  for (const Entry& entry : creatures) {
    ObjectReader reader = StartEntry(entry, *this);
    CreatureRecord creature = DefaultCreature();
    ReadFields(reader, CreatureFields(), creature, *this);
    ReadHasSynonyms(reader, creature, *this);
    ReadContentsCount(reader, entry.number, *this);
    // A creature has one text, its description, in slot index 0.
    if (const json* value = reader.Take("description")) {
      auto lines = ReadLines(*value, reader.path().Key("description"), problems);
      if (!lines.empty()) model.texts[TextSlot{TextSlot::Creature, entry.number, 0}] = std::move(lines);
    }
    reader.Finish();
    world.Creature(entry.number) = creature;
  }
}

void Compiler::CountContents() {
  // Each noun adds one to the count of its location. This needs the locations that CompileEntries
  // has set.
  for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) world.AdjustContents(world.Noun(n).location, 1);
  // Overrides are applied in entry order after the counting, so a given contentsCount replaces the
  // computed one. A number that is no room, noun or creature changes nothing.
  for (const auto& [number, count] : contentsOverrides) {
    if (world.IsRoom(number)) world.Room(number).contentsCount = count;
    if (world.IsNoun(number)) world.Noun(number).contentsCount = count;
    if (world.IsCreature(number)) world.Creature(number).contentsCount = count;
  }
}

}  // namespace quelm::gamefile
