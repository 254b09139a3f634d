/*
 * Keeps lazily built tables over a world's records: which nouns and creatures each word names, and
 * which rooms and things carry points. Each public query first calls Refresh, which compares every
 * id World has touched against a per-id snapshot of the fields the tables use (synonym flag, name,
 * synonym list, points) and against the last room, noun and creature numbers. Any difference
 * retakes the snapshot and marks both tables unbuilt. A table is then rebuilt from the snapshot,
 * not from the live records, only when it is next asked for.
 */
#include "world/thing_catalogue.h"

#include <algorithm>

#include "world/thing_names.h"
#include "world/world.h"

namespace quelm {
namespace {

// The world's last numbers are clamped to the capacities, so loops never index sources_ or the
// record arrays past their ends.
int LastRoom(const World& world) { return std::min<int>(world.state.lastRoom, kMaxLastRoom); }
int LastNoun(const World& world) { return std::min<int>(world.state.lastNoun, kMaxLastNoun); }
int LastCreature(const World& world) { return std::min<int>(world.state.lastCreature, kMaxLastCreature); }

}  // namespace

ThingCatalogue::Source ThingCatalogue::SourceOf(const World& world, int id) {
  // A room contributes only its points; rooms are never named by a word.
  if (world.IsRoom(id)) {
    Source source;
    source.points = world.Room(id).points;
    return source;
  }
  if (world.IsNoun(id)) {
    const NounRecord& noun = world.Noun(id);
    return Source{noun.hasSynonyms, noun.name, noun.synonyms, noun.points};
  }
  if (world.IsCreature(id)) {
    const CreatureRecord& creature = world.Creature(id);
    return Source{creature.hasSynonyms, creature.name, creature.synonyms, creature.points};
  }
  // A number in no table gets the empty Source, which StillMatches expects to find for it.
  return Source{};
}

bool ThingCatalogue::StillMatches(const World& world, int id) const {
  const Source& source = sources_[id];
  if (world.IsRoom(id)) return source.points == world.Room(id).points;
  const auto same = [&](const auto& record) {
    return record.hasSynonyms == source.hasSynonyms && record.name == source.name &&
           record.synonyms == source.synonyms && record.points == source.points;
  };
  if (world.IsNoun(id)) return same(world.Noun(id));
  if (world.IsCreature(id)) return same(world.Creature(id));
  return source == Source{};
}

void ThingCatalogue::Refresh(const World& world) {
  // A first call, or a change to any of the three last numbers, forces a new snapshot whatever was
  // touched.
  bool stale = !snapshotTaken_ || lastRoom_ != world.state.lastRoom || lastNoun_ != world.state.lastNoun ||
               lastCreature_ != world.state.lastCreature;
  // Every touched flag is cleared even once staleness is known, so the next round starts empty;
  // record comparison stops at the first mismatch.
  for (ObjectId id : touchedIds_) {
    touched_[id] = false;
    if (!stale && !StillMatches(world, id)) stale = true;
  }
  touchedIds_.clear();
  if (stale) TakeSnapshot(world);
}

void ThingCatalogue::TakeSnapshot(const World& world) {
  snapshotTaken_ = true;
  namesBuilt_ = scoringBuilt_ = false;
  lastRoom_ = world.state.lastRoom;
  lastNoun_ = world.state.lastNoun;
  lastCreature_ = world.state.lastCreature;
  // Clearing first means slots above a shrunken last number keep no old names or points.
  sources_.fill(Source{});
  for (int r = kFirstRoom; r <= LastRoom(world); ++r) sources_[r] = SourceOf(world, r);
  for (int n = kFirstNoun; n <= LastNoun(world); ++n) sources_[n] = SourceOf(world, n);
  for (int c = kFirstCreature; c <= LastCreature(world); ++c) sources_[c] = SourceOf(world, c);
}

void ThingCatalogue::BuildNames() {
  namesBuilt_ = true;
  named_.clear();
  const auto add = [&](int id) {
    const Source& source = sources_[id];
    ForEachNamingWord(source.hasSynonyms, source.name, source.synonyms, [&](std::string_view word) {
      auto it = named_.find(word);
      if (it == named_.end()) it = named_.emplace(std::string(word), std::vector<ObjectId>{}).first;
      // ForEachNamingWord can report one word twice for the same thing; checking back() keeps one
      // entry per id, and since ids are added in rising order each list stays sorted.
      if (it->second.empty() || it->second.back() != id) it->second.push_back(static_cast<ObjectId>(id));
    });
  };
  // The bounds come from the snapshot's last numbers, matching the sources_ that were filled.
  for (int n = kFirstNoun; n <= std::min(lastNoun_, kMaxLastNoun); ++n) add(n);
  for (int c = kFirstCreature; c <= std::min(lastCreature_, kMaxLastCreature); ++c) add(c);
}

void ThingCatalogue::BuildScoring() {
  scoringBuilt_ = true;
  scoringRooms_.clear();
  scoringThings_.clear();
  for (int r = kFirstRoom; r <= std::min(lastRoom_, kMaxLastRoom); ++r) {
    if (sources_[r].points != 0) scoringRooms_.push_back(static_cast<ObjectId>(r));
  }
  // This range covers nouns and creatures, and numbers between the last noun and the first
  // creature; those slots were cleared to zero points by TakeSnapshot, so they never enter the
  // list.
  for (int id = kFirstNoun; id < kSlots; ++id) {
    if (sources_[id].points != 0) scoringThings_.push_back(static_cast<ObjectId>(id));
  }
}

std::span<const ObjectId> ThingCatalogue::ThingsNamed(const World& world, std::string_view word) {
  Refresh(world);
  // Names are built after Refresh, since Refresh can mark them unbuilt.
  if (!namesBuilt_) BuildNames();
  if (word.empty()) return {};
  // A word without a blank is answered straight from the table; for example, "LAMP" returns the
  // stored vector for that key.
  if (word.find(' ') == std::string_view::npos) {
    const auto it = named_.find(word);
    if (it == named_.end()) return {};
    return it->second;
  }
  // A word containing a blank is never a table key, because ForEachNamingWord splits on blanks.
  // Each live record is therefore tested through the const accessors, which touch nothing, and the
  // answer lives in scratch_ until the next call.
  scratch_.clear();
  for (int n = kFirstNoun; n <= LastNoun(world); ++n) {
    if (NamesNoun(world.Noun(n), word)) scratch_.push_back(static_cast<ObjectId>(n));
  }
  for (int c = kFirstCreature; c <= LastCreature(world); ++c) {
    if (NamesCreature(world.Creature(c), word)) scratch_.push_back(static_cast<ObjectId>(c));
  }
  return scratch_;
}

std::span<const ObjectId> ThingCatalogue::ScoringRooms(const World& world) {
  Refresh(world);
  if (!scoringBuilt_) BuildScoring();
  return scoringRooms_;
}

std::span<const ObjectId> ThingCatalogue::ScoringThings(const World& world) {
  Refresh(world);
  if (!scoringBuilt_) BuildScoring();
  return scoringThings_;
}

}  // namespace quelm
