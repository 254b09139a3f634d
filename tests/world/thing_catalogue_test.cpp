// The catalogue of names and points: a look-up gives what asking every record would give, in the
// same order, and it follows every change of a record, however the change is made.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "support/test_game.h"
#include "world/thing_names.h"

namespace quelm {
namespace {

using testing::TestGame;

constexpr int kBrassLamp = 300, kOldLamp = 301, kCoins = 302, kSack = 303, kTroll = 500, kWarden = 501;

// 300 BRASS LAMP, 301 OLD LAMP, 302 COINS (synonyms "MONEY GOLD COINS ", the last word with a
// blank after it), 303 SACK (synonyms "BAG POUCH", no blank before the first word or after the
// last), 500 TROLL, 501 WARDEN (synonyms " GUARD WARDEN LAMP ").
class CatalogueOfNames : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUpWorld(3, 303, 501);
    Name(w().Noun(kBrassLamp), "LAMP");
    Name(w().Noun(kOldLamp), "LAMP");
    Name(w().Noun(kCoins), "COINS", " MONEY GOLD COINS ");
    Name(w().Noun(kSack), "SACK", "BAG POUCH");
    Name(w().Creature(kTroll), "TROLL");
    Name(w().Creature(kWarden), "WARDEN", " GUARD WARDEN LAMP ");
  }

  template <class Record>
  static void Name(Record& record, const char* name, const char* synonyms = nullptr) {
    record.name = name;
    record.hasSynonyms = synonyms != nullptr;
    if (synonyms) record.synonyms = synonyms;
  }

  // What a walk over every noun, then every creature, finds.
  std::vector<ObjectId> AskEveryRecord(std::string_view word) {
    std::vector<ObjectId> found;
    for (int n = kFirstNoun; n <= w().state.lastNoun; ++n) {
      if (NamesNoun(std::as_const(w()).Noun(n), word)) found.push_back(static_cast<ObjectId>(n));
    }
    for (int c = kFirstCreature; c <= w().state.lastCreature; ++c) {
      if (NamesCreature(std::as_const(w()).Creature(c), word)) found.push_back(static_cast<ObjectId>(c));
    }
    return found;
  }

  std::vector<ObjectId> Named(std::string_view word) {
    const auto named = std::as_const(w()).ThingsNamed(word);
    return {named.begin(), named.end()};
  }

  World& w() { return t.world(); }
  TestGame t;
};

TEST_F(CatalogueOfNames, AWordNamesWhatEveryRecordWouldNameInTheSameOrder) {
  struct Case {
    const char* word;
    std::vector<ObjectId> named;
  };
  const Case cases[] = {
      {"LAMP", {kBrassLamp, kOldLamp, kWarden}},  // two names and a creature's synonym
      {"MONEY", {kCoins}},
      {"COINS", {kCoins}},
      {"POUCH", {}},   // the last word of a list with no blank after it
      {"BAG", {}},     // the first word of a list with no blank before it
      {"SACK", {}},    // the name does not count beside a synonym list
      {"GUARD", {kWarden}},
      {"GOLD COINS", {kCoins}},  // words with a blank between them, as the list holds them
      {"GOLD  COINS", {}},
      {"OLD", {}},     // inside GOLD, not a word of its own
      {"lamp", {}},
      {"", {}},
      {" ", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Named(c.word), c.named) << c.word;
    EXPECT_EQ(Named(c.word), AskEveryRecord(c.word)) << c.word;
  }
}

TEST_F(CatalogueOfNames, FollowsEveryChangeOfTheRecords) {
  struct Case {
    const char* change;
    std::function<void(World&)> make;
    const char* word;
    std::vector<ObjectId> named;
  };
  const Case cases[] = {
      {"a noun renamed", [](World& w) { w.Noun(kBrassLamp).name = "TORCH"; }, "TORCH", {kBrassLamp}},
      {"a noun renamed away", [](World& w) { w.Noun(kBrassLamp).name = "TORCH"; }, "LAMP", {kOldLamp, kWarden}},
      {"synonyms given", [](World& w) { Name(w.Noun(kOldLamp), "LAMP", " LANTERN "); }, "LANTERN", {kOldLamp}},
      {"synonyms taken away", [](World& w) { w.Creature(kWarden).hasSynonyms = false; }, "GUARD", {}},
      {"a creature's synonyms changed", [](World& w) { w.Creature(kWarden).synonyms = " TROLL "; }, "TROLL",
       {kTroll, kWarden}},
      {"fewer nouns", [](World& w) { w.state.lastNoun = 300; }, "LAMP", {kBrassLamp, kWarden}},
      {"no creatures", [](World& w) { w.state.lastCreature = 0; }, "LAMP", {kBrassLamp, kOldLamp}},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(Named("LAMP"), (std::vector<ObjectId>{kBrassLamp, kOldLamp, kWarden}));
    c.make(w());
    EXPECT_EQ(Named(c.word), c.named) << c.change;
    EXPECT_EQ(Named(c.word), AskEveryRecord(c.word)) << c.change;
  }
}

// Taking a line back writes the records past the accessors; the names and points come back too.
TEST_F(CatalogueOfNames, FollowsRecordsTakenBack) {
  WorldJournal journal;
  w().AttachJournal(&journal);
  journal.TakeChanges(w());
  w().Noun(kBrassLamp).name = "TORCH";
  w().Creature(kTroll).points = 7;
  w().Room(3).points = 4;
  EXPECT_EQ(Named("TORCH"), std::vector<ObjectId>{kBrassLamp});
  const auto scoringThings = std::as_const(w()).ScoringThings();
  EXPECT_EQ(std::vector<ObjectId>(scoringThings.begin(), scoringThings.end()), std::vector<ObjectId>{kTroll});
  EXPECT_EQ(std::as_const(w()).ScoringRooms().size(), 1u);

  w().TakeBack(journal.TakeChanges(w()));
  EXPECT_EQ(Named("TORCH"), std::vector<ObjectId>{});
  EXPECT_EQ(Named("LAMP"), (std::vector<ObjectId>{kBrassLamp, kOldLamp, kWarden}));
  EXPECT_TRUE(std::as_const(w()).ScoringThings().empty());
  EXPECT_TRUE(std::as_const(w()).ScoringRooms().empty());
  w().AttachJournal(nullptr);
}

}  // namespace
}  // namespace quelm
