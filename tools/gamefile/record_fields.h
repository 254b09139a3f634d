#pragma once
// The JSON fields of room, noun and creature records: one row per field, naming the JSON key, the
// kind of value and the record member. The builder reads by these tables and the dumper writes
// by them, so the two cannot drift apart. Fields that need more than a table row (numbers, keys,
// exits, texts, contents counts, hasSynonyms) are handled beside the tables.

#include <span>
#include <string_view>
#include <variant>

#include "world/records.h"
#include "world/world.h"

namespace quelm::gamefile {

enum class FieldKind {
  Bool,
  Number,
  Text,      // kept as written
  Word,      // upper-cased
  WordList,  // a list of words, stored " A B "
  Room,      // a room reference
  Noun,      // a noun reference
  Place,     // a room, noun or creature, or carried, worn, nowhere
  Light,     // a number, or a noun that lights the room
  Gender,    // "thing", "female", "male", or a number
};

template <class Record>
struct RecordField {
  std::string_view key;
  FieldKind kind;
  std::variant<bool Record::*, std::int16_t Record::*, std::uint8_t Record::*, Word Record::*, Text<30> Record::*,
               Line Record::*>
      member;
};

std::span<const RecordField<RoomRecord>> RoomFields();
std::span<const RecordField<NounRecord>> NounFields();
std::span<const RecordField<CreatureRecord>> CreatureFields();

// The record an entry starts from: every field at its default.
RoomRecord DefaultRoom();
NounRecord DefaultNoun();
CreatureRecord DefaultCreature();
// The record that fills an unused number between entries.
RoomRecord UnusedRoom();
NounRecord UnusedNoun();
CreatureRecord UnusedCreature();

// The texts of each kind of entry, by JSON key.
template <class Texts>
struct TextField {
  std::string_view key;
  DescriptionRef Texts::*member;
  TextKind kind;
};
std::span<const TextField<RoomTexts>> RoomTextFields();
std::span<const TextField<NounTexts>> NounTextFields();

// The exits of a room, by direction name, in record order.
std::span<const std::string_view> ExitNames();

// Gender words by value 0 to 2.
std::span<const std::string_view> GenderNames();

}  // namespace quelm::gamefile
