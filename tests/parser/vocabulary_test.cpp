/*
 * These tests cover the word layer under the parser. Tokenise cuts a line into at most twelve
 * words of at most 22 characters and drops noise words. WordList keeps its reads and writes inside
 * its twelve slots. StripAdjective takes an adjective off only when it belongs to the thing named
 * next. The word classifiers are checked against the small parser world, including numbers,
 * synonym lists and the fixed tables.
 */
#include "parser/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/word_list.h"
#include "parser_world.h"

namespace quelm::testing {
namespace {

// Positions run from 1 to count(), matching how the parser numbers the words of a sentence.
std::vector<std::string> Words(const WordList& list) {
  std::vector<std::string> words;
  for (int i = 1; i <= list.count(); ++i) words.push_back(list[i].str());
  return words;
}

struct TokeniseCase {
  std::string text;
  std::vector<std::string> words;
  bool tooMany;
};

TEST(Tokenise, CutsWordsAndDropsNoise) {
  // Thirty W's are cut to 22, the longest word kept, and the X after them still becomes a word.
  const std::string thirty(30, 'W');
  const TokeniseCase cases[] = {
      {"", {}, false},
      {" !!! ,,, -- '' ", {}, false},
      {"GET THE LAMP", {"GET", "LAMP"}, false},
      {"PUT A LAMP IN MY BOX NOW PLEASE AN ITS", {"PUT", "LAMP", "IN", "BOX"}, false},
      {"THE THE THE", {}, false},
      {"DON'T PANIC", {"DON'T", "PANIC"}, false},
      {"WEAR T-SHIRT", {"WEAR", "T-SHIRT"}, false},
      // A word never starts with "-" or an apostrophe.
      {"-X 'Y", {"X", "Y"}, false},
      // "0" to "z" (48 to 122) make words, including @ [ ] ^ _ and `; everything else separates.
      {"L@MP{KEY}A_B`C|D", {"L@MP", "KEY", "A_B`C", "D"}, false},
      {"\x01GET\tLAMP\x7f\xc8KEY\r", {"GET", "LAMP", "KEY"}, false},
      {thirty + " X", {std::string(22, 'W'), "X"}, false},
      {"1 2 3 4 5 6 7 8 9 10 11 12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, false},
      {"1 2 3 4 5 6 7 8 9 10 11 12 ...", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, false},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, true},
      // Noise words count towards the twelve before they are removed.
      {"A A A A A A A A A A A GET LAMP", {"GET"}, true},
  };
  // tooManyWords is set only when words remain after the twelfth is taken, which is why a
  // thirteenth word counts but a trailing "..." does not.
  for (const TokeniseCase& c : cases) {
    Tokenised tokenised = Tokenise(c.text);
    EXPECT_EQ(Words(tokenised.words), c.words) << c.text;
    EXPECT_EQ(tokenised.tooManyWords, c.tooMany) << c.text;
  }
}

TEST(Tokenise, LongAndHostileLinesEnd) {
  std::string line;
  // 200 characters cycle through all 128 ASCII codes, separators and word characters mixed.
  for (int i = 0; i < 200; ++i) line += static_cast<char>(i % 128);
  Tokenised tokenised = Tokenise(line);
  EXPECT_LE(tokenised.words.count(), WordList::kCapacity);
  Tokenised words = Tokenise(std::string(200, 'Z'));
  // The 178 Z's beyond the 22nd are dropped; they do not start further words.
  EXPECT_EQ(Words(words.words), std::vector<std::string>{std::string(22, 'Z')});
}

TEST(WordList, NeverWritesBeyondTwelveWords) {
  WordList list;
  // The thirteenth Append finds the list full and is ignored, leaving count at 12.
  for (int i = 1; i <= 13; ++i) list.Append(std::to_string(i));
  EXPECT_EQ(list.count(), 12);
  // Inserting at the front of a full list pushes the last word, "12", off the end.
  list.InsertFront("GET");
  EXPECT_EQ(Words(list), (std::vector<std::string>{"GET", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  // Delete(1) removes GET and Delete(11) removes the last word "11". Deleting positions 0 and 40
  // is ignored, leaving 10 words.
  list.Delete(1);
  list.Delete(11);
  list.Delete(0);
  list.Delete(40);
  EXPECT_EQ(list.count(), 10);
  // Reading outside 1 to count gives an empty word instead of touching memory.
  EXPECT_EQ(list[11].str(), "");
  EXPECT_EQ(list[-3].str(), "");
  // Set beyond count writes nothing, so the list does not grow.
  list.Set(11, "X");
  EXPECT_EQ(list.count(), 10);
}

// StripAdjective removes the word at position at only when it is the adjective of a thing named by
// the next word, and returns it. RED LAMP keeps RED because no lamp is red. TALL WARDEN works
// through the guard's synonyms. Position 5 of a two-word list returns nothing and leaves the list
// as it was.
TEST(StripAdjective, RemovesAnAdjectiveOfTheFollowingThing) {
  TestGame t;
  BuildParserWorld(t);
  const World& world = t.world();
  struct Case {
    std::string text;
    int at;
    std::string adjective;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"GET RED BALL", 2, "RED", {"GET", "BALL"}},
      {"GET OLD LAMP", 2, "OLD", {"GET", "LAMP"}},
      {"GET BLUE BALL", 2, "", {"GET", "BLUE", "BALL"}},
      {"GET RED", 2, "", {"GET", "RED"}},
      {"ASK TALL WARDEN", 2, "TALL", {"ASK", "WARDEN"}},
      {"GET RED LAMP", 2, "", {"GET", "RED", "LAMP"}},
      {"RED BALL", 5, "", {"RED", "BALL"}},
  };
  for (const Case& c : cases) {
    WordList words = Tokenise(c.text).words;
    EXPECT_EQ(StripAdjective(world, words, c.at).str(), c.adjective) << c.text;
    EXPECT_EQ(Words(words), c.after) << c.text;
  }
}

// The word is accepted in lower case with spaces around it. A thing's synonym list takes the place
// of its name, so COIN matches nothing while MONEY and WARDEN match. SCORE is the one listed word
// that is not a special noun.
TEST(Vocabulary, NounAndCreatureWords) {
  TestGame t;
  BuildParserWorld(t);
  const World& world = t.world();
  struct Case {
    std::string word;
    bool noun, creature;
  };
  const Case cases[] = {
      {"LAMP", true, false},
      {" lamp ", true, false},
      {"MONEY", true, false},
      {"COINS", true, false},
      {"COIN", false, false},
      {"BILL", false, true},
      {"WARDEN", false, true},
      {"GUARD", false, true},
      {"", false, false},
      {"   ", false, false},
      {"XYZZY", false, false},
      // Whole numbers, with a sign, as far as the game's 16-bit numbers go.
      {"5", true, false},
      {"0", true, false},
      {"-5", true, false},
      {"+7", true, false},
      {"32767", true, false},
      {"-32768", true, false},
      {"32768", false, false},
      {std::string(30, '9'), false, false},
      {"5A", false, false},
      {"-", false, false},
      // The special noun words.
      {"ALL", true, false}, {"EXITS", true, false}, {"DOORS", true, false}, {"GAME", true, false},
      {"IT", true, false},  {"THEM", true, false},  {"HIM", true, false},   {"HER", true, false},
      {"VERB", true, false}, {"NAME", true, false}, {"NOUN", true, false},  {"OBJECT", true, false},
      {"ANY", true, false}, {"DOOR", true, false},  {"SCORE", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNounWord(world, c.word), c.noun) << "[" << c.word << "]";
    EXPECT_EQ(IsCreatureWord(world, c.word), c.creature) << "[" << c.word << "]";
    // A thing word is simply a noun word or a creature word.
    EXPECT_EQ(IsThingWord(world, c.word), c.noun || c.creature) << "[" << c.word << "]";
  }
}

// When hasSynonyms is set, only the synonym list is searched. COINS is rejected here because this
// list lacks it, while the world's coins list includes COINS.
TEST(Vocabulary, SynonymListReplacesTheName) {
  NounRecord noun;
  noun.name = "COINS";
  noun.hasSynonyms = true;
  noun.synonyms = " MONEY GOLD ";
  EXPECT_FALSE(NamesNoun(noun, "COINS"));
  EXPECT_TRUE(NamesNoun(noun, "GOLD"));
  // OLD is part of GOLD but is no whole word of the list, so it does not match.
  EXPECT_FALSE(NamesNoun(noun, "OLD"));
  EXPECT_FALSE(NamesNoun(noun, ""));
  noun.hasSynonyms = false;
  EXPECT_TRUE(NamesNoun(noun, "COINS"));
  NounRecord unnamed;
  // A record with an empty name does not match the empty word.
  EXPECT_FALSE(NamesNoun(unnamed, ""));
}

TEST(Vocabulary, FixedWordTables) {
  for (const char* w : {"MY", "ITS", "AN", "A", "NOW", "PLEASE", "THE"}) EXPECT_TRUE(IsNoiseWord(w)) << w;
  for (const char* w : {"TO", "INTO", "WITH", "FOR", "FROM", "AT", "ABOUT", "ANY", "BEHIND", "ACROSS", "OVER",
                        "UNDER", "BY", "BESIDE", "NEAR", "INSIDE", "THROUGH", "THRU", "DOWN", "UP", "OFF",
                        "ON", "IN"}) {
    EXPECT_TRUE(IsPreposition(w)) << w;
  }
  for (const char* w : {"UNLOCK", "LOCK", "ASK", "TELL", "PUT", "FIRE"}) EXPECT_TRUE(NeedsObject(w)) << w;
  for (const char* w : {"IT", "THEM", "HIM", "HER"}) EXPECT_TRUE(IsPronoun(w)) << w;
  // The tables hold upper-case words only, so lower-case "in" is rejected. OUT and AND are in none
  // of the four tables.
  for (const char* w : {"", "THEE", "OUT", "AND", "GET", "SHE", "in"}) {
    EXPECT_FALSE(IsNoiseWord(w) || IsPreposition(w) || NeedsObject(w) || IsPronoun(w)) << w;
  }
}

TEST(Vocabulary, WorldWithoutNounsOrCreatures) {
  TestGame t;
  t.SetUpWorld(2, 299, 0);
  EXPECT_FALSE(IsNounWord(t.world(), "LAMP"));
  EXPECT_FALSE(IsCreatureWord(t.world(), "LAMP"));
  EXPECT_FALSE(IsCreatureWord(t.world(), ""));
  // ALL is a special noun word, so it is recognised even in a world with no nouns.
  EXPECT_TRUE(IsNounWord(t.world(), "ALL"));
}

}  // namespace
}  // namespace quelm::testing
