// The checks of the adventure's commands: their sets, their token lists and their parameters,
// the texts they print, and the words they can never match.

#include <algorithm>
#include <set>
#include <string>

#include "base/text_helpers.h"
#include "gamefile/check_helpers.h"
#include "gamefile/command_sets.h"
#include "gamefile/token_walk.h"
#include "metacmd/token_table.h"
#include "world/verb_table.h"

namespace quelm::gamefile {
namespace {

// Token numbers the checks treat specially: the movement tokens feed RoomsCommandsLeadTo, and for
// the two location comparisons the Room parameter is a bound, so ParamProblem lets any value pass
// for them.
constexpr int kGoToRoom = 92;
constexpr int kGoToRandomRoom = 93;
constexpr int kGoToVariableRoom = 97;
constexpr int kSetVariableTo = 159;
constexpr int kChangePassage = 153;
constexpr int kAtLocationGT = 1;
constexpr int kAtLocationLT = 2;

// The smaller of the header's count and the records held, so that a header claiming more commands
// than were read never indexes past the vector: a count of 70 with 60 records gives 60.
int CommandCount(const World& world) {
  return std::min<int>(world.state.commandCount, static_cast<int>(world.commands.size()));
}

// Command numbers start at 1; command c is element c - 1, so c must lie between 1 and
// CommandCount.
const CommandRecord& Command(const World& world, int c) { return world.commands[static_cast<std::size_t>(c - 1)]; }

std::string TokenName(int token) { return std::string(TokenRowFor(token).name); }

// What is wrong with one parameter of a token; "" when nothing is.
std::string ParamProblem(const World& world, long descriptionRecords, int token, ParamKind kind, int value) {
  const std::string number = std::to_string(value);
  // Number parameters take any value; every other kind is first held to its range, and messages
  // and questions must also have their text.
  switch (kind) {
    case ParamKind::Number:
      return "";
    case ParamKind::Flag:
      return value >= 0 && value < kFlagCount ? "" : "flag " + number + " is beyond the flags 0 to 255";
    case ParamKind::Counter:
      return value >= 0 && value < kCounterCount ? "" : "counter " + number + " is beyond the counters 0 to 50";
    case ParamKind::Variable:
      return value >= 0 && value < kVariableCount ? "" : "variable " + number + " is beyond the variables 0 to 50";
    case ParamKind::Message:
      if (value < 1 || value > kMessageCount) return "message " + number + " is beyond the messages 1 to 500";
      return TextIsThere(world.messages[static_cast<std::size_t>(value)], descriptionRecords)
                 ? ""
                 : "message " + number + " has no text";
    case ParamKind::Question:
      if (value < 1 || value > kQuestionCount) return "question " + number + " is beyond the questions 1 to 25";
      // A question counts as unwritten when its text is empty or normalises to "NONE".
      return Normalise(world.questions[static_cast<std::size_t>(value)]) == "NONE" ||
                     world.questions[static_cast<std::size_t>(value)].empty()
                 ? "question " + number + " is not written"
                 : "";
    case ParamKind::Room:
      if (token == kAtLocationGT || token == kAtLocationLT) return "";  // a bound, not a room
      if (token == kChangePassage && value == 0) return "";            // closes the passage
      return world.IsRoom(value) ? "" : "room " + number + " does not exist";
    case ParamKind::Noun:
      return world.IsNoun(value) ? "" : "noun " + number + " does not exist";
    case ParamKind::Creature:
      return world.IsCreature(value) ? "" : "creature " + number + " does not exist";
    case ParamKind::Thing:
      return world.IsNoun(value) || world.IsCreature(value) ? "" : "thing " + number + " does not exist";
    // A place may be nowhere, carried, worn, a room, a noun or a creature.
    case ParamKind::Place:
      return value == kNowhere || value == kCarried || value == kWorn || world.IsRoom(value) ||
                     world.IsNoun(value) || world.IsCreature(value)
                 ? ""
                 : "place " + number + " does not exist";
  }
  return "";
}

void CheckTokens(const World& world, long descriptionRecords, int c, Findings& findings) {
  const std::string subject = CommandSubject(world, c);
  // Positions count token slots: a token at position 1 with two parameters puts the next token at
  // position 4.
  int position = 1;
  for (const TokenStep& step : WalkTokens(Command(world, c).tokens)) {
    const std::string at = " at position " + std::to_string(position);
    // An unnamed step with a token outside 0 to kLastToken is an illegal token; an unnamed step
    // with a legal token is one whose parameters run past position 30. Either ends the check of
    // this command at its first such finding.
    if (!step.named && (step.token < 0 || step.token > kLastToken)) {
      findings.Add(subject, "illegal token " + std::to_string(step.token) + at);
      return;  // the player ends the list there
    }
    if (!step.named) {
      findings.Add(subject, TokenName(step.token) + at + " has parameters beyond position 30");
      return;  // the list ends at position 30
    }
    const ParamList kinds = TokenRowFor(step.token).params;
    for (std::size_t i = 0; i < step.params.size(); ++i) {
      const std::string problem = ParamProblem(world, descriptionRecords, step.token, kinds[i], step.params[i]);
      if (!problem.empty()) findings.Add(subject, TokenName(step.token) + at + ": " + problem);
    }
    position += 1 + static_cast<int>(step.params.size());
  }
}

// The verb words a redirection brings into each set; a set that a keyword redirects to ("VERB",
// "NAME"...) may see any word.
struct RedirectedWords {
  // The pairs of a set and a verb word that a target record brings into that set.
  std::set<std::pair<int, std::string>> words;
  // Sets whose target record carries a redirect keyword, so that any verb can reach them.
  std::set<int> anyWord;
  // Every set that has at least one target record.
  std::set<int> targetSets;
  bool Reaches(int set, const std::string& word) const { return anyWord.contains(set) || words.contains({set, word}); }
};

bool IsRedirectKeyword(std::string_view word) {
  return word == "VERB" || word == "NOUN" || word == "OBJECT" || word == "NAME";
}

RedirectedWords CollectRedirectedWords(const World& world) {
  RedirectedWords redirected;
  for (int c = 1; c <= CommandCount(world); ++c) {
    const CommandRecord& record = Command(world, c);
    // Only target records count; their set is the record's number less kTargetBase.
    if (record.verbNumber < kTargetBase) continue;
    const int set = record.verbNumber - kTargetBase;
    redirected.targetSets.insert(set);
    if (IsRedirectKeyword(record.verbWord)) redirected.anyWord.insert(set);
    else redirected.words.insert({set, record.verbWord.str()});
  }
  return redirected;
}

bool IsVerbName(std::string_view word) {
  // Entry 0 of the verb table is skipped, so it never counts as a verb name.
  return std::find(kVerbTable.begin() + 1, kVerbTable.end(), word) != kVerbTable.end();
}

// Whether the verb word can be the sentence's verb when the set is tried.
bool VerbCanMatch(int set, const std::string& verb, const RedirectedWords& redirected) {
  if (verb == "ANY" || redirected.Reaches(set, verb)) return true;
  if (set == 0) return false;  // the pass for every sentence matches with the verb "ANY"
  // A verb set matches only the one word at its own index in the verb table.
  if (set <= kLastVerbIndex) return verb == kVerbTable[static_cast<std::size_t>(set)];
  return IsVerbName(verb);  // an addressed creature's sets see any verb
}

// The things a sentence's word resolves to are named by their names: a word that is only a
// synonym of some thing never reaches a command. The name it stands for, or "".
std::string SynonymOnlyName(const World& world, const std::string& word) {
  // ANY and the redirect keywords name no thing, so they are never flagged.
  if (word == "ANY" || IsRedirectKeyword(word)) return "";
  std::string nameOfSynonym;
  auto look = [&](const Word& name, bool hasSynonyms, const Line& synonyms) {
    if (name.view() == word) return true;
    // A synonym is found only with a space on each side of it in the synonym line; the first thing
    // found this way gives the name returned.
    if (hasSynonyms && nameOfSynonym.empty() && synonyms.str().find(" " + word + " ") != std::string::npos) {
      nameOfSynonym = name.str();
    }
    return false;
  };
  // A word that is the name of any noun or creature returns "" at once, even when it is also
  // another thing's synonym.
  for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) {
    if (look(world.Noun(n).name, world.Noun(n).hasSynonyms, world.Noun(n).synonyms)) return "";
  }
  for (int c = kFirstCreature; c <= world.state.lastCreature; ++c) {
    if (look(world.Creature(c).name, world.Creature(c).hasSynonyms, world.Creature(c).synonyms)) return "";
  }
  return nameOfSynonym;
}

bool SetIsReached(const World& world, int set) {
  // Sets 0 to kEverybody are reached by sentences, and a creature's number is reached unless that
  // creature is an unused slot.
  return (set >= 0 && set <= kEverybody) || (world.IsCreature(set) && !IsUnusedCreature(world, set));
}

void CheckMatching(const World& world, int c, const RedirectedWords& redirected, Findings& findings) {
  const CommandRecord& record = Command(world, c);
  const std::string subject = CommandSubject(world, c);
  const int set = record.verbNumber;
  if (!SetIsReached(world, set)) {
    findings.Add(subject, "is filed under set " + std::to_string(set) + ", which no sentence reaches");
    // Nothing else is checked for a set no sentence reaches, since none of it could run.
    return;
  }
  // firstCommand and lastCommand bound the commands tried for a set: a set listed as 4 to 9 never
  // tries command 12, even when command 12 is filed under it.
  if (c < world.firstCommand[static_cast<std::size_t>(set)] || c > world.lastCommand[static_cast<std::size_t>(set)]) {
    findings.Add(subject, "lies outside the commands listed for its set " + std::to_string(set) + ", so it is never tried");
  }
  if (!VerbCanMatch(set, record.verbWord.str(), redirected)) {
    findings.Add(subject, "can never match: no sentence tried against set " + std::to_string(set) + " has the verb " +
                              record.verbWord.str());
  }
  for (const Word* word : {&record.nounWord, &record.objectWord}) {
    // In set 0 a word other than ANY is flagged unless some target record redirects into set 0;
    // after that finding the synonym check is skipped for that word.
    if (set == 0 && *word != "ANY" && !redirected.targetSets.contains(0)) {
      findings.Add(subject, "can never match: the pass for every sentence has no word " + word->str());
      continue;
    }
    const std::string name = SynonymOnlyName(world, word->str());
    if (!name.empty()) {
      findings.Add(subject, "can never match: " + word->str() + " is a synonym, and commands see the name " + name);
    }
  }
}

void CheckRedirection(const World& world, int c, Findings& findings) {
  const int count = CommandCount(world);
  const CommandRecord& record = Command(world, c);
  if (record.verbNumber >= kTargetBase) {
    // A target record must directly follow a command whose tokens redirect; command 1 has no
    // command before it, so a target there is always reported.
    if (c == 1 || !Redirects(Command(world, c - 1).tokens)) {
      findings.Add(CommandSubject(world, c), "is a redirection target that no command redirects to");
    }
  } else if (Redirects(record.tokens) && (c == count || Command(world, c + 1).verbNumber < kTargetBase)) {
    findings.Add(CommandSubject(world, c), "redirects, but no target record follows it");
  }
}

}  // namespace

