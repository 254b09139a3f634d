#include "parser/verb_words.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "world/verb_table.h"

namespace quelm {
namespace {

struct Abbreviation {
  std::string_view typed;
  std::string_view verb;
};

constexpr std::array<Abbreviation, 17> kAbbreviations = {{
    {"E", "EAST"},       {"S", "SOUTH"},      {"N", "NORTH"},     {"W", "WEST"},
    {"U", "UP"},         {"D", "DOWN"},       {"L", "LOOK"},      {"I", "INVENTORY"},
    {"H", "HELP"},       {"Q", "QUIT"},       {"EX", "EXAMINE"},  {"NE", "NORTHEAST"},
    {"SE", "SOUTHEAST"}, {"NW", "NORTHWEST"}, {"SW", "SOUTHWEST"}, {"EXT", "EXTINGUISH"},
    {"LEAVE", "EXIT"},
}};

// One row of the phrase table: when word 1 is one of `first` (and, for a two-word phrase, word 2
// is one of `second`), word 1 becomes `verb`. typedVerb becomes `typed`, or word 1 as it was
// when `typed` is empty. Empty entries of the word lists are unused places.
struct Phrase {
  std::array<std::string_view, 4> first;
  std::array<std::string_view, 2> second;
  std::string_view typed;
  std::string_view verb;
};

constexpr std::array<Phrase, 18> kPhrases = {{
    {{"PICK"}, {"UP"}, "PICK UP", "GET"},
    {{"TAKE"}, {"OFF"}, "TAKE OFF", "REMOVE"},
    {{"GET", "TAKE"}, {}, "", "GET"},
    {{"DUMP", "CAST", "THROW"}, {}, "", "THROW"},
    {{"SHOUT", "YELL", "SCREAM"}, {}, "", "YELL"},
    {{"CHECK", "INSPECT", "EXAMINE"}, {}, "", "EXAMINE"},
    {{"FIGHT", "HIT", "ATTACK", "KILL"}, {}, "", "ATTACK"},
    {{"TOUCH", "PUSH"}, {}, "", "PUSH"},
    {{"FIRE", "SHOOT"}, {}, "", "FIRE"},
    {{"SHUT", "CLOSE"}, {}, "", "CLOSE"},
    {{"LOOK"}, {"IN", "AT"}, "LOOK AT", "EXAMINE"},
    {{"GO"}, {"INTO", "IN"}, "GO INTO", "ENTER"},
    {{"TALK"}, {"TO"}, "TALK TO", "TELL"},
    {{"TALK"}, {"WITH"}, "TALK WITH", "TELL"},
    {{"PUT"}, {"DOWN"}, "PUT DOWN", "DROP"},
    {{"PUT"}, {"ON"}, "PUT ON", "WEAR"},
    {{"PUT"}, {"OUT"}, "PUT OUT", "EXTINGUISH"},
    {{"PLACE", "PUT"}, {}, "", "PUT"},
}};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view w) { return !w.empty() && w == word; });
}

bool IsTwoWordPhrase(const Phrase& phrase) { return !phrase.second[0].empty(); }

bool Applies(const Phrase& phrase, const WordList& words) {
  if (!OneOf(phrase.first, words[1])) return false;
  return !IsTwoWordPhrase(phrase) || OneOf(phrase.second, words[2]);
}

void ApplyPhrase(WordList& words, Word& typedVerb) {
  for (const Phrase& phrase : kPhrases) {
    if (!Applies(phrase, words)) continue;
    typedVerb = phrase.typed.empty() ? words[1].view() : phrase.typed;
    words.Set(1, phrase.verb);
    if (IsTwoWordPhrase(phrase)) words.Delete(2);
    return;
  }
}

// " " + word + " " occurs in a list of words that stand between blanks. An empty word stands in
// no list, however the list is spaced.
bool Lists(std::string_view list, std::string_view word) {
  return !word.empty() && ListsWord(list, word);
}

// The adventure's synonyms of the built-in verbs; every line is tried and the last match wins.
void ApplySynonyms(const World& world, std::string_view w, WordList& words, Word& typedVerb) {
  for (int i = 1; i <= kLastVerbIndex; ++i) {
    if (Lists(world.verbSynonyms[i], w)) {
      typedVerb = w;
      words.Set(1, kVerbTable[i]);
    }
  }
}

void ApplyRoomWords(const World& world, std::string_view w, WordList& words, Word& typedVerb) {
  const RoomRecord& room = world.Room(world.state.currentRoom);
  if (Lists(room.specialWords, w)) {
    typedVerb = w;
    words.Set(1, room.specialVerb);
  }
}

}  // namespace

std::string_view ExpandAbbreviation(std::string_view word) {
  for (const Abbreviation& a : kAbbreviations) {
    if (a.typed == word) return a.verb;
  }
  return word;
}

bool NormaliseVerb(Game& game, WordList& words) {
  Word& typedVerb = game.parser.command.typedVerb;
  typedVerb = " ";
  words.Set(1, Word(ExpandAbbreviation(words[1])));
  ApplyPhrase(words, typedVerb);

  const Word w = words[1];
  ApplySynonyms(game.world, w, words, typedVerb);
  ApplyRoomWords(game.world, w, words, typedVerb);
  if (words[1] == "CHANGE_LOCATION") words.Set(1, "CHANGE_LOCATIONS");

  const bool hasVerb = IsVerb(words[1]);
  if (!hasVerb) {
    typedVerb = game.parser.previousVerb;
  } else if (typedVerb == " ") {
    typedVerb = words[1];
  }
  typedVerb = LowerCase(typedVerb);
  return hasVerb;
}

}  // namespace quelm
