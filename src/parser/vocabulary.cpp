/*
 * Tests words against the parser's fixed lists and the adventure's things. The five table tests
 * compare exactly, so they expect upper-case words. IsNounWord and IsCreatureWord first normalise
 * the word and then ask world.ThingsNamed.
 */
#include "parser/vocabulary.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/text_helpers.h"

namespace quelm {
namespace {

// Tokenise deletes these words from every sentence.
constexpr std::array<std::string_view, 7> kNoiseWords = {"MY", "ITS", "AN", "A", "NOW", "PLEASE", "THE"};

constexpr std::array<std::string_view, 23> kPrepositions = {
    "TO",     "INTO",   "WITH",   "FOR",  "FROM",    "AT",     "ABOUT",   "ANY",
    "BEHIND", "ACROSS", "OVER",   "UNDER", "BY",     "BESIDE", "NEAR",    "INSIDE",
    "THROUGH", "THRU",  "DOWN",   "UP",   "OFF",     "ON",     "IN"};

// These are the verbs for which ParseSentence looks for a preposition and object further along the
// line.
constexpr std::array<std::string_view, 6> kObjectVerbs = {"UNLOCK", "LOCK", "ASK", "TELL", "PUT", "FIRE"};

// The pronouns are also special noun words, so they pass IsNounWord before ApplyPronouns replaces
// them.
constexpr std::array<std::string_view, 4> kPronouns = {"IT", "THEM", "HIM", "HER"};

// Accepted as nouns although no thing bears them; the verbs and the meta-commands give them
// their meaning.
constexpr std::array<std::string_view, 14> kSpecialNounWords = {
    "ALL", "EXITS", "DOORS", "GAME", "IT",     "THEM", "HIM",
    "HER", "VERB",  "NAME",  "NOUN", "OBJECT", "ANY",  "DOOR"};

template <std::size_t N>
bool InTable(const std::array<std::string_view, N>& table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number with an optional sign that fits the game's 16-bit numbers. Digits are counted
// as they come, so no length of text can overflow anything.
bool IsInteger(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  if (word.empty()) return false;
  // The negative side allows one more: "-32768" is accepted, while "32768" is rejected.
  const long limit = negative ? 32768 : 32767;
  long value = 0;
  for (char c : word) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
    // "40000" is rejected at its fifth digit: the value goes 4, 40, 400, 4000, then 40000, which
    // is above 32767.
    if (value > limit) return false;
  }
  return true;
}

}  // namespace

bool IsNoiseWord(std::string_view word) { return InTable(kNoiseWords, word); }
bool IsPreposition(std::string_view word) { return InTable(kPrepositions, word); }
bool NeedsObject(std::string_view word) { return InTable(kObjectVerbs, word); }
bool IsPronoun(std::string_view word) { return InTable(kPronouns, word); }
bool IsSpecialNounWord(std::string_view word) { return InTable(kSpecialNounWords, word); }

bool IsNounWord(const World& world, std::string_view word) {
  const std::string w = Normalise(word);
  if (w.empty()) return false;
  // Numbers count as nouns, so a number can be typed where a noun is expected.
  if (IsInteger(w)) return true;
  const auto named = world.ThingsNamed(w);  // nouns first
  // Only the first match is checked, so a word is a noun word when its first named thing is a
  // noun.
  if (!named.empty() && world.IsNoun(named.front())) return true;
  return IsSpecialNounWord(w);
}

bool IsCreatureWord(const World& world, std::string_view word) {
  const std::string w = Normalise(word);
  const auto named = world.ThingsNamed(w);  // creatures last
  return !named.empty() && world.IsCreature(named.back());
}

bool IsThingWord(const World& world, std::string_view word) {
  return IsNounWord(world, word) || IsCreatureWord(world, word);
}

}  // namespace quelm
