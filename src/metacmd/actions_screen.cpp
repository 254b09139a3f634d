// Actions that print the adventure's texts and lists, pause, wait, sound, clear the screen and ask
// the player questions.

#include <algorithm>

#include "fate/score.h"
#include "metacmd/token_handlers.h"
#include "metacmd/questions.h"
#include "verbs/conversation.h"
#include "verbs/taking.h"
#include "world/describe/message_printer.h"
#include "world/describe/room_description.h"

namespace quelm::tokens {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

ActionFlow PrintVariableMessage(TokenContext& t) {
  if (IsVariableIndex(t.p1)) PrintText(t.game, TextKind::Message, t.state().variables[t.p1]);
  return kGoOn;
}
// One of the messages p1 to p2.
ActionFlow RandomMessage(TokenContext& t) {
  PrintText(t.game, TextKind::Message, t.p1 + t.game.Random(t.p2 - t.p1 + 1));
  return kGoOn;
}
// The nouns directly at p1, listed as a room's nouns are.
ActionFlow ListContents(TokenContext& t) { ListNouns(t.game, t.p1, 1); return kGoOn; }
ActionFlow ReportScore(TokenContext& t) { ShowScore(t.game); return kGoOn; }
ActionFlow ReportInventory(TokenContext& t) { ShowInventory(t.game); return kGoOn; }
ActionFlow PauseForReturn(TokenContext& t) { t.game.WaitForReturn(); return kGoOn; }
ActionFlow TimePasses(TokenContext& t) { WaitTurn(t.game); return kGoOn; }
// The milliseconds are a 16-bit number: from 66 seconds on they wrap, and a negative wait is none.
ActionFlow WaitSeconds(TokenContext& t) {
  const std::int16_t milliseconds = Wrap16(t.p1 * kMillisecondsPerSecond);
  if (milliseconds > 0) t.game.console.Delay(milliseconds);
  return kGoOn;
}
ActionFlow ClearScreen(TokenContext& t) {
  t.game.console.ClearWindow();
  t.game.out.page.Reset();
  return kGoOn;
}
ActionFlow DescribeThing(TokenContext& t) {
  if (t.world().IsRoom(t.p1)) PrintText(t.game, TextKind::RoomDescription, t.p1);
  else if (t.world().IsNoun(t.p1)) PrintText(t.game, TextKind::NounDescription, t.p1);
  else if (t.world().IsCreature(t.p1)) PrintText(t.game, TextKind::CreatureDescription, t.p1);
  return kGoOn;
}
// A full description now, as on entering the room.
ActionFlow LookAround(TokenContext& t) {
  t.world().Room(t.state().currentRoom).visited = false;
  t.state().lastDescribedRoom = -1;
  DescribeRoom(t.game);
  return kGoOn;
}
ActionFlow PrintMessage(TokenContext& t) { PrintText(t.game, TextKind::Message, t.p1); return kGoOn; }
ActionFlow BlankLine(TokenContext& t) {
  t.game.out.BlankLine();
  t.game.CountLine();
  return kGoOn;
}
ActionFlow Tone(TokenContext& t) {
  t.game.console.Tone(t.p1, std::max<int>(t.p2, 0));
  return kGoOn;
}
ActionFlow GetNumberInput(TokenContext& t) { AskForNumber(t.game, t.p1, t.p2); return kGoOn; }
ActionFlow AskQuestionToken(TokenContext& t) { AskQuestion(t.game, t.p1); return kGoOn; }

}  // namespace quelm::tokens
