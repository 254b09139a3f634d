#include "world/thing_catalogue.h"

#include <algorithm>

#include "world/thing_names.h"
#include "world/world.h"

namespace quelm {
namespace {

int LastRoom(const World& world) { return std::min<int>(world.state.lastRoom, kMaxLastRoom); }
int LastNoun(const World& world) { return std::min<int>(world.state.lastNoun, kMaxLastNoun); }
int LastCreature(const World& world) { return std::min<int>(world.state.lastCreature, kMaxLastCreature); }

}  // namespace

bool ThingCatalogue::NamesStillMatch(const World& world, int id) const {
  const NamingFields& fields = namingFields_[id];
  const auto same = [&](const auto& record) {
    return record.hasSynonyms == fields.hasSynonyms && record.name == fields.name && record.synonyms == fields.synonyms;
  };
  if (world.IsNoun(id)) return same(world.Noun(id));
  if (world.IsCreature(id)) return same(world.Creature(id));
  return true;  // a room: no name of a thing
}

bool ThingCatalogue::PointsStillMatch(const World& world, int id) const {
  if (world.IsRoom(id)) return points_[id] == world.Room(id).points;
  if (world.IsNoun(id)) return points_[id] == world.Noun(id).points;
  if (world.IsCreature(id)) return points_[id] == world.Creature(id).points;
  return true;
}

void ThingCatalogue::Refresh(const World& world) {
  if (lastRoom_ != world.state.lastRoom || lastNoun_ != world.state.lastNoun ||
      lastCreature_ != world.state.lastCreature) {
    namesBuilt_ = scoringBuilt_ = false;
    lastRoom_ = world.state.lastRoom;
    lastNoun_ = world.state.lastNoun;
    lastCreature_ = world.state.lastCreature;
  }
  for (ObjectId id : touchedIds_) {
    touched_[id] = false;
    if (namesBuilt_ && !NamesStillMatch(world, id)) namesBuilt_ = false;
    if (scoringBuilt_ && !PointsStillMatch(world, id)) scoringBuilt_ = false;
  }
  touchedIds_.clear();
}

void ThingCatalogue::BuildNames(const World& world) {
  namesBuilt_ = true;
  named_.clear();
  const auto add = [&](int id, const auto& record) {
    NamingFields& fields = namingFields_[id];
    fields = NamingFields{record.hasSynonyms, record.name, record.synonyms};
    ForEachNamingWord(fields.hasSynonyms, fields.name, fields.synonyms, [&](std::string_view word) {
      auto it = named_.find(word);
      if (it == named_.end()) it = named_.emplace(std::string(word), std::vector<ObjectId>{}).first;
      if (it->second.empty() || it->second.back() != id) it->second.push_back(static_cast<ObjectId>(id));
    });
  };
  for (int n = kFirstNoun; n <= LastNoun(world); ++n) add(n, world.Noun(n));
  for (int c = kFirstCreature; c <= LastCreature(world); ++c) add(c, world.Creature(c));
}

void ThingCatalogue::BuildScoring(const World& world) {
  scoringBuilt_ = true;
  scoringRooms_.clear();
  scoringThings_.clear();
  points_.fill(0);
  for (int r = kFirstRoom; r <= LastRoom(world); ++r) {
    points_[r] = world.Room(r).points;
    if (points_[r] != 0) scoringRooms_.push_back(static_cast<ObjectId>(r));
  }
  for (int n = kFirstNoun; n <= LastNoun(world); ++n) {
    points_[n] = world.Noun(n).points;
    if (points_[n] != 0) scoringThings_.push_back(static_cast<ObjectId>(n));
  }
  for (int c = kFirstCreature; c <= LastCreature(world); ++c) {
    points_[c] = world.Creature(c).points;
    if (points_[c] != 0) scoringThings_.push_back(static_cast<ObjectId>(c));
  }
}

std::span<const ObjectId> ThingCatalogue::ThingsNamed(const World& world, std::string_view word) {
  Refresh(world);
  if (!namesBuilt_) BuildNames(world);
  if (word.empty()) return {};
  if (word.find(' ') == std::string_view::npos) {
    const auto it = named_.find(word);
    if (it == named_.end()) return {};
    return it->second;
  }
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
  if (!scoringBuilt_) BuildScoring(world);
  return scoringRooms_;
}

std::span<const ObjectId> ThingCatalogue::ScoringThings(const World& world) {
  Refresh(world);
  if (!scoringBuilt_) BuildScoring(world);
  return scoringThings_;
}

}  // namespace quelm
