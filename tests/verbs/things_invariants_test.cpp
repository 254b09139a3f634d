// Random worlds and random sentences of taking, putting, throwing and fighting: whatever is
// typed, the contents counts stay true and no noun ever ends up inside itself.

#include <gtest/gtest.h>

#include <random>

#include "verbs/things_world.h"

namespace quelm::testing {
namespace {

class ThingsInvariants : public ThingsWorld {
 protected:
  int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
  template <typename T, std::size_t N>
  T Pick(const T (&choices)[N]) { return choices[Pick(0, N - 1)]; }

  // Nouns lie in places or in lower-numbered nouns only, so the world starts without rings.
  void BuildRandomWorld() {
    FreshWorld();
    const char* names[] = {"LAMP", "BOX", "BAG", "GUN"};
    const int places[] = {0, 1, 1000, 2, 2, 2, 2, 3};
    for (int id = 300; id <= kLastNoun; ++id) {
      const int location = id > 300 && Pick(0, 1) == 0 ? Pick(300, id - 1) : Pick(places);
      NounRecord& n = Noun(id, Pick(names), Pick(0, 1) ? "RED" : "BLUE", location);
      n.isMovable = Pick(0, 3) != 0;
      n.isOpen = Pick(0, 1);
      n.isOpenable = Pick(0, 1);
      n.isWearable = Pick(0, 1);
      n.isDrinkable = Pick(0, 4) == 0;
      n.canShoot = Pick(0, 2) == 0;
      n.shotsLeft = static_cast<std::int16_t>(Pick(-1, 2));
      n.weight = static_cast<std::int16_t>(Pick(-5, 120));
      n.size = static_cast<std::int16_t>(Pick(-5, 120));
    }
    const char* creatures[] = {"TROLL", "DOG", "LAMP"};
    for (int id = 500; id <= kLastCreature; ++id) {
      CreatureRecord& c = Creature(id, Pick(creatures), Pick(0, 3), Pick(0, 1), Pick(0, 3));
      c.killingNoun = static_cast<std::int16_t>(Pick(299, kLastNoun));
    }
  }

  ::testing::AssertionResult NoRings() {
    for (int id = 300; id <= kLastNoun; ++id) {
      ObjectId holder = world().Noun(id).location;
      for (int step = 0; world().IsNoun(holder); ++step) {
        if (holder == id || step > kLastNoun - 300) return ::testing::AssertionFailure() << "noun " << id << " in a ring";
        holder = world().Noun(holder).location;
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::mt19937 random{20261212};
};

TEST_F(ThingsInvariants, CountsStayTrueAndNoNounEndsUpInsideItself) {
  // PUT comes up most: it is the verb that puts nouns into other nouns.
  const char* verbs[] = {"GET", "WEAR", "DROP", "REMOVE", "PUT", "PUT", "PUT", "THROW", "ATTACK", "FIRE", "INVENTORY"};
  const char* words[] = {"LAMP", "BOX", "BAG", "GUN", "LAMP", "BOX", "BAG", "GUN", "TROLL", "DOG", "ALL", "DOOR", ""};
  const char* prepositions[] = {"", "IN", "INTO", "IN", "ON", "UNDER", "ON", "AT", "WITH", "OVER"};
  for (int world = 0; world < 300; ++world) {
    BuildRandomWorld();
    for (int sentence = 0; sentence < 30; ++sentence) {
      const char* verb = Pick(verbs);
      const char* noun = Pick(words);
      const char* preposition = Pick(prepositions);
      const char* object = Pick(words);
      t.game().out.page.Reset();  // as the turn loop does for each line: no paging pause
      Say(verb, "do", noun, preposition, object);
      ASSERT_TRUE(CountsAreTrue()) << world << ": " << verb << " " << noun << " " << preposition << " " << object;
      ASSERT_TRUE(NoRings()) << world << ": " << verb << " " << noun << " " << preposition << " " << object;
      ASSERT_EQ(state().currentRoom, 2);
    }
  }
}

}  // namespace
}  // namespace quelm::testing
