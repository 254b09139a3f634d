#pragma once
// The records one line of play changes, kept as they were before it, so that the line can be taken
// back. While a journal is attached, World hands it each record before the first change of a line.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "world/records.h"
#include "world/types.h"

namespace quelm {

class World;

// Records as they were before a line, by their number.
struct WorldChanges {
  std::vector<std::pair<int, RoomRecord>> rooms;
  std::vector<std::pair<int, NounRecord>> nouns;
  std::vector<std::pair<int, CreatureRecord>> creatures;

  // The memory they take, strings included.
  std::size_t Bytes() const;
};

class WorldJournal {
 public:
  WorldJournal();

  void KeepRoom(int id, const RoomRecord& before);
  void KeepNoun(int id, const NounRecord& before);
  void KeepCreature(int id, const CreatureRecord& before);

  // The records changed since the last call, as they were then; a record handed out for change
  // but left as it was is dropped. The journal starts afresh.
  WorldChanges TakeChanges(const World& world);

 private:
  // The line in which each record was last kept; a record is kept once per line.
  std::uint32_t line_ = 1;
  std::vector<std::uint32_t> roomLine_, nounLine_, creatureLine_;
  WorldChanges kept_;
};

}  // namespace quelm
