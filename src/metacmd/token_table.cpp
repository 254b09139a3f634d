/*
 * Builds a compile-time table that maps each meta-command token number to its name, its parameter
 * kinds and its handler, and answers lookups by number or by name. Each condition or action
 * function from the tokens namespace is wrapped by the Condition or Action template, so every row
 * holds one handler type that takes the running truth and returns a TokenResult with the new truth
 * and the flow. TokenRowFor is the single place that range-checks a number: anything outside the
 * table gets a shared illegal-token row, and TokenParamCount goes through it. A static_assert
 * rejects the build unless every row's number equals its index and its name is non-empty.
 */
#include "metacmd/token_table.h"

#include <string>

#include "metacmd/token_handlers.h"

namespace quelm {
namespace {

using enum ParamKind;

// A condition leaves its truth; the truth before it does not count.
template <bool (*test)(TokenContext&)>
TokenResult Condition(TokenContext& t, bool) {
  // Every condition returns ActionFlow::Continue, so a condition can never end the list. For
  // example, a false test with ok true still gives {false, Continue}.
  return {test(t), ActionFlow::Continue};
}

// An action leaves the truth as it was, unless it ends the command, the set or the turn.
template <ActionFlow (*perform)(TokenContext&)>
TokenResult Action(TokenContext& t, bool ok) {
  // The adapter itself calls perform whatever ok is. Skipping an action after a false condition is
  // up to the caller that invokes the row's handler.
  const ActionFlow flow = perform(t);
  // Any flow other than Continue forces the truth to false. For example, ok true with perform
  // returning EndList gives {false, EndList}, and ok true with Continue gives {true, Continue}.
  return {flow == ActionFlow::Continue && ok, flow};
}

// NOT or OR where a token is due (NOT NOT, NOT OR): there is nothing to do, and the truth stays.
TokenResult Connective(TokenContext&, bool ok) { return {ok, ActionFlow::Continue}; }

// A number that is no token: the message, then the command's token list ends.
TokenResult IllegalToken(TokenContext& t, bool ok) {
  // The token and command numbers come from the context, and std::to_string also prints negative
  // numbers, so an out-of-range token such as -1 appears as written.
  t.game.out.WriteLine("ERROR: Illegal Token # " + std::to_string(t.token) + " in CMD # " + std::to_string(t.command));
  // The truth passes through untouched. Only the flow changes, so nothing after this token in the
  // list is evaluated.
  return {ok, ActionFlow::EndList};
}

// The table has kLastToken + 1 = 172 rows and is indexed directly by token number, so rows must
// stay in number order: 0 to 89 are conditions, 90 and 91 are connectives, and 92 to 171 are
// actions. The params of a row decide how many parameter values follow the token in a command's
// list, through TokenParamCount. Each Condition<f> needs f to be bool(TokenContext&) and each
// Action<f> needs f to be ActionFlow(TokenContext&), so a handler with the wrong return type fails
// to compile. Adding a token means adding a row here, raising kLastToken, and keeping the numbers
// contiguous.
constexpr std::array<TokenRow, kLastToken + 1> kTokens = {{
    {0, "AtLocation", {Room}, Condition<tokens::AtLocation>},
    {1, "AtLocationGT", {Room}, Condition<tokens::AtLocationGT>},
    {2, "AtLocationLT", {Room}, Condition<tokens::AtLocationLT>},
    {3, "FirstVisitToRoom", {}, Condition<tokens::FirstVisitToRoom>},
    {4, "IsFirstTurn", {}, Condition<tokens::IsFirstTurn>},
    {5, "IsCarryingSomething", {}, Condition<tokens::IsCarryingSomething>},
    {6, "IsCarryingNothing", {}, Condition<tokens::IsCarryingNothing>},
    {7, "IsWearingSomething", {}, Condition<tokens::IsWearingSomething>},
    {8, "IsCarryingTreasure", {Number}, Condition<tokens::IsCarryingTreasure>},
    {9, "IsWearingNothing", {}, Condition<tokens::IsWearingNothing>},
    {10, "LoadWeightEquals", {Number}, Condition<tokens::LoadWeightEquals>},
    {11, "LoadWeightGT", {Number}, Condition<tokens::LoadWeightGT>},
    {12, "LoadWeightLT", {Number}, Condition<tokens::LoadWeightLT>},
    {13, "ThingPresent", {Thing}, Condition<tokens::ThingPresent>},
    {14, "ThingIsWorn", {Thing}, Condition<tokens::ThingIsWorn>},
    {15, "ThingIsCarried", {Thing}, Condition<tokens::ThingIsCarried>},
    {16, "ThingIsNowhere", {Thing}, Condition<tokens::ThingIsNowhere>},
    {17, "ThingIsSomewhere", {Thing}, Condition<tokens::ThingIsSomewhere>},
    {18, "ThingInRoom", {Thing}, Condition<tokens::ThingInRoom>},
    {19, "ThingIsLocated", {Thing, Place}, Condition<tokens::ThingIsLocated>},
    {20, "ThingsTogether", {Thing, Thing}, Condition<tokens::ThingsTogether>},
    {21, "ThingIsOn", {Noun}, Condition<tokens::ThingIsOn>},
    {22, "ThingIsOff", {Noun}, Condition<tokens::ThingIsOff>},
    {23, "CreatureIsFollowing", {Creature}, Condition<tokens::CreatureIsFollowing>},
    {24, "ThingIsOpen", {Noun}, Condition<tokens::ThingIsOpen>},
    {25, "ThingIsClosed", {Noun}, Condition<tokens::ThingIsClosed>},
    {26, "ThingIsLocked", {Noun}, Condition<tokens::ThingIsLocked>},
    {27, "ThingIsUnlocked", {Noun}, Condition<tokens::ThingIsUnlocked>},
    {28, "ThingIsEdible", {Noun}, Condition<tokens::ThingIsEdible>},
    {29, "ThingIsDrinkable", {Noun}, Condition<tokens::ThingIsDrinkable>},
    {30, "ThingIsPoisonous", {Noun}, Condition<tokens::ThingIsPoisonous>},
    {31, "ThingIsMovable", {Noun}, Condition<tokens::ThingIsMovable>},
    {32, "NounPresent", {}, Condition<tokens::NounPresent>},
    {33, "NounIsWorn", {}, Condition<tokens::NounIsWorn>},
    {34, "NounIsCarried", {}, Condition<tokens::NounIsCarried>},
    {35, "NounIsNowhere", {}, Condition<tokens::NounIsNowhere>},
    {36, "NounIsSomewhere", {}, Condition<tokens::NounIsSomewhere>},
    {37, "NounInRoom", {}, Condition<tokens::NounInRoom>},
    {38, "NounIsLocated", {Place}, Condition<tokens::NounIsLocated>},
    {39, "NounIsOn", {}, Condition<tokens::NounIsOn>},
    {40, "NounIsOff", {}, Condition<tokens::NounIsOff>},
    {41, "NounIsOpen", {}, Condition<tokens::NounIsOpen>},
    {42, "NounIsClosed", {}, Condition<tokens::NounIsClosed>},
    {43, "NounIsLocked", {}, Condition<tokens::NounIsLocked>},
    {44, "NounIsUnlocked", {}, Condition<tokens::NounIsUnlocked>},
    {45, "NounIsEdible", {}, Condition<tokens::NounIsEdible>},
    {46, "NounIsDrinkable", {}, Condition<tokens::NounIsDrinkable>},
    {47, "NounIsPoisonous", {}, Condition<tokens::NounIsPoisonous>},
    {48, "NounIsMovable", {}, Condition<tokens::NounIsMovable>},
    {49, "NounPointsEqual", {Number}, Condition<tokens::NounPointsEqual>},
    {50, "NounPointsGT", {Number}, Condition<tokens::NounPointsGT>},
    {51, "NounPointsLT", {Number}, Condition<tokens::NounPointsLT>},
    {52, "NounWeightEqual", {Number}, Condition<tokens::NounWeightEqual>},
    {53, "NounWeightGT", {Number}, Condition<tokens::NounWeightGT>},
    {54, "NounWeightLT", {Number}, Condition<tokens::NounWeightLT>},
    {55, "LightPresent", {}, Condition<tokens::LightPresent>},
    {56, "RoomNeedsLight", {}, Condition<tokens::RoomNeedsLight>},
    {57, "FlagOn", {Flag}, Condition<tokens::FlagOn>},
    {58, "FlagOff", {Flag}, Condition<tokens::FlagOff>},
    {59, "ScoreEquals", {Number}, Condition<tokens::ScoreEquals>},
    {60, "ScoreGT", {Number}, Condition<tokens::ScoreGT>},
    {61, "ScoreLT", {Number}, Condition<tokens::ScoreLT>},
    {62, "NumberEquals", {Number}, Condition<tokens::NumberEquals>},
    {63, "NumberGT", {Number}, Condition<tokens::NumberGT>},
    {64, "NumberLT", {Number}, Condition<tokens::NumberLT>},
    {65, "AnswerIsCorrect", {}, Condition<tokens::AnswerIsCorrect>},
    {66, "AnswerIsWrong", {}, Condition<tokens::AnswerIsWrong>},
    {67, "TurnsEqual", {Number}, Condition<tokens::TurnsEqual>},
    {68, "TurnsGT", {Number}, Condition<tokens::TurnsGT>},
    {69, "TurnsLT", {Number}, Condition<tokens::TurnsLT>},
    {70, "CounterEquals", {Counter, Number}, Condition<tokens::CounterEquals>},
    {71, "CounterGT", {Counter, Number}, Condition<tokens::CounterGT>},
    {72, "CounterLT", {Counter, Number}, Condition<tokens::CounterLT>},
    {73, "VariableEquals", {Variable, Number}, Condition<tokens::VariableEquals>},
    {74, "VariableGT", {Variable, Number}, Condition<tokens::VariableGT>},
    {75, "VariableLT", {Variable, Number}, Condition<tokens::VariableLT>},
    {76, "CompareVariables", {Variable, Variable}, Condition<tokens::CompareVariables>},
    {77, "VariableChance", {Variable, Number}, Condition<tokens::VariableChance>},
    {78, "NamePresent", {}, Condition<tokens::NamePresent>},
    {79, "NameIs", {Creature}, Condition<tokens::NameIs>},
    {80, "NounIs", {Thing}, Condition<tokens::NounIs>},
    {81, "ObjectIs", {Thing}, Condition<tokens::ObjectIs>},
    {82, "SomethingInside", {Place}, Condition<tokens::SomethingInside>},
    {83, "Chance", {Number}, Condition<tokens::Chance>},
    {84, "PromptForYes", {}, Condition<tokens::PromptForYes>},
    {85, "PromptForNo", {}, Condition<tokens::PromptForNo>},
    {86, "VerbIsDirection", {}, Condition<tokens::VerbIsDirection>},
    {87, "NounIsCreature", {}, Condition<tokens::NounIsCreature>},
    {88, "ObjectIsCreature", {}, Condition<tokens::ObjectIsCreature>},
    {89, "ObjectPresent", {}, Condition<tokens::ObjectPresent>},
    {90, "NOT", {}, Connective},
    {91, "OR", {}, Connective},
    {92, "GoToRoom", {Room}, Action<tokens::GoToRoom>},
    {93, "GoToRandomRoom", {Room, Room}, Action<tokens::GoToRandomRoom>},
    {94, "StoreCurrentRoom", {Variable}, Action<tokens::StoreCurrentRoom>},
    {95, "StoreNounNumber", {Variable}, Action<tokens::StoreNounNumber>},
    {96, "StoreObjectNumber", {Variable}, Action<tokens::StoreObjectNumber>},
    {97, "GoToVariableRoom", {Variable}, Action<tokens::GoToVariableRoom>},
    {98, "SendToVariableRoom", {Thing, Variable}, Action<tokens::SendToVariableRoom>},
    {99, "GetVariableThing", {Variable}, Action<tokens::GetVariableThing>},
    {100, "PrintVariableMessage", {Variable}, Action<tokens::PrintVariableMessage>},
    {101, "GetThing", {Thing}, Action<tokens::GetThing>},
    {102, "WearThing", {Thing}, Action<tokens::WearThing>},
    {103, "DropThing", {Thing}, Action<tokens::DropThing>},
    {104, "RemoveThing", {Thing}, Action<tokens::RemoveThing>},
    {105, "GetNoun", {}, Action<tokens::GetNoun>},
    {106, "WearNoun", {}, Action<tokens::WearNoun>},
    {107, "DropNoun", {}, Action<tokens::DropNoun>},
    {108, "RemoveNoun", {}, Action<tokens::RemoveNoun>},
    {109, "DropEverything", {}, Action<tokens::DropEverything>},
    {110, "RemoveEverything", {}, Action<tokens::RemoveEverything>},
    {111, "KillPlayer", {}, Action<tokens::KillPlayer>},
    {112, "PutInCurrentRoom", {Thing}, Action<tokens::PutInCurrentRoom>},
    {113, "SendToRoom", {Thing, Place}, Action<tokens::SendToRoom>},
    {114, "PutNounInCurrentRoom", {}, Action<tokens::PutNounInCurrentRoom>},
    {115, "SendNounToRoom", {Place}, Action<tokens::SendNounToRoom>},
    {116, "SendAllCarriedTo", {Place}, Action<tokens::SendAllCarriedTo>},
    {117, "SendTreasuresTo", {Place, Number}, Action<tokens::SendTreasuresTo>},
    {118, "RelocateAll", {Place, Place}, Action<tokens::RelocateAll>},
    {119, "Destroy", {Thing}, Action<tokens::Destroy>},
    {120, "DestroyNoun", {}, Action<tokens::DestroyNoun>},
    {121, "SwapLocations", {Thing, Thing}, Action<tokens::SwapLocations>},
    {122, "SendToItem", {Thing, Thing}, Action<tokens::SendToItem>},
    {123, "SendNounToItem", {Thing}, Action<tokens::SendNounToItem>},
    {124, "StartFollowing", {Creature}, Action<tokens::StartFollowing>},
    {125, "StopFollowing", {Creature}, Action<tokens::StopFollowing>},
    {126, "SendFollowersTo", {Room}, Action<tokens::SendFollowersTo>},
    {127, "RedirectTo", {}, Action<tokens::RedirectTo>},
    {128, "RandomMessage", {Message, Message}, Action<tokens::RandomMessage>},
    {129, "ListContents", {Place}, Action<tokens::ListContents>},
    {130, "SetOpen", {Noun}, Action<tokens::SetOpen>},
    {131, "SetClosed", {Noun}, Action<tokens::SetClosed>},
    {132, "SetLocked", {Noun}, Action<tokens::SetLocked>},
    {133, "SetUnlocked", {Noun}, Action<tokens::SetUnlocked>},
    {134, "SetNounOpen", {}, Action<tokens::SetNounOpen>},
    {135, "SetNounClosed", {}, Action<tokens::SetNounClosed>},
    {136, "SetNounLocked", {}, Action<tokens::SetNounLocked>},
    {137, "SetNounUnlocked", {}, Action<tokens::SetNounUnlocked>},
    {138, "ReportScore", {}, Action<tokens::ReportScore>},
    {139, "PlusScore", {Number}, Action<tokens::PlusScore>},
    {140, "MinusScore", {Number}, Action<tokens::MinusScore>},
    {141, "ReportInventory", {}, Action<tokens::ReportInventory>},
    {142, "PauseForReturn", {}, Action<tokens::PauseForReturn>},
    {143, "TimePasses", {}, Action<tokens::TimePasses>},
    {144, "WaitSeconds", {Number}, Action<tokens::WaitSeconds>},
    {145, "ClearScreen", {}, Action<tokens::ClearScreen>},
    {146, "DescribeThing", {Thing}, Action<tokens::DescribeThing>},
    {147, "LookAround", {}, Action<tokens::LookAround>},
    {148, "PrintMessage", {Message}, Action<tokens::PrintMessage>},
    {149, "BlankLine", {}, Action<tokens::BlankLine>},
    {150, "Tone", {Number, Number}, Action<tokens::Tone>},
    {151, "GetNumberInput", {Number, Number}, Action<tokens::GetNumberInput>},
    {152, "AskQuestion", {Question}, Action<tokens::AskQuestionToken>},
    {153, "ChangePassage", {Number, Room}, Action<tokens::ChangePassage>},
    {154, "TurnFlagOn", {Flag}, Action<tokens::TurnFlagOn>},
    {155, "TurnFlagOff", {Flag}, Action<tokens::TurnFlagOff>},
    {156, "ToggleFlag", {Flag}, Action<tokens::ToggleFlag>},
    {157, "TurnCounterOn", {Counter}, Action<tokens::TurnCounterOn>},
    {158, "TurnCounterOff", {Counter}, Action<tokens::TurnCounterOff>},
    {159, "SetVariableTo", {Variable, Number}, Action<tokens::SetVariableTo>},
    {160, "AddToVariable", {Variable, Number}, Action<tokens::AddToVariable>},
    {161, "SubtractFromVariable", {Variable, Number}, Action<tokens::SubtractFromVariable>},
    {162, "AddVariables", {Variable, Variable}, Action<tokens::AddVariables>},
    {163, "SubtractVariables", {Variable, Variable}, Action<tokens::SubtractVariables>},
    {164, "RandomVariable", {Variable, Number}, Action<tokens::RandomVariable>},
    {165, "NounToVariable", {Variable}, Action<tokens::NounToVariable>},
    {166, "ObjectToVariable", {Variable}, Action<tokens::ObjectToVariable>},
    {167, "WinGame", {}, Action<tokens::WinGame>},
    {168, "EndGame", {}, Action<tokens::EndGame>},
    {169, "NextCommand", {}, Action<tokens::NextCommand>},
    {170, "StopCommands", {}, Action<tokens::StopCommands>},
    {171, "DoneWithTurn", {}, Action<tokens::DoneWithTurn>},
}};

// This row lies outside kTokens, so TokenByName can never return it and the static_assert does not
// check it. It is reached only through TokenRowFor's range check. Its empty params make
// TokenParamCount give 0 for bad numbers.
constexpr TokenRow kIllegalToken{-1, "", {}, IllegalToken};

// Every token has its row, in number order, with a name.
constexpr bool IsInNumberOrder() {
  // The loop runs during compilation because the function is constexpr and only called from the
  // static_assert. The index is known to be non-negative here, so the cast to size_t is exact.
  for (int i = 0; i <= kLastToken; ++i) {
    const TokenRow& row = kTokens[static_cast<std::size_t>(i)];
    // A row placed out of order, such as {5, ...} at index 4, or a duplicated number, makes this
    // return false and stops the build.
    if (row.number != i || row.name.empty()) return false;
  }
  return true;
}
// The array has no default constructor for TokenRow, so a short initialiser list already fails.
// This assertion adds the order and name checks.
static_assert(IsInNumberOrder(), "one row per token, in number order, each with its name");

}  // namespace

// The reference is to the namespace-scope constexpr array, so it stays valid for the whole
// program.
const std::array<TokenRow, kLastToken + 1>& TokenTable() { return kTokens; }

const TokenRow& TokenRowFor(int token) {
  // Both ends are checked. For example, 172 and -3 both get kIllegalToken, while 90 gets the NOT
  // row and 171 the DoneWithTurn row.
  if (token < 0 || token > kLastToken) return kIllegalToken;
  // The cast is safe after the check above, which proves 0 <= token <= 171.
  return kTokens[static_cast<std::size_t>(token)];
}

// The result is 0, 1 or 2 and fits in int. Illegal numbers give 0, so no parameter values are
// consumed after them.
int TokenParamCount(int token) { return static_cast<int>(TokenRowFor(token).params.size()); }

std::optional<int> TokenByName(std::string_view name) {
  // A linear scan over all 172 rows in number order, using exact, case-sensitive string_view
  // comparison. If two rows shared a name, the lower number would be returned.
  for (const TokenRow& row : kTokens) {
    if (row.name == name) return row.number;
  }
  // Unknown names, including any spelling that differs in case, give nullopt rather than the
  // illegal row.
  return std::nullopt;
}

}  // namespace quelm
