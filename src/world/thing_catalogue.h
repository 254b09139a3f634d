#pragma once
// Tables derived from the records of a world, so that a typed line costs the same in a small game
// and in a full one: which nouns and creatures each word names, and which rooms and things score.
//
// The records stay the truth. World tells the catalogue of every record it hands out for change;
// before an answer, the catalogue compares those records with the fields it was built from and
// builds itself again when any differs (names change only when a game is loaded, or in tests).

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "world/records.h"
#include "world/types.h"

namespace quelm {

class World;

class ThingCatalogue {
 public:
  // A record of this number may have changed.
  void Touch(int id) {
    if (id < 0 || id >= kSlots || touched_[id]) return;
    touched_[id] = true;
    touchedIds_.push_back(static_cast<ObjectId>(id));
  }

  // The nouns, then the creatures, that the word names, by rising number. A word with a blank in
  // it is looked up record by record. Valid until the next call.
  std::span<const ObjectId> ThingsNamed(const World& world, std::string_view word);
  // The rooms, nouns and creatures with points, by rising number.
  std::span<const ObjectId> ScoringRooms(const World& world);
  std::span<const ObjectId> ScoringThings(const World& world);

 private:
  static constexpr int kSlots = kMaxLastCreature + 1;

  // What the tables were built from, per record.
  struct Source {
    bool hasSynonyms = false;
    Word name;
    Line synonyms;
    std::int16_t points = 0;
    bool operator==(const Source&) const = default;
  };
  static Source SourceOf(const World& world, int id);
  bool StillMatches(const World& world, int id) const;

  struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
  };

  // Takes a new snapshot of the records when the last one no longer holds; each table is then
  // built again when it is next asked for, so start-up builds only what the first prompt needs.
  void Refresh(const World& world);
  void TakeSnapshot(const World& world);
  void BuildNames();
  void BuildScoring();

  bool snapshotTaken_ = false;
  bool namesBuilt_ = false;
  bool scoringBuilt_ = false;
  int lastRoom_ = 0, lastNoun_ = 0, lastCreature_ = 0;
  std::array<Source, kSlots> sources_{};
  std::array<bool, kSlots> touched_{};
  std::vector<ObjectId> touchedIds_;
  std::unordered_map<std::string, std::vector<ObjectId>, WordHash, std::equal_to<>> named_;
  std::vector<ObjectId> scoringRooms_, scoringThings_;
  std::vector<ObjectId> scratch_;  // the answer for a word with a blank
};

}  // namespace quelm
