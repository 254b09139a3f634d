// The condition tokens 0 to 89: one small test each, in a table by token number.
// A test on a number of the wrong kind (a noun field of a non-noun, a flag, counter or variable
// outside its table) is false.

#include <array>
#include <cstddef>
#include <utility>

#include "fate/score.h"
#include "metacmd/questions.h"
#include "metacmd/token_handlers.h"
#include "parser/vocabulary.h"
#include "world/thing_moves.h"
#include "world/verb_table.h"

namespace quelm::tokens {
namespace {

using NounFlag = bool NounRecord::*;
using NounNumber = std::int16_t NounRecord::*;

// The place World::LocationOf reports for a thing. ThingIsLocated and NounIsLocated read the
// thing's own location field through DirectLocation instead.
ObjectId Where(TokenContext& t, int thing) { return t.world().LocationOf(thing); }
// IsNoun is checked first, so Noun() is only read for a noun number; any other number fails.
bool NounHas(TokenContext& t, int noun, NounFlag flag) { return t.world().IsNoun(noun) && t.world().Noun(noun).*flag; }
// This is not the negation of NounHas: for a number that is no noun, both are false, so ThingIsOn
// and ThingIsOff can both fail for the same p1.
bool NounLacks(TokenContext& t, int noun, NounFlag flag) { return t.world().IsNoun(noun) && !(t.world().Noun(noun).*flag); }
// The sentence's noun's number field compared with p1: -1, 0 or 1 as below, equal or above;
// nothing for a sentence whose noun is no noun.
bool NounNumberIs(TokenContext& t, NounNumber field, int sign) {
  // The noun comes from the parsed sentence, not from a parameter, which leaves p1 free to be the
  // bound.
  const int noun = t.sentence().nounId;
  if (!t.world().IsNoun(noun)) return false;
  const std::int16_t value = t.world().Noun(noun).*field;
  // Example: with sign -1, a weight of 5 and p1 = 10, 5 < 10 gives true; with sign 0 the same
  // values give false.
  return sign < 0 ? value < t.p1 : sign > 0 ? value > t.p1 : value == t.p1;
}
// The sentence's noun number, which the Noun... tests use in place of p1. A redirection with the
// NAME or OBJECT keyword may have replaced it.
int SentenceNoun(TokenContext& t) { return t.sentence().nounId; }

}  // namespace

// The room number comes from p1, and the comparison is exact; the GT and LT forms below are
// strict.
bool AtLocation(TokenContext& t) { return t.state().currentRoom == t.p1; }
bool AtLocationGT(TokenContext& t) { return t.state().currentRoom > t.p1; }
bool AtLocationLT(TokenContext& t) { return t.state().currentRoom < t.p1; }
bool FirstVisitToRoom(TokenContext& t) { return t.state().firstVisit; }
bool IsFirstTurn(TokenContext& t) { return t.state().firstTurn; }
// IsCarryingNothing tests < 1 rather than == 0, so the two tests split every possible count
// between them.
bool IsCarryingSomething(TokenContext& t) { return t.state().carriedCount > 0; }
bool IsCarryingNothing(TokenContext& t) { return t.state().carriedCount < 1; }
bool IsWearingSomething(TokenContext& t) { return t.state().wornCount > 0; }
// Only nouns held directly count, not those inside carried containers.
bool IsCarryingTreasure(TokenContext& t) {
  // Each number from kFirstNoun to lastNoun is tried, and numbers that fail IsNoun are skipped. p1
  // is the least points a noun must have, so with p1 = 0 any directly carried noun of 0 or more
  // points counts.
  for (int n = kFirstNoun; n <= t.state().lastNoun; ++n) {
    const World& world = t.world();
    if (world.IsNoun(n) && world.Noun(n).location == kCarried && world.Noun(n).points >= t.p1) return true;
  }
  return false;
}
bool IsWearingNothing(TokenContext& t) { return t.state().wornCount < 1; }
// CarriedWeight is summed afresh for each of these three tests.
bool LoadWeightEquals(TokenContext& t) { return t.world().CarriedWeight() == t.p1; }
bool LoadWeightGT(TokenContext& t) { return t.world().CarriedWeight() > t.p1; }
bool LoadWeightLT(TokenContext& t) { return t.world().CarriedWeight() < t.p1; }
bool ThingPresent(TokenContext& t) { return t.world().IsPresent(t.p1); }
bool ThingIsWorn(TokenContext& t) { return Where(t, t.p1) == kWorn; }
bool ThingIsCarried(TokenContext& t) { return Where(t, t.p1) == kCarried; }
// ThingIsNowhere and ThingIsSomewhere are exact complements for any p1, since both compare the
// same Where value with kNowhere.
bool ThingIsNowhere(TokenContext& t) { return Where(t, t.p1) == kNowhere; }
bool ThingIsSomewhere(TokenContext& t) { return Where(t, t.p1) != kNowhere; }
bool ThingInRoom(TokenContext& t) { return Where(t, t.p1) == t.state().currentRoom; }
// Here the thing is p1 and the place is p2. DirectLocation gives kNowhere for a number that is
// neither noun nor creature, so such a number passes when p2 is kNowhere.
bool ThingIsLocated(TokenContext& t) { return DirectLocation(t.world(), t.p1) == t.p2; }
// Two things that are both kNowhere count as together.
bool ThingsTogether(TokenContext& t) { return Where(t, t.p1) == Where(t, t.p2); }
// A creature number fails IsNoun, so a creature is neither on nor off.
bool ThingIsOn(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isOn); }
bool ThingIsOff(TokenContext& t) { return NounLacks(t, t.p1, &NounRecord::isOn); }
bool CreatureIsFollowing(TokenContext& t) {
  // IsCreature guards the Creature() read; a noun number gives false even if it otherwise
  // qualifies.
  return t.world().IsCreature(t.p1) && t.world().Creature(t.p1).followsPlayer;
}
bool ThingIsOpen(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isOpen); }
bool ThingIsClosed(TokenContext& t) { return NounLacks(t, t.p1, &NounRecord::isOpen); }
bool ThingIsLocked(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isLocked); }
bool ThingIsUnlocked(TokenContext& t) { return NounLacks(t, t.p1, &NounRecord::isLocked); }
bool ThingIsEdible(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isEdible); }
bool ThingIsDrinkable(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isDrinkable); }
bool ThingIsPoisonous(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isPoisonous); }
bool ThingIsMovable(TokenContext& t) { return NounHas(t, t.p1, &NounRecord::isMovable); }
// The Noun... tests repeat the Thing... tests with the sentence's noun in place of p1.
bool NounPresent(TokenContext& t) { return t.world().IsPresent(SentenceNoun(t)); }
bool NounIsWorn(TokenContext& t) { return Where(t, SentenceNoun(t)) == kWorn; }
bool NounIsCarried(TokenContext& t) { return Where(t, SentenceNoun(t)) == kCarried; }
bool NounIsNowhere(TokenContext& t) { return Where(t, SentenceNoun(t)) == kNowhere; }
bool NounIsSomewhere(TokenContext& t) { return Where(t, SentenceNoun(t)) != kNowhere; }
bool NounInRoom(TokenContext& t) { return Where(t, SentenceNoun(t)) == t.state().currentRoom; }
// The place is p1 here, because the noun comes from the sentence; ThingIsLocated takes its place
// from p2.
bool NounIsLocated(TokenContext& t) { return DirectLocation(t.world(), SentenceNoun(t)) == t.p1; }
bool NounIsOn(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isOn); }
bool NounIsOff(TokenContext& t) { return NounLacks(t, SentenceNoun(t), &NounRecord::isOn); }
bool NounIsOpen(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isOpen); }
bool NounIsClosed(TokenContext& t) { return NounLacks(t, SentenceNoun(t), &NounRecord::isOpen); }
bool NounIsLocked(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isLocked); }
bool NounIsUnlocked(TokenContext& t) { return NounLacks(t, SentenceNoun(t), &NounRecord::isLocked); }
bool NounIsEdible(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isEdible); }
bool NounIsDrinkable(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isDrinkable); }
bool NounIsPoisonous(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isPoisonous); }
bool NounIsMovable(TokenContext& t) { return NounHas(t, SentenceNoun(t), &NounRecord::isMovable); }
// The points and weight tests pass sign 0, 1 or -1 to NounNumberIs, which compares the field with
// p1.
bool NounPointsEqual(TokenContext& t) { return NounNumberIs(t, &NounRecord::points, 0); }
bool NounPointsGT(TokenContext& t) { return NounNumberIs(t, &NounRecord::points, 1); }
bool NounPointsLT(TokenContext& t) { return NounNumberIs(t, &NounRecord::points, -1); }
bool NounWeightEqual(TokenContext& t) { return NounNumberIs(t, &NounRecord::weight, 0); }
bool NounWeightGT(TokenContext& t) { return NounNumberIs(t, &NounRecord::weight, 1); }
bool NounWeightLT(TokenContext& t) { return NounNumberIs(t, &NounRecord::weight, -1); }
bool LightPresent(TokenContext& t) { return t.world().RoomIsLit(); }
// Any positive lightRequirement of the current room counts as needing light.
bool RoomNeedsLight(TokenContext& t) { return t.world().Room(t.state().currentRoom).lightRequirement > 0; }
// The index is checked before flags is read. For an out-of-range p1, FlagOn and FlagOff are both
// false.
bool FlagOn(TokenContext& t) { return IsFlagIndex(t.p1) && t.state().flags[t.p1]; }
bool FlagOff(TokenContext& t) { return IsFlagIndex(t.p1) && !t.state().flags[t.p1]; }
// The score is recomputed from the world on every test.
bool ScoreEquals(TokenContext& t) { return ComputeScore(t.world()) == t.p1; }
bool ScoreGT(TokenContext& t) { return ComputeScore(t.world()) > t.p1; }
bool ScoreLT(TokenContext& t) { return ComputeScore(t.world()) < t.p1; }
// numberAnswer is the value AskForNumber stored last.
bool NumberEquals(TokenContext& t) { return t.state().numberAnswer == t.p1; }
bool NumberGT(TokenContext& t) { return t.state().numberAnswer > t.p1; }
bool NumberLT(TokenContext& t) { return t.state().numberAnswer < t.p1; }
// AskQuestion clears answerMatched before asking, and leaves it false for a question that does not
// exist.
bool AnswerIsCorrect(TokenContext& t) { return t.state().answerMatched; }
bool AnswerIsWrong(TokenContext& t) { return !t.state().answerMatched; }
bool TurnsEqual(TokenContext& t) { return t.state().turnCount == t.p1; }
bool TurnsGT(TokenContext& t) { return t.state().turnCount > t.p1; }
bool TurnsLT(TokenContext& t) { return t.state().turnCount < t.p1; }
// p1 names the counter and p2 is the value it is compared with; the variable tests below use the
// same layout.
bool CounterEquals(TokenContext& t) { return IsCounterIndex(t.p1) && t.state().counters[t.p1] == t.p2; }
bool CounterGT(TokenContext& t) { return IsCounterIndex(t.p1) && t.state().counters[t.p1] > t.p2; }
bool CounterLT(TokenContext& t) { return IsCounterIndex(t.p1) && t.state().counters[t.p1] < t.p2; }
bool VariableEquals(TokenContext& t) { return IsVariableIndex(t.p1) && t.state().variables[t.p1] == t.p2; }
bool VariableGT(TokenContext& t) { return IsVariableIndex(t.p1) && t.state().variables[t.p1] > t.p2; }
bool VariableLT(TokenContext& t) { return IsVariableIndex(t.p1) && t.state().variables[t.p1] < t.p2; }
// The comparison is strict, so two equal variables give false.
bool CompareVariables(TokenContext& t) {
  return IsVariableIndex(t.p1) && IsVariableIndex(t.p2) && t.state().variables[t.p1] < t.state().variables[t.p2];
}
// A fresh draw from 0 to p2; a negative variable is always below it.
bool VariableChance(TokenContext& t) {
  return IsVariableIndex(t.p1) && t.state().variables[t.p1] < t.game.Random(t.p2 + 1);
}
// ANYBODY and EVERYBODY are no things: nobody in particular is here.
bool NamePresent(TokenContext& t) {
  // An addressee of 0 means nobody is addressed. RunMetaCommandPasses sets 0 for the ANY pass, so
  // this test is false there.
  const int addressee = t.game.parser.addressee;
  return addressee != 0 && addressee != kAnybody && addressee != kEverybody && t.world().IsPresent(addressee);
}
// The raw addressee is compared, so p1 may be kAnybody or kEverybody. During the ANY pass only p1
// = 0 matches.
bool NameIs(TokenContext& t) { return t.game.parser.addressee == t.p1; }
// nounId and objectId may have been replaced by a redirection earlier in the same pass.
bool NounIs(TokenContext& t) { return t.sentence().nounId == t.p1; }
bool ObjectIs(TokenContext& t) { return t.sentence().objectId == t.p1; }
// p1 is the container's number; any positive ContentsCount counts.
bool SomethingInside(TokenContext& t) { return t.world().ContentsCount(t.p1) > 0; }
// True in p1 cases out of 100: never for p1 <= 0, always for p1 >= 100.
bool Chance(TokenContext& t) { return t.p1 > t.game.Random(100); }
// Each use asks again and reads a new line. An empty reply gives 0, which makes both PromptForYes
// and PromptForNo false.
bool PromptForYes(TokenContext& t) { return AskYesOrNo(t.game) == 'Y'; }
bool PromptForNo(TokenContext& t) { return AskYesOrNo(t.game) == 'N'; }
// These tests read the sentence's own words, not the pass words in t.verb, t.noun and t.object.
// Redirect rewrites only the pass words, so these tests still see the words as typed.
bool VerbIsDirection(TokenContext& t) { return IsDirectionVerb(t.sentence().verbWord); }
bool NounIsCreature(TokenContext& t) { return IsCreatureWord(t.world(), t.sentence().nounWord); }
bool ObjectIsCreature(TokenContext& t) { return IsCreatureWord(t.world(), t.sentence().objectWord); }
// objectId may be the noun's number or the addressee's, carried over by a redirection's NOUN or
// NAME keyword.
bool ObjectPresent(TokenContext& t) { return t.world().IsPresent(t.sentence().objectId); }

}  // namespace quelm::tokens
