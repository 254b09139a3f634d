// Actions that change flags, counters, variables, the score and the state of doors and boxes.
// A flag, counter or variable outside its table, and a noun action on a number that is no noun,
// do nothing. Arithmetic wraps as 16-bit numbers do.

#include "metacmd/token_handlers.h"
#include "metacmd/questions.h"

namespace quelm::tokens {
namespace {

void SetVariable(TokenContext& t, int index, int value) {
  if (IsVariableIndex(index)) t.state().variables[index] = Wrap16(value);
}
void SetCounter(TokenContext& t, int index, std::int16_t value) {
  if (IsCounterIndex(index)) t.state().counters[index] = value;
}
void SetFlag(TokenContext& t, int index, bool value) {
  if (IsFlagIndex(index)) t.state().flags[index] = value;
}
// Adds to variable p1 the value of variable p2 times sign; both must exist.
void AddVariable(TokenContext& t, int sign) {
  if (IsVariableIndex(t.p1) && IsVariableIndex(t.p2)) {
    SetVariable(t, t.p1, t.state().variables[t.p1] + sign * t.state().variables[t.p2]);
  }
}
void SetNounFlag(TokenContext& t, int noun, bool NounRecord::*flag, bool value) {
  if (t.world().IsNoun(noun)) t.world().Noun(noun).*flag = value;
}

}  // namespace

ActionFlow StoreCurrentRoom(TokenContext& t) { SetVariable(t, t.p1, t.state().currentRoom); return kGoOn; }
ActionFlow StoreNounNumber(TokenContext& t) { SetVariable(t, t.p1, t.sentence().nounId); return kGoOn; }
ActionFlow StoreObjectNumber(TokenContext& t) { SetVariable(t, t.p1, t.sentence().objectId); return kGoOn; }
ActionFlow SetOpen(TokenContext& t) { SetNounFlag(t, t.p1, &NounRecord::isOpen, true); return kGoOn; }
ActionFlow SetClosed(TokenContext& t) { SetNounFlag(t, t.p1, &NounRecord::isOpen, false); return kGoOn; }
ActionFlow SetLocked(TokenContext& t) { SetNounFlag(t, t.p1, &NounRecord::isLocked, true); return kGoOn; }
ActionFlow SetUnlocked(TokenContext& t) { SetNounFlag(t, t.p1, &NounRecord::isLocked, false); return kGoOn; }
ActionFlow SetNounOpen(TokenContext& t) { SetNounFlag(t, t.sentence().nounId, &NounRecord::isOpen, true); return kGoOn; }
ActionFlow SetNounClosed(TokenContext& t) { SetNounFlag(t, t.sentence().nounId, &NounRecord::isOpen, false); return kGoOn; }
ActionFlow SetNounLocked(TokenContext& t) { SetNounFlag(t, t.sentence().nounId, &NounRecord::isLocked, true); return kGoOn; }
ActionFlow SetNounUnlocked(TokenContext& t) {
  SetNounFlag(t, t.sentence().nounId, &NounRecord::isLocked, false);
  return kGoOn;
}
ActionFlow PlusScore(TokenContext& t) { t.state().bonusScore = Add16(t.state().bonusScore, t.p1); return kGoOn; }
ActionFlow MinusScore(TokenContext& t) { t.state().bonusScore = Add16(t.state().bonusScore, -t.p1); return kGoOn; }
ActionFlow TurnFlagOn(TokenContext& t) { SetFlag(t, t.p1, true); return kGoOn; }
ActionFlow TurnFlagOff(TokenContext& t) { SetFlag(t, t.p1, false); return kGoOn; }
ActionFlow ToggleFlag(TokenContext& t) { SetFlag(t, t.p1, !t.world().Flag(t.p1)); return kGoOn; }
// From then on the counter rises by one every turn.
ActionFlow TurnCounterOn(TokenContext& t) { SetCounter(t, t.p1, 1); return kGoOn; }
ActionFlow TurnCounterOff(TokenContext& t) { SetCounter(t, t.p1, 0); return kGoOn; }
ActionFlow SetVariableTo(TokenContext& t) { SetVariable(t, t.p1, t.p2); return kGoOn; }
ActionFlow AddToVariable(TokenContext& t) { SetVariable(t, t.p1, t.world().Variable(t.p1) + t.p2); return kGoOn; }
ActionFlow SubtractFromVariable(TokenContext& t) {
  SetVariable(t, t.p1, t.world().Variable(t.p1) - t.p2);
  return kGoOn;
}
ActionFlow AddVariables(TokenContext& t) { AddVariable(t, +1); return kGoOn; }
ActionFlow SubtractVariables(TokenContext& t) { AddVariable(t, -1); return kGoOn; }
// A number from 0 to p2.
ActionFlow RandomVariable(TokenContext& t) {
  if (IsVariableIndex(t.p1)) SetVariable(t, t.p1, t.game.Random(t.p2 + 1));
  return kGoOn;
}
// The words given to this pass («ANY» in the ANY pass, giving 0).
ActionFlow NounToVariable(TokenContext& t) { SetVariable(t, t.p1, IntegerOrZero(t.noun)); return kGoOn; }
ActionFlow ObjectToVariable(TokenContext& t) { SetVariable(t, t.p1, IntegerOrZero(t.object)); return kGoOn; }

}  // namespace quelm::tokens
