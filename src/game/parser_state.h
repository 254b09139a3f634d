#pragma once
// The parser's state: the current sentence as parsed, the rest of the input line, the addressee,
// the pronoun referent and the bookkeeping of noun resolution. It lives across sentences.

#include <array>
#include <cstdint>

#include "base/text.h"
#include "world/types.h"

namespace quelm {

// The current sentence. Words are upper case; an absent word is empty.
struct ParsedCommand {
  Word verbWord;
  Word nounWord;
  Word prepositionWord;
  Word objectWord;
  Word nounAdjective;
  Word objectAdjective;
  ObjectId nounId = 0;
  ObjectId objectId = 0;
  Word typedVerb;  // the verb as typed, lower case ("pick up")
  bool parseError = false;
};

struct Candidate {
  ObjectId id = 0;
  Word adjective;
  Word name;
};

struct ParserState {
  ParsedCommand command;

  // The input line and its sentences.
  Line remainingLine;
  Line currentSentence;
  Line repeatLine = " ";  // what G and AGAIN repeat
  bool moreSentences = false;
  bool compoundLine = false;
  bool continueTurn = true;

  // Who is spoken to: 0 nobody, a creature, 106 anybody, 107 everybody.
  std::int16_t addressee = 0;
  Word addresseeName;

  Word previousVerb;
  Word pronounNoun;
  Word pronounAdjective;
  Word currentAdjective;

  // Noun resolution.
  bool nounAmbiguous = false;
  std::int16_t candidateCount = 0;
  std::array<Candidate, 6> candidates;  // 1..5
};

}  // namespace quelm
