/*
 * Holds a loaded game's rooms, nouns and creatures, their description references and the shared
 * state, and answers questions about where things are. Every mutable record accessor first hands
 * the record to any attached journal and touches the catalogue, so TakeBack and the catalogue's
 * tables stay in step; the const accessors do neither. A number outside a table yields a freshly
 * reset scratch record, so writes to it are lost and reads see defaults. Location walks stop after
 * kLongestHolderChain steps, so a loop in the data still ends.
 */
#include "world/world.h"

#include "base/text_helpers.h"

namespace quelm {
namespace {

// A chain of holders is at most as long as there are nouns; a longer walk has met a loop.
constexpr int kLongestHolderChain = kMaxLastNoun - kFirstNoun + 2;

// The scratch record is reset on every handout, so a write made through an invalid number never
// shows in a later read.
template <class Record>
Record& Fresh(Record& scratch) {
  scratch = Record{};
  return scratch;
}

}  // namespace

TextKind TextKindFromKeyword(std::string_view keyword) {
  static constexpr std::pair<std::string_view, TextKind> kKinds[] = {
      {"ROOM_DESCR", TextKind::RoomDescription}, {"HELP", TextKind::Help},
      {"SPECIAL", TextKind::Special},            {"NOUN_DESCR", TextKind::NounDescription},
      {"PUSH_DESCR", TextKind::PushDescription}, {"PULL_DESCR", TextKind::PullDescription},
      {"TEXT", TextKind::Text},                  {"TURN_DESCR", TextKind::TurnDescription},
      {"PLAY_DESCR", TextKind::PlayDescription}, {"CREATURE_DESCR", TextKind::CreatureDescription},
      {"MESSAGE", TextKind::Message},            {"INTRO", TextKind::Intro},
  };
  for (auto [name, kind] : kKinds) {
    if (name == keyword) return kind;
  }
  return TextKind::None;
}

bool IsNounTextKind(TextKind kind) {
  switch (kind) {
    case TextKind::NounDescription:
    case TextKind::PushDescription:
    case TextKind::PullDescription:
    case TextKind::Text:
    case TextKind::TurnDescription:
    case TextKind::PlayDescription:
      return true;
    default:
      return false;
  }
}

World::World() {
  for (auto& q : questions) q = "NONE";
  for (auto& a : answers) a = "NONE";
  for (auto& v : verbSynonyms) v = "none";
  lastCommand.fill(-1);
}

RoomRecord& World::Room(int id) {
  if (!IsRoom(id)) return Fresh(noRoom_);
  // The journal has to copy the record before the reference is returned, because the caller may
  // change it straight away.
  if (journal_.journal) journal_.journal->KeepRoom(id, rooms_[id]);
  catalogue_.Touch(id);
  return rooms_[id];
}
const RoomRecord& World::Room(int id) const { return IsRoom(id) ? rooms_[id] : Fresh(noRoom_); }
NounRecord& World::Noun(int id) {
  if (!IsNoun(id)) return Fresh(noNoun_);
  if (journal_.journal) journal_.journal->KeepNoun(id, nouns_[id - kFirstNoun]);
  catalogue_.Touch(id);
  return nouns_[id - kFirstNoun];
}
const NounRecord& World::Noun(int id) const { return IsNoun(id) ? nouns_[id - kFirstNoun] : Fresh(noNoun_); }
CreatureRecord& World::Creature(int id) {
  if (!IsCreature(id)) return Fresh(noCreature_);
  if (journal_.journal) journal_.journal->KeepCreature(id, creatures_[id - kFirstCreature]);
  catalogue_.Touch(id);
  return creatures_[id - kFirstCreature];
}
const CreatureRecord& World::Creature(int id) const {
  return IsCreature(id) ? creatures_[id - kFirstCreature] : Fresh(noCreature_);
}
RoomTexts& World::RoomTextRefs(int id) { return IsRoom(id) ? roomTexts_[id] : Fresh(noRoomTexts_); }
NounTexts& World::NounTextRefs(int id) { return IsNoun(id) ? nounTexts_[id - kFirstNoun] : Fresh(noNounTexts_); }
DescriptionRef& World::CreatureTextRef(int id) {
  return IsCreature(id) ? creatureTexts_[id - kFirstCreature] : Fresh(noCreatureText_);
}

DescriptionRef World::TextRef(TextKind kind, int number) const {
  const bool room = IsRoom(number), noun = IsNoun(number), creature = IsCreature(number);
  // A number of the wrong kind indexes slot 0 only to form the reference; the switch then returns
  // an empty reference for it.
  const RoomTexts& r = roomTexts_[room ? number : 0];
  const NounTexts& n = nounTexts_[noun ? number - kFirstNoun : 0];
  switch (kind) {
    case TextKind::RoomDescription: return room ? r.description : DescriptionRef{};
    case TextKind::Help: return room ? r.help : DescriptionRef{};
    case TextKind::Special: return room ? r.special : DescriptionRef{};
    case TextKind::NounDescription: return noun ? n.description : DescriptionRef{};
    case TextKind::PushDescription: return noun ? n.push : DescriptionRef{};
    case TextKind::PullDescription: return noun ? n.pull : DescriptionRef{};
    case TextKind::Text: return noun ? n.text : DescriptionRef{};
    case TextKind::TurnDescription: return noun ? n.turn : DescriptionRef{};
    case TextKind::PlayDescription: return noun ? n.play : DescriptionRef{};
    case TextKind::CreatureDescription:
      return creature ? creatureTexts_[number - kFirstCreature] : DescriptionRef{};
    case TextKind::Message:
      // Messages are numbered 1 to kMessageCount; for example, 0 or 501 gives no text.
      return number >= 1 && number <= kMessageCount ? messages[number] : DescriptionRef{};
    // The intro ignores the number and comes from the state.
    case TextKind::Intro: return DescriptionRef{state.introStart, state.introLines};
    case TextKind::None: break;
  }
  return DescriptionRef{};
}

// Every restored id is touched, so the catalogue checks it again before its next answer.
void World::TakeBack(const WorldChanges& changes) {
  for (const auto& [id, record] : changes.rooms) {
    if (IsRoom(id)) rooms_[id] = record;
    catalogue_.Touch(id);
  }
  for (const auto& [id, record] : changes.nouns) {
    if (IsNoun(id)) nouns_[id - kFirstNoun] = record;
    catalogue_.Touch(id);
  }
  for (const auto& [id, record] : changes.creatures) {
    if (IsCreature(id)) creatures_[id - kFirstCreature] = record;
    catalogue_.Touch(id);
  }
}

// Out-of-range indices read as false or 0 instead of failing.
bool World::Flag(int index) const { return index >= 0 && index < kFlagCount && state.flags[index]; }
std::int16_t World::Counter(int index) const {
  return index >= 0 && index < kCounterCount ? state.counters[index] : 0;
}
std::int16_t World::Variable(int index) const {
  return index >= 0 && index < kVariableCount ? state.variables[index] : 0;
}

ObjectId World::LocationOf(int id) const {
  if (id == 0) return 0;
  // Numbers up to lastNoun are read as nouns and higher ones as creatures; a number with no such
  // record reads location 0.
  ObjectId loc = id <= state.lastNoun ? Noun(id).location : Creature(id).location;
  // Out of open containers, one holder at a time; a thing held by a creature stays with it.
  for (int step = 0; step < kLongestHolderChain; ++step) {
    // The walk stops at worn, at any number up to lastRoom (including nowhere and carried), at a
    // creature holder, or at a closed container. For example, a coin in open box 301 lying in room
    // 5 gives 5, but the same coin in a closed box gives 301.
    if (loc == kWorn || loc <= state.lastRoom || !IsNoun(loc) || !Noun(loc).isOpen) break;
    loc = Noun(loc).location;
  }
  return loc;
}

bool World::IsPresent(int id) const {
  ObjectId loc = LocationOf(id);
  return loc == kCarried || loc == kWorn || loc == state.currentRoom;
}

ObjectId World::OutermostLocation(int id) const {
  // Each LocationOf already passes open containers, and the next step continues past a closed one.
  // For example, a coin in closed box 301 that is carried gives 301 and then 1.
  for (int step = 0; step < kLongestHolderChain && id >= kFirstNoun && id != kWorn; ++step) {
    id = LocationOf(id);
  }
  return static_cast<ObjectId>(id);
}


Word World::NameOf(int id) const {
  // Numbers above 299 are read as nouns or else as creatures, the rest as rooms; the name comes
  // back in lower case.
  if (id > 299) return Word(LowerCase(IsNoun(id) ? Noun(id).name.view() : Creature(id).name.view()));
  return Word(LowerCase(Room(id).name.view()));
}

Word World::AdjectiveOf(int id) const {
  std::string_view adjective = " ";
  if (IsNoun(id)) adjective = Noun(id).adjective;
  else if (IsCreature(id)) adjective = Creature(id).adjective;
  // A single blank adjective means none, as does any number that is not a noun or creature.
  if (adjective == " ") return Word();
  return Word(LowerCase(adjective));
}

std::int16_t World::CarriedWeight() const {
  std::int16_t sum = 0;
  for (int n = kFirstNoun; n <= state.lastNoun; ++n) {
    // Nouns inside carried containers count too; a worn noun ends at kWorn and is not counted.
    if (OutermostLocation(n) == kCarried) sum = Add16(sum, Noun(n).weight);
  }
  return sum;
}

std::int16_t World::CarriedSize() const {
  std::int16_t sum = 0;
  for (int n = kFirstNoun; n <= state.lastNoun; ++n) {
    if (OutermostLocation(n) == kCarried) sum = Add16(sum, Noun(n).size);
  }
  return sum;
}

std::int16_t World::ContentsCount(int where) const {
  if (where == kWorn) return state.wornCount;
  if (where == kCarried) return state.carriedCount;
  if (IsRoom(where)) return Room(where).contentsCount;
  if (IsNoun(where)) return Noun(where).contentsCount;
  if (IsCreature(where)) return Creature(where).contentsCount;
  return 0;
}

void World::AdjustContents(int where, int delta) {
  // Only worn, carried, rooms, nouns and creatures keep counts; any other place, such as nowhere
  // (0), is ignored.
  if (where == kWorn) state.wornCount = Add16(state.wornCount, delta);
  else if (where == kCarried) state.carriedCount = Add16(state.carriedCount, delta);
  else if (IsRoom(where)) Room(where).contentsCount = Add16(Room(where).contentsCount, delta);
  else if (IsNoun(where)) Noun(where).contentsCount = Add16(Noun(where).contentsCount, delta);
  else if (IsCreature(where)) Creature(where).contentsCount = Add16(Creature(where).contentsCount, delta);
}

void World::MoveNoun(int noun, ObjectId to) {
  if (!IsNoun(noun)) return;  // nothing moves, so no count may change
  // The old location is read before it is overwritten, so the place the noun leaves loses one and
  // the place it reaches gains one.
  AdjustContents(Noun(noun).location, -1);
  Noun(noun).location = to;
  AdjustContents(to, +1);
}

bool World::HoldsInside(int container, int thing) const {
  ObjectId holder = Noun(thing).location;
  // Climbs noun holders, open or closed, until the holder is not a noun; true as soon as the
  // container appears in the chain.
  for (int step = 0; step < kLongestHolderChain && IsNoun(holder); ++step) {
    if (holder == container) return true;
    holder = Noun(holder).location;
  }
  return false;
}

bool World::RoomIsLit() const {
  const std::int16_t need = Room(state.currentRoom).lightRequirement;
  // A requirement below 1 means always lit. Exactly 1 needs any switched-on light source here or
  // carried. Above 1, the value is the one thing that must be here or carried; for example, 305
  // needs noun 305.
  if (need < 1) return true;
  auto here = [&](int id) {
    ObjectId loc = LocationOf(id);
    return loc == state.currentRoom || loc == kCarried;
  };
  if (need > 1) return here(need);
  for (int n = kFirstNoun; n <= state.lastNoun; ++n) {
    if (Noun(n).isLightSource && Noun(n).isOn && here(n)) return true;
  }
  return false;
}

bool HasText(const World& world, TextKind kind, int number) {
  const DescriptionRef ref = world.TextRef(kind, number);
  // A text needs both a positive first record and at least one line, which is stricter than
  // DescriptionRef::Exists.
  return ref.first >= 1 && ref.count >= 1;
}

}  // namespace quelm
