/*
 * Turns one typed sentence into the game's ParsedCommand. ParseSentence clears the command,
 * tokenises the sentence and lets NormaliseVerb rewrite the first word. It then reads the words
 * after a verb, or treats a sentence without a verb as a thing that takes the previous verb. Words
 * 1 to 4 are copied into the command, and a missing preposition and object may be filled from the
 * rest of the line. Pronouns are then replaced, the words are resolved to thing numbers, and
 * synonyms are swapped for the things' own names. Every step shares game.parser.command, and
 * parseError stops the later steps.
 */
#include "parser/sentence_parser.h"

#include <string>

#include "game/game.h"
#include "parser/look_ahead.h"
#include "parser/noun_resolution.h"
#include "parser/verb_words.h"
#include "parser/vocabulary.h"
#include "world/verb_table.h"

namespace quelm {
namespace {

// Every complaint is one line and rejects the sentence.
void Complain(Game& game, const std::string& text) {
  game.out.WriteLine(text);
  // ParseSentence checks this flag only after TakeObjectFromRestOfLine and after ResolveWords, so
  // the steps between run even on a rejected sentence.
  game.parser.command.parseError = true;
}

std::string DontUnderstand(std::string_view word, std::string_view as) {
  return "I don't understand " + std::string(word) + " as " + std::string(as);
}

void NeedPrepositionAndObject(Game& game, std::string_view verb, std::string_view noun) {
  Complain(game, "You need a preposition and object whenever you try to \"" + std::string(verb) + " " +
                     std::string(noun) + "\"!");
}

// Runs first, so no part of the previous command survives; pronounNoun, pronounAdjective and
// previousVerb live outside command and are kept.
void ClearCommand(ParserState& parser) {
  ParsedCommand& command = parser.command;
  command.verbWord = Word();
  command.nounWord = Word();
  command.prepositionWord = Word();
  command.objectWord = Word();
  command.nounAdjective = Word();
  command.objectAdjective = Word();
  command.nounId = 0;
  command.objectId = 0;
  command.parseError = false;
  parser.nounAmbiguous = false;
}

// Verb, then noun (with its adjective), then preposition and object («LOOK UNDER BED» takes the
// thing as both noun and object).
void ParseAfterVerb(Game& game, WordList& words) {
  const World& world = game.world;
  ParsedCommand& command = game.parser.command;
  // A direction verb, or a verb typed alone, needs no checking of the words after it.
  if (IsDirectionVerb(words[1]) || words.count() == 1) return;
  // Afterwards word 2 is the noun: «TAKE RED KEY», where a thing named KEY has the adjective RED,
  // leaves TAKE KEY and nounAdjective RED.
  command.nounAdjective = StripAdjective(world, words, 2);
  if (IsThingWord(world, words[2])) {
    if (words.count() <= 2) return;
    if (!IsPreposition(words[3])) {
      Complain(game, DontUnderstand(words[3], "a preposition"));
      return;
    }
    command.objectAdjective = StripAdjective(world, words, 4);
    // A preposition with no word after it passes here; TakeObjectFromRestOfLine then leaves the
    // sentence alone, because a preposition is present.
    if (!words[4].empty() && !IsThingWord(world, words[4])) {
      Complain(game, DontUnderstand(words[4], "the object of a preposition."));
    }
  } else if (IsPreposition(words[2])) {
    const Word adjective = StripAdjective(world, words, 3);
    if (!IsThingWord(world, words[3])) {
      Complain(game, DontUnderstand(words[3], "the object of a preposition."));
      return;
    }
    const Word verb = words[1], preposition = words[2], thing = words[3];
    // Assign drops any words after the object, and the one adjective is given to both noun and
    // object.
    words.Assign({verb, thing, preposition, thing});
    command.nounAdjective = adjective;
    command.objectAdjective = adjective;
  } else if (words[1] == "EXAMINE") {
    Complain(game, "You see nothing unusual.");
  } else {
    Complain(game, DontUnderstand(words[2], "a noun."));
  }
}

// A sentence without a verb is a thing that borrows the previous sentence's verb, which is
// possible only on a line of several sentences.
void ParseWithoutVerb(Game& game, WordList& words) {
  ParserState& parser = game.parser;
  if (!parser.moreSentences && !parser.compoundLine) {
    Complain(game, DontUnderstand(words[1], "a verb."));
    return;
  }
  // This strips the adjective at word 1, so that word 1 is the thing that gets tested.
  parser.command.nounAdjective = StripAdjective(game.world, words, 1);
  if (!IsThingWord(game.world, words[1])) {
    Complain(game, DontUnderstand(words[1], "either a verb or a noun."));
  } else if (NeedsObject(parser.previousVerb)) {
    const PrepositionAhead ahead = FindPrepositionAhead(game, parser.remainingLine);
    if (!ahead.Found()) {
      NeedPrepositionAndObject(game, parser.previousVerb, words[1]);
      return;
    }
    const Word thing = words[1];
    // The sentence becomes previousVerb, thing, preposition, object, with the preposition and
    // object found further along the line.
    words.Assign({parser.previousVerb, thing, ahead.preposition, ahead.object});
  } else {
    // «LAMP» after a sentence with the verb GET becomes GET LAMP; a full list loses its last word.
    words.InsertFront(parser.previousVerb);
  }
}

// A verb that needs a preposition and object, typed without them in a line of several
// sentences, takes them from the rest of the line.
void TakeObjectFromRestOfLine(Game& game) {
  ParserState& parser = game.parser;
  ParsedCommand& command = parser.command;
  // This applies only on a line of several sentences, only to the NeedsObject verbs, and only when
  // no preposition was typed.
  if (!(parser.moreSentences || parser.compoundLine) || !NeedsObject(command.verbWord) ||
      !command.prepositionWord.empty()) {
    return;
  }
  const PrepositionAhead ahead = FindPrepositionAhead(game, parser.remainingLine);
  if (!ahead.Found()) {
    NeedPrepositionAndObject(game, command.verbWord, command.nounWord);
    return;
  }
  command.prepositionWord = ahead.preposition;
  command.objectWord = ahead.object;
}

// IT, THEM, HIM and HER stand for the last noun typed; any other noun becomes the referent.
void ApplyPronouns(ParserState& parser) {
  ParsedCommand& command = parser.command;
  // The object is replaced first, using the old referent, and only after that does the noun update
  // the referent. In «PUT KEY IN IT», IT becomes the previous noun, and KEY then becomes the new
  // referent.
  if (IsPronoun(command.objectWord)) {
    command.objectWord = parser.pronounNoun;
    command.objectAdjective = parser.pronounAdjective;
  }
  if (IsPronoun(command.nounWord)) {
    command.nounWord = parser.pronounNoun;
    command.nounAdjective = parser.pronounAdjective;
  } else {
    // A sentence without a noun sets the referent to the empty word.
    parser.pronounNoun = command.nounWord;
    parser.pronounAdjective = command.nounAdjective;
  }
}

void ResolveWords(Game& game) {
  ParserState& parser = game.parser;
  ParsedCommand& command = parser.command;
  // The adjective reaches the resolution through parser.currentAdjective, so it is set before each
  // ResolveNoun call.
  parser.currentAdjective = command.nounAdjective;
  if (!command.nounWord.empty()) {
    command.nounId = ResolveNoun(game, command.nounWord);
    if (parser.nounAmbiguous) AskWhich(game, false);
  }
  parser.currentAdjective = command.objectAdjective;
  // The object is skipped once the noun has failed, for example when the "Which" question for the
  // noun set parseError.
  if (!command.parseError && !command.objectWord.empty()) {
    command.objectId = ResolveNoun(game, command.objectWord);
    if (parser.nounAmbiguous) AskWhich(game, true);
  }
}

// The meta-commands match the thing's own name, whatever synonym was typed.
void UseCanonicalName(const World& world, Word& word, ObjectId id) {
  // An empty word stays empty, and a number that is neither a noun nor a creature leaves the word
  // as typed.
  if (word.empty()) return;
  if (world.IsNoun(id)) word = world.Noun(id).name;
  else if (world.IsCreature(id)) word = world.Creature(id).name;
}

}  // namespace

void ParseSentence(Game& game, std::string_view sentence) {
  ParserState& parser = game.parser;
  ParsedCommand& command = parser.command;
  ClearCommand(parser);
  game.out.BlankLine();
  if (sentence.empty()) {
    Complain(game, "Eh?");
    return;
  }

  // After verb normalisation, words[1] is either a verb-table name or, when NormaliseVerb returns
  // false, the first word of a sentence without a verb.
  WordList words = TokeniseSentence(game, sentence);
  if (NormaliseVerb(game, words)) {
    ParseAfterVerb(game, words);
  } else {
    ParseWithoutVerb(game, words);
  }
  // The copy happens even after a complaint, so a rejected command still holds the words as they
  // were rearranged.
  command.verbWord = words[1];
  command.nounWord = words[2];
  command.prepositionWord = words[3];
  command.objectWord = words[4];
  TakeObjectFromRestOfLine(game);
  if (command.parseError) return;

  ApplyPronouns(parser);
  ResolveWords(game);
  if (command.parseError) return;
  // This runs after resolution, because the numbers are found from the typed word.
  UseCanonicalName(game.world, command.nounWord, command.nounId);
  UseCanonicalName(game.world, command.objectWord, command.objectId);
}

}  // namespace quelm
