#pragma once
// The world of a game in play: every record and text reference read from the game files, the
// game's fixed tables, and GameState. Loaded once, then changed in place; nothing is added or
// removed during play.
//
// Every lookup by number goes through an accessor that cannot leave its table: a number that
// names no record of the kind reads as an empty record, and writes to it are thrown away.
// Game files, save files and the game's own scripts can all produce such numbers.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "world/game_state.h"
#include "world/records.h"
#include "world/thing_catalogue.h"
#include "world/world_journal.h"

namespace quelm {

enum class TextKind {
  RoomDescription, Help, Special,                                            // per room
  NounDescription, PushDescription, PullDescription, Text, TurnDescription,  // per noun
  PlayDescription,
  CreatureDescription,                                                       // per creature
  Message, Intro, None
};

// The kind named by one of the text keywords ("ROOM_DESCR", "MESSAGE", ...); None for any other.
TextKind TextKindFromKeyword(std::string_view keyword);
bool IsNounTextKind(TextKind kind);

struct RoomTexts {
  DescriptionRef description, help, special;
};
struct NounTexts {
  DescriptionRef description, push, pull, text, turn, play;
};

class World {
 public:
  World();

  GameState state;

  std::array<Line, kQuestionCount + 1> questions;  // 1..25
  std::array<Line, kQuestionCount + 1> answers;    // 1..25
  std::array<Line, kVerbCount> verbSynonyms;       // 0..105
  std::array<DescriptionRef, kMessageCount + 1> messages{};  // 1..500
  std::vector<CommandRecord> commands;             // commands[0] is command 1
  std::array<std::int16_t, kCommandSets> firstCommand{};
  std::array<std::int16_t, kCommandSets> lastCommand{};

  // Range tests. The tables' capacities bound them too, whatever the header says.
  bool IsRoom(int id) const { return id >= kFirstRoom && id <= state.lastRoom && id <= kMaxLastRoom; }
  bool IsNoun(int id) const { return id >= kFirstNoun && id <= state.lastNoun && id <= kMaxLastNoun; }
  bool IsCreature(int id) const {
    return id >= kFirstCreature && id <= state.lastCreature && id <= kMaxLastCreature;
  }

  // Safe record access (see above).
  RoomRecord& Room(int id);
  const RoomRecord& Room(int id) const;
  NounRecord& Noun(int id);
  const NounRecord& Noun(int id) const;
  CreatureRecord& Creature(int id);
  const CreatureRecord& Creature(int id) const;
  RoomTexts& RoomTextRefs(int id);
  NounTexts& NounTextRefs(int id);
  DescriptionRef& CreatureTextRef(int id);
  // The reference of a text kind for a number; a kind or number without a table entry gives none.
  DescriptionRef TextRef(TextKind kind, int number) const;

  // Flags, counters and variables by number; numbers outside the tables read false or 0.
  bool Flag(int index) const;
  std::int16_t Counter(int index) const;
  std::int16_t Variable(int index) const;

  // World queries.
  ObjectId LocationOf(int id) const;        // seen from outside open containers
  bool IsPresent(int id) const;             // carried, worn, or in the current room
  ObjectId OutermostLocation(int id) const; // through open and closed containers alike
  Word NameOf(int id) const;                // lower case
  Word AdjectiveOf(int id) const;           // lower case; empty when the adjective is a single blank
  std::int16_t CarriedWeight() const;
  std::int16_t CarriedSize() const;
  std::int16_t ContentsCount(int where) const;
  void AdjustContents(int where, int delta);
  // Moves a noun to a new holder keeping the contents counts true: the old holder's count goes
  // down, the new one's up (nothing for 0, nowhere). A number that names no noun moves nothing.
  void MoveNoun(int noun, ObjectId to);
  // Whether thing lies inside container at any depth, through closed containers too.
  bool HoldsInside(int container, int thing) const;
  bool RoomIsLit() const;

  // The nouns, then the creatures, that a word names (see NamesNoun), by rising number; valid until
  // the next look-up.
  std::span<const ObjectId> ThingsNamed(std::string_view word) const { return catalogue_.ThingsNamed(*this, word); }
  // The rooms, and the nouns and creatures, whose points are not 0, by rising number.
  std::span<const ObjectId> ScoringRooms() const { return catalogue_.ScoringRooms(*this); }
  std::span<const ObjectId> ScoringThings() const { return catalogue_.ScoringThings(*this); }

  // While a journal is attached, each record handed out for change is kept in it first.
  void AttachJournal(WorldJournal* journal) { journal_.journal = journal; }
  // Puts records back as they were, past the journal.
  void TakeBack(const WorldChanges& changes);

 private:
  // A copy of the world is not watched by the original's journal.
  struct JournalLink {
    WorldJournal* journal = nullptr;
    JournalLink() = default;
    JournalLink(const JournalLink&) {}
    JournalLink& operator=(const JournalLink&) { return *this; }
  };
  JournalLink journal_;
  // Follows every record handed out for change, so it is never consulted stale.
  mutable ThingCatalogue catalogue_;

  std::array<RoomRecord, kMaxLastRoom + 1> rooms_;            // indexed by room number
  std::array<NounRecord, kMaxLastNoun - kFirstNoun + 1> nouns_;
  std::array<CreatureRecord, kMaxLastCreature - kFirstCreature + 1> creatures_;
  std::array<RoomTexts, kMaxLastRoom + 1> roomTexts_{};
  std::array<NounTexts, kMaxLastNoun - kFirstNoun + 1> nounTexts_{};
  std::array<DescriptionRef, kMaxLastCreature - kFirstCreature + 1> creatureTexts_{};

  // Scratch records handed out for numbers that name nothing; reset on every such lookup.
  mutable RoomRecord noRoom_;
  mutable NounRecord noNoun_;
  mutable CreatureRecord noCreature_;
  RoomTexts noRoomTexts_;
  NounTexts noNounTexts_;
  DescriptionRef noCreatureText_;
};

// Whether a room, noun or creature has a text of this kind: first line and line count at least 1.
bool HasText(const World& world, TextKind kind, int number);

}  // namespace quelm
