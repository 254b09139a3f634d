/*
 * Resolves a typed noun word to an ObjectId. It tries, in order, the ids already stored in the
 * parsed command, a thing whose adjective matches the one typed, a single thing bearing the word,
 * and finally a choice among several. When several present things bear the word, ResolveNoun
 * leaves candidates and nounAmbiguous in ParserState. AskWhich must run after that to question the
 * player and write the chosen id into the command. CheckPresence sets continueTurn only when
 * neither word names an absent thing.
 */
#include "parser/noun_resolution.h"

#include <span>
#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/vocabulary.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// Candidates are stored from index 1 to 5. The count may rise past this, but only the first five
// are recorded.
constexpr int kCandidateCapacity = 5;

// Ids below kFirstCreature are read from noun records, and all others from creature records.
const Word& AdjectiveField(const World& world, int id) {
  return id < kFirstCreature ? world.Noun(id).adjective : world.Creature(id).adjective;
}

const Word& NameField(const World& world, int id) {
  return id < kFirstCreature ? world.Noun(id).name : world.Creature(id).name;
}

// Two or more things bear the word: the present ones become the candidates of AskWhich. The
// answer is the last present one, or the first one named when none is here.
ObjectId ChooseAmongNamed(Game& game, std::span<const ObjectId> named) {
  const World& world = game.world;
  ParserState& parser = game.parser;
  parser.candidateCount = 0;
  ObjectId lastPresent = 0;
  for (const ObjectId id : named) {
    if (!world.IsPresent(id)) continue;
    lastPresent = id;
    // The count keeps rising past capacity so AskWhich can detect the overflow. For example, seven
    // present things give a count of 7 with slots 1 to 5 filled, and AskWhich then skips the
    // question and asks the player to repeat.
    parser.candidateCount = Add16(parser.candidateCount, 1);
    if (parser.candidateCount <= kCandidateCapacity) {
      Candidate& candidate = parser.candidates[parser.candidateCount];
      candidate.id = lastPresent;
      candidate.adjective = AdjectiveField(world, id);
      candidate.name = NameField(world, id);
    }
  }
  // With exactly one present thing, the count is 1 and that thing is returned without any
  // question.
  parser.nounAmbiguous = parser.candidateCount >= 2;
  // named is never empty here, because ResolveNoun calls this only when two or more things bear
  // the word.
  return lastPresent != 0 ? lastPresent : named.front();
}

// "LAMP", the BRASS LAMP or the OLD LAMP
std::string WhichQuestion(const ParserState& parser, std::string_view w) {
  std::string question = "Which \"" + std::string(w) + "\", the ";
  for (int i = 1; i <= parser.candidateCount; ++i) {
    if (i > 1) question += " or the ";
    question += parser.candidates[i].adjective.str() + " " + parser.candidates[i].name.str();
  }
  return question + "?";
}

// Refuses a word naming a thing that is not here; the words DOOR and DOORS are never refused.
bool PassesPresence(Game& game, std::string_view word) {
  const ObjectId id = ResolveNoun(game, word);
  const std::string w = LowerCase(word);
  // A word that names nothing (id 0) passes, so unknown words are not reported here. The
  // comparison uses the lowercased word, so DOOR typed in capitals also passes.
  if (w == "doors" || w == "door" || id == 0 || game.world.IsPresent(id)) return true;
  game.out.WriteLine("What " + w + "?  There " + IsAreWord(game.world, id) + " no " + w + " here.");
  return false;
}

}  // namespace

ObjectId ResolveNoun(Game& game, std::string_view word) {
  ParserState& parser = game.parser;
  const ParsedCommand& command = parser.command;
  const Word w = Normalise(word);
  // The flag is cleared on every call so an earlier word's ambiguity cannot carry over to this
  // one.
  parser.nounAmbiguous = false;
  if (w.empty()) return 0;
  // Reusing an id already in the command, for instance one set by AskWhich, stops the same word
  // from being judged ambiguous again.
  if (w == command.nounWord && command.nounId != 0) return command.nounId;
  if (w == command.objectWord && command.objectId != 0) return command.objectId;

  const World& world = game.world;
  const std::span<const ObjectId> named = world.ThingsNamed(w);
  // The first thing named that bears the adjective typed before the word wins outright.
  for (const ObjectId id : named) {
    if (AdjectiveField(world, id) == parser.currentAdjective) return id;
  }
  // No adjective matched. Zero things give 0, and one thing is returned whatever its adjective.
  if (named.size() <= 1) return named.empty() ? 0 : named.front();
  return ChooseAmongNamed(game, named);
}

ObjectId ResolveCreature(Game& game, std::string_view word) {
  const ObjectId id = ResolveNoun(game, word);
  // Both 0 and a non-creature id give 0.
  return game.world.IsCreature(id) ? id : 0;
}

void AskWhich(Game& game, bool forObject) {
  ParserState& parser = game.parser;
  ParsedCommand& command = parser.command;
  parser.nounAmbiguous = false;
  const Word w = forObject ? command.objectWord : command.nounWord;
  bool chosen = false;
  // With more than five candidates no question is asked, so chosen stays false and the request to
  // be more specific follows.
  if (parser.candidateCount <= kCandidateCapacity) {
    game.out.WriteLine(WhichQuestion(parser, w));
    const std::string reply = game.ReadLine();
    game.out.BlankLine();
    for (int i = 1; i <= parser.candidateCount; ++i) {
      // Every candidate whose adjective appears in the reply is taken in turn, so the last
      // matching one overwrites the earlier ones.
      if (!Contains(reply, parser.candidates[i].adjective)) continue;
      (forObject ? command.objectId : command.nounId) = parser.candidates[i].id;
      chosen = true;
    }
  }
  if (!chosen) {
    game.out.WriteLine("Please repeat your command again and this time try to");
    game.out.WriteLine("be more specific about which \"" + w.str() + "\" you mean.");
    command.parseError = true;
  }
}

void CheckPresence(Game& game, std::string_view nounWord, std::string_view objectWord) {
  ParserState& parser = game.parser;
  // continueTurn starts false and becomes true only when both words pass. The noun is checked
  // first, and when it fails the object's message is never printed.
  parser.continueTurn = false;
  if (!PassesPresence(game, nounWord) || !PassesPresence(game, objectWord)) return;
  parser.continueTurn = true;
}

}  // namespace quelm
