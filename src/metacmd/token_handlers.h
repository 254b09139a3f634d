/*
 * Declares one handler per meta-command token. Conditions return their truth as a bool; actions
 * return an ActionFlow that tells EvaluateTokens whether to go on, end the command or the set,
 * redirect, or end the list. Every handler reads its parameters from the TokenContext, where
 * EvaluateTokens has put p1 and p2 from the positions after the token before calling it. The
 * handlers also read the parsed sentence and the game state through the same context.
 */
#pragma once
// The handlers of the meta-command tokens, by group; the token table (token_table.cpp) gives each
// its number, name and parameters.

#include "metacmd/token_context.h"

namespace quelm::tokens {

// The conditions 0 to 89 (conditions.cpp): each gives its truth.
bool AtLocation(TokenContext& t);
// These compare the current room number strictly with p1.
bool AtLocationGT(TokenContext& t);
bool AtLocationLT(TokenContext& t);
bool FirstVisitToRoom(TokenContext& t);
bool IsFirstTurn(TokenContext& t);
bool IsCarryingSomething(TokenContext& t);
bool IsCarryingNothing(TokenContext& t);
bool IsWearingSomething(TokenContext& t);
// Here p1 is the least points a directly carried noun must have.
bool IsCarryingTreasure(TokenContext& t);
bool IsWearingNothing(TokenContext& t);
bool LoadWeightEquals(TokenContext& t);
bool LoadWeightGT(TokenContext& t);
bool LoadWeightLT(TokenContext& t);
// The Thing... conditions take the thing's number from p1.
bool ThingPresent(TokenContext& t);
bool ThingIsWorn(TokenContext& t);
bool ThingIsCarried(TokenContext& t);
bool ThingIsNowhere(TokenContext& t);
bool ThingIsSomewhere(TokenContext& t);
bool ThingInRoom(TokenContext& t);
// This is the one Thing... test with a second parameter: p1 is the thing and p2 the place.
bool ThingIsLocated(TokenContext& t);
bool ThingsTogether(TokenContext& t);
bool ThingIsOn(TokenContext& t);
bool ThingIsOff(TokenContext& t);
// Only a creature number can pass; a noun gives false.
bool CreatureIsFollowing(TokenContext& t);
bool ThingIsOpen(TokenContext& t);
bool ThingIsClosed(TokenContext& t);
bool ThingIsLocked(TokenContext& t);
bool ThingIsUnlocked(TokenContext& t);
bool ThingIsEdible(TokenContext& t);
bool ThingIsDrinkable(TokenContext& t);
bool ThingIsPoisonous(TokenContext& t);
bool ThingIsMovable(TokenContext& t);
// The Noun... conditions read the sentence's nounId in place of p1, so p1 is free to be the place
// or bound.
bool NounPresent(TokenContext& t);
bool NounIsWorn(TokenContext& t);
bool NounIsCarried(TokenContext& t);
bool NounIsNowhere(TokenContext& t);
bool NounIsSomewhere(TokenContext& t);
bool NounInRoom(TokenContext& t);
bool NounIsLocated(TokenContext& t);
bool NounIsOn(TokenContext& t);
bool NounIsOff(TokenContext& t);
bool NounIsOpen(TokenContext& t);
bool NounIsClosed(TokenContext& t);
bool NounIsLocked(TokenContext& t);
bool NounIsUnlocked(TokenContext& t);
bool NounIsEdible(TokenContext& t);
bool NounIsDrinkable(TokenContext& t);
bool NounIsPoisonous(TokenContext& t);
bool NounIsMovable(TokenContext& t);
// These compare the sentence noun's points or weight with p1, and are false when that noun is no
// noun.
bool NounPointsEqual(TokenContext& t);
bool NounPointsGT(TokenContext& t);
bool NounPointsLT(TokenContext& t);
bool NounWeightEqual(TokenContext& t);
bool NounWeightGT(TokenContext& t);
bool NounWeightLT(TokenContext& t);
bool LightPresent(TokenContext& t);
bool RoomNeedsLight(TokenContext& t);
// Both are false for a flag index outside the table.
bool FlagOn(TokenContext& t);
bool FlagOff(TokenContext& t);
bool ScoreEquals(TokenContext& t);
bool ScoreGT(TokenContext& t);
bool ScoreLT(TokenContext& t);
// These compare p1 with the numberAnswer that AskForNumber left.
bool NumberEquals(TokenContext& t);
bool NumberGT(TokenContext& t);
bool NumberLT(TokenContext& t);
bool AnswerIsCorrect(TokenContext& t);
bool AnswerIsWrong(TokenContext& t);
bool TurnsEqual(TokenContext& t);
bool TurnsGT(TokenContext& t);
bool TurnsLT(TokenContext& t);
// For counters and variables, p1 is the index and p2 the value.
bool CounterEquals(TokenContext& t);
bool CounterGT(TokenContext& t);
bool CounterLT(TokenContext& t);
bool VariableEquals(TokenContext& t);
bool VariableGT(TokenContext& t);
bool VariableLT(TokenContext& t);
bool CompareVariables(TokenContext& t);
bool VariableChance(TokenContext& t);
// False when nobody, ANYBODY or EVERYBODY is addressed.
bool NamePresent(TokenContext& t);
bool NameIs(TokenContext& t);
bool NounIs(TokenContext& t);
bool ObjectIs(TokenContext& t);
bool SomethingInside(TokenContext& t);
// Draws a new random number on each evaluation.
bool Chance(TokenContext& t);
// Each asks the player anew, so two of them in one list read two lines.
bool PromptForYes(TokenContext& t);
bool PromptForNo(TokenContext& t);
bool VerbIsDirection(TokenContext& t);
bool NounIsCreature(TokenContext& t);
bool ObjectIsCreature(TokenContext& t);
bool ObjectPresent(TokenContext& t);

// What an action that does its work and lets the list go on returns.
inline constexpr ActionFlow kGoOn = ActionFlow::Continue;

// Moving the player, things and followers (actions_moving.cpp).
ActionFlow GoToRoom(TokenContext& t);
ActionFlow GoToRandomRoom(TokenContext& t);
ActionFlow GoToVariableRoom(TokenContext& t);
// Actions that name a room or thing through a variable take that variable's index as a parameter.
ActionFlow SendToVariableRoom(TokenContext& t);
ActionFlow GetVariableThing(TokenContext& t);
ActionFlow GetThing(TokenContext& t);
ActionFlow WearThing(TokenContext& t);
ActionFlow DropThing(TokenContext& t);
ActionFlow RemoveThing(TokenContext& t);
ActionFlow GetNoun(TokenContext& t);
ActionFlow WearNoun(TokenContext& t);
ActionFlow DropNoun(TokenContext& t);
ActionFlow RemoveNoun(TokenContext& t);
ActionFlow DropEverything(TokenContext& t);
ActionFlow RemoveEverything(TokenContext& t);
ActionFlow PutInCurrentRoom(TokenContext& t);
ActionFlow SendToRoom(TokenContext& t);
ActionFlow PutNounInCurrentRoom(TokenContext& t);
ActionFlow SendNounToRoom(TokenContext& t);
ActionFlow SendAllCarriedTo(TokenContext& t);
ActionFlow SendTreasuresTo(TokenContext& t);
ActionFlow RelocateAll(TokenContext& t);
ActionFlow Destroy(TokenContext& t);
ActionFlow DestroyNoun(TokenContext& t);
ActionFlow SwapLocations(TokenContext& t);
ActionFlow SendToItem(TokenContext& t);
ActionFlow SendNounToItem(TokenContext& t);
ActionFlow StartFollowing(TokenContext& t);
ActionFlow StopFollowing(TokenContext& t);
ActionFlow SendFollowersTo(TokenContext& t);

// Flags, counters, variables, the score and doors (actions_state.cpp).
ActionFlow StoreCurrentRoom(TokenContext& t);
ActionFlow StoreNounNumber(TokenContext& t);
ActionFlow StoreObjectNumber(TokenContext& t);
ActionFlow SetOpen(TokenContext& t);
ActionFlow SetClosed(TokenContext& t);
ActionFlow SetLocked(TokenContext& t);
ActionFlow SetUnlocked(TokenContext& t);
ActionFlow SetNounOpen(TokenContext& t);
ActionFlow SetNounClosed(TokenContext& t);
ActionFlow SetNounLocked(TokenContext& t);
ActionFlow SetNounUnlocked(TokenContext& t);
ActionFlow PlusScore(TokenContext& t);
ActionFlow MinusScore(TokenContext& t);
ActionFlow TurnFlagOn(TokenContext& t);
ActionFlow TurnFlagOff(TokenContext& t);
ActionFlow ToggleFlag(TokenContext& t);
ActionFlow TurnCounterOn(TokenContext& t);
ActionFlow TurnCounterOff(TokenContext& t);
ActionFlow SetVariableTo(TokenContext& t);
ActionFlow AddToVariable(TokenContext& t);
ActionFlow SubtractFromVariable(TokenContext& t);
ActionFlow AddVariables(TokenContext& t);
ActionFlow SubtractVariables(TokenContext& t);
ActionFlow RandomVariable(TokenContext& t);
ActionFlow NounToVariable(TokenContext& t);
ActionFlow ObjectToVariable(TokenContext& t);

// Texts, lists, pauses, sounds and questions (actions_screen.cpp).
ActionFlow PrintVariableMessage(TokenContext& t);
ActionFlow RandomMessage(TokenContext& t);
ActionFlow ListContents(TokenContext& t);
ActionFlow ReportScore(TokenContext& t);
ActionFlow ReportInventory(TokenContext& t);
ActionFlow PauseForReturn(TokenContext& t);
ActionFlow TimePasses(TokenContext& t);
ActionFlow WaitSeconds(TokenContext& t);
ActionFlow ClearScreen(TokenContext& t);
ActionFlow DescribeThing(TokenContext& t);
ActionFlow LookAround(TokenContext& t);
ActionFlow PrintMessage(TokenContext& t);
ActionFlow BlankLine(TokenContext& t);
ActionFlow Tone(TokenContext& t);
ActionFlow GetNumberInput(TokenContext& t);
ActionFlow AskQuestionToken(TokenContext& t);

// Ending the command, the set, the turn or the game (actions_ending.cpp).
ActionFlow KillPlayer(TokenContext& t);
// When a token's result carries ActionFlow::Redirect, RunSet calls Redirect. Redirect reads the
// record numbered one past the current command for the new set and words.
ActionFlow RedirectTo(TokenContext& t);
ActionFlow WinGame(TokenContext& t);
ActionFlow EndGame(TokenContext& t);
ActionFlow NextCommand(TokenContext& t);
// EvaluateTokens stops the list at once on an EndList result, ignoring any NOT before it. On an
// EndSet result it lets the false truth end the list, and RunSet then tries no further command.
ActionFlow StopCommands(TokenContext& t);
ActionFlow DoneWithTurn(TokenContext& t);

// Changing the map (actions_passage.cpp).
ActionFlow ChangePassage(TokenContext& t);

}  // namespace quelm::tokens
