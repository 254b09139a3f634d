#include "world/world_journal.h"

#include <cstddef>

#include "world/world.h"

namespace quelm {
namespace {

template <class Record>
void Keep(std::vector<std::uint32_t>& lines, std::size_t slot, std::uint32_t line, int id, const Record& before,
          std::vector<std::pair<int, Record>>& kept) {
  if (slot >= lines.size() || lines[slot] == line) return;
  lines[slot] = line;
  kept.emplace_back(id, before);
}

template <class Record, class Current>
void DropUnchanged(std::vector<std::pair<int, Record>>& kept, Current current) {
  std::erase_if(kept, [&](const auto& entry) { return entry.second == current(entry.first); });
}

}  // namespace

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
  ++line_;
  WorldChanges changes = std::move(kept_);
  kept_ = WorldChanges{};
  changes.rooms.shrink_to_fit();
  changes.nouns.shrink_to_fit();
  changes.creatures.shrink_to_fit();
  return changes;
}

}  // namespace quelm