std::vector<bool> RoomsCommandsLeadTo(const World& world) {
  // Indexed by room number, with room 0 and the slots past the last room always false.
  std::vector<bool> reached(kMaxLastRoom + 1, false);
  auto reach = [&](int room) {
    if (world.IsRoom(room)) reached[static_cast<std::size_t>(room)] = true;
  };
  bool viaVariables = false;
  std::vector<int> variableValues;
  for (int c = 1; c <= CommandCount(world); ++c) {
    for (const TokenStep& step : WalkTokens(Command(world, c).tokens)) {
      if (!step.named) continue;
      if (step.token == kGoToRoom) reach(step.params[0]);
      if (step.token == kChangePassage) reach(step.params[1]);
      if (step.token == kGoToRandomRoom) {
        // The random range is clamped to the room numbers: parameters 5 and 9 mark rooms 5 to 9,
        // and a reversed range marks none.
        for (int r = std::max<int>(step.params[0], kFirstRoom); r <= std::min<int>(step.params[1], kMaxLastRoom); ++r) reach(r);
      }
      if (step.token == kGoToVariableRoom) viaVariables = true;
      if (step.token == kSetVariableTo) variableValues.push_back(step.params[1]);
    }
  }
  // Values put into variables count as destinations only when some command moves the player by a
  // variable; they are gathered from every variable alike, so setting any variable to 7 marks room
  // 7.
  if (viaVariables) {
    for (int value : variableValues) reach(value);
  }
  return reached;
}

void CheckCommands(const World& world, long descriptionRecords, Findings& findings) {
  // The redirected words are gathered over all commands before any is checked, since a target
  // record later in the list changes what an earlier command can match.
  const RedirectedWords redirected = CollectRedirectedWords(world);
  for (int c = 1; c <= CommandCount(world); ++c) {
    CheckRedirection(world, c, findings);
    CheckTokens(world, descriptionRecords, c, findings);
    // Target records are not matched against sentences on their own, so only the redirection and
    // token checks apply to them.
    if (Command(world, c).verbNumber < kTargetBase) CheckMatching(world, c, redirected, findings);
  }
}

}  // namespace quelm::gamefile
