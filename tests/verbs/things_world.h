#pragma once
// A small world for the tests of taking, putting and fighting: rooms 2 to 4, nouns from 300,
// creatures from 500, sentences read by the parser and handed to the dispatcher,
// and a check that the contents counts still match the nouns' locations.

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"
#include "verbs/sentence.h"

namespace quelm::testing {

// The answer to ALL where one thing is meant.
inline constexpr const char* kOneAtATime = "Not everything at once - one at a time!\n";

class ThingsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUpWorld(/*lastRoom=*/4, /*lastNoun=*/kLastNoun, /*lastCreature=*/kLastCreature);
    for (int n = 300; n <= kLastNoun; ++n) {
      t.world().Noun(n).name = "none";
      t.world().Noun(n).adjective = " ";
    }
    for (int c = 500; c <= kLastCreature; ++c) {
      t.world().Creature(c).name = "none";
      t.world().Creature(c).adjective = " ";
    }
  }

  // Starts again from the empty world, for tables of cases that each need their own.
  void FreshWorld() {
    t.world() = World();
    ThingsWorld::SetUp();
  }

  World& world() { return t.world(); }
  GameState& state() { return t.world().state; }

  // A noun placed somewhere, with the counts of its holder kept.
  NounRecord& Noun(int id, const char* name, const char* adjective, int location) {
    NounRecord& n = world().Noun(id);
    n.name = name;
    n.adjective = adjective;
    n.shortDescription = std::string("a ") + adjective + " " + name;
    n.location = static_cast<ObjectId>(location);
    world().AdjustContents(location, 1);
    return n;
  }
  // The same, movable, with a weight and a size.
  NounRecord& Thing(int id, const char* name, const char* adjective, int location, int weight = 1, int size = 1) {
    NounRecord& n = Noun(id, name, adjective, location);
    n.isMovable = true;
    n.weight = static_cast<std::int16_t>(weight);
    n.size = static_cast<std::int16_t>(size);
    return n;
  }
  CreatureRecord& Creature(int id, const char* name, int location, bool hostile, int gender = 0) {
    CreatureRecord& c = world().Creature(id);
    c.name = name;
    c.location = static_cast<ObjectId>(location);
    c.isHostile = hostile;
    c.gender = static_cast<std::uint8_t>(gender);
    return c;
  }

  // The sentence typed as the player types it (the verb in typedVerb's words), read by the
  // parser and dispatched; checks that the parser took it for verb. Returns what was written.
  std::string Say(std::string_view verb, std::string_view typedVerb, std::string_view noun = "",
                  std::string_view preposition = "", std::string_view object = "") {
    const std::string written = PlaySentence(t, Typed(typedVerb, noun, preposition, object));
    const ParsedCommand& command = t.game().parser.command;
    if (!command.parseError) {
      EXPECT_EQ(command.verbWord, verb) << "typed: " << typedVerb;
    }
    return written;
  }

  // Every count equals the number of nouns whose location is that holder.
  ::testing::AssertionResult CountsAreTrue() {
    auto count = [&](int where) {
      int n = 0;
      for (int id = 300; id <= kLastNoun; ++id) n += world().Noun(id).location == where ? 1 : 0;
      return n;
    };
    for (int where : {1, 1000, 2, 3, 4}) {
      if (world().ContentsCount(where) != count(where)) {
        return ::testing::AssertionFailure() << "holder " << where << " counts " << world().ContentsCount(where)
                                             << " but holds " << count(where);
      }
    }
    for (int where = 300; where <= kLastNoun; ++where) {
      if (world().ContentsCount(where) != count(where)) {
        return ::testing::AssertionFailure() << "noun " << where << " counts " << world().ContentsCount(where)
                                             << " but holds " << count(where);
      }
    }
    return ::testing::AssertionSuccess();
  }

  static constexpr int kLastNoun = 315;
  static constexpr int kLastCreature = 503;
  TestGame t;
};

}  // namespace quelm::testing
