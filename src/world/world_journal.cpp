/*
 * Keeps each room, noun and creature record as it was before the first time it is handed out for
 * change during one line of play, and gives the kept set back as a WorldChanges at the end of the
 * line. Each record number has a slot holding the line in which it was last kept. Keep compares
 * that slot with line_ so that a record is copied only once per line. TakeChanges then drops the
 * copies that still equal the world's current record, advances line_ and empties the journal.
 * Bytes estimates the memory a WorldChanges holds.
 */
#include "world/world_journal.h"

#include "world/world.h"

namespace quelm {
namespace {

// A capacity of 30 counts 31 bytes, one more for the terminating null; a capacity of 15 or less
// counts none.
std::size_t TextBytes(const std::string& s) {
  // Short strings live inside the string object itself.
  return s.capacity() > 15 ? s.capacity() + 1 : 0;
}

std::size_t RecordBytes(const RoomRecord& r) {
  return sizeof r + TextBytes(r.name.str()) + TextBytes(r.specialVerb.str()) + TextBytes(r.specialWords.str());
}
std::size_t RecordBytes(const NounRecord& r) {
  return sizeof r + TextBytes(r.name.str()) + TextBytes(r.shortDescription.str()) + TextBytes(r.adjective.str()) +
         TextBytes(r.positionText.str()) + TextBytes(r.synonyms.str());
}
std::size_t RecordBytes(const CreatureRecord& r) {
  return sizeof r + TextBytes(r.name.str()) + TextBytes(r.shortDescription.str()) + TextBytes(r.adjective.str()) +
         TextBytes(r.synonyms.str());
}

template <class Record>
std::size_t ListBytes(const std::vector<std::pair<int, Record>>& list) {
  // The whole capacity is counted at full pair size, so the record bodies are already included;
  // the loop adds only each record's string storage, by taking sizeof record back off RecordBytes.
  std::size_t bytes = list.capacity() * sizeof(std::pair<int, Record>);
  for (const auto& [id, record] : list) bytes += RecordBytes(record) - sizeof record;
  return bytes;
}

template <class Record>
void Keep(std::vector<std::uint32_t>& lines, std::size_t slot, std::uint32_t line, int id, const Record& before,
          std::vector<std::pair<int, Record>>& kept) {
  if (slot >= lines.size() || lines[slot] == line) return;
  lines[slot] = line;
  kept.emplace_back(id, before);
}

template <class Record, class Current>
void DropUnchanged(std::vector<std::pair<int, Record>>& kept, Current current) {
  // Every entry whose copy equals the current record is erased, whether it was never changed or
  // was changed and then set back, so it costs nothing to take back.
  std::erase_if(kept, [&](const auto& entry) { return entry.second == current(entry.first); });
}

}  // namespace

std::size_t WorldChanges::Bytes() const { return ListBytes(rooms) + ListBytes(nouns) + ListBytes(creatures); }

// Rooms are indexed by their own number from 0, while nouns and creatures are offset by their
// first number. Every slot starts at 0 and line_ starts at 1, so at first no record counts as
// kept.
WorldJournal::WorldJournal()
    : roomLine_(kMaxLastRoom + 1),
      nounLine_(kMaxLastNoun - kFirstNoun + 1),
      creatureLine_(kMaxLastCreature - kFirstCreature + 1) {}

void WorldJournal::KeepRoom(int id, const RoomRecord& before) {
  Keep(roomLine_, static_cast<std::size_t>(id), line_, id, before, kept_.rooms);
}
void WorldJournal::KeepNoun(int id, const NounRecord& before) {
  Keep(nounLine_, static_cast<std::size_t>(id - kFirstNoun), line_, id, before, kept_.nouns);
}
void WorldJournal::KeepCreature(int id, const CreatureRecord& before) {
  Keep(creatureLine_, static_cast<std::size_t>(id - kFirstCreature), line_, id, before, kept_.creatures);
}

WorldChanges WorldJournal::TakeChanges(const World& world) {
  DropUnchanged(kept_.rooms, [&](int id) -> const RoomRecord& { return world.Room(id); });
  DropUnchanged(kept_.nouns, [&](int id) -> const NounRecord& { return world.Noun(id); });
  DropUnchanged(kept_.creatures, [&](int id) -> const CreatureRecord& { return world.Creature(id); });
  // Advancing the line makes every stamp stale at once, so the next line keeps each record afresh
  // without the slot vectors being cleared.
  ++line_;
  WorldChanges changes = std::move(kept_);
  // A moved-from vector is valid but its contents are unspecified, so kept_ is set to an empty
  // value explicitly.
  kept_ = WorldChanges{};
  // Bytes counts capacity, so the spare room left by emplace_back and erase_if is asked to be
  // released here.
  changes.rooms.shrink_to_fit();
  changes.nouns.shrink_to_fit();
  changes.creatures.shrink_to_fit();
  return changes;
}

}  // namespace quelm
