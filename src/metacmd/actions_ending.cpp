// Actions that end the command, the command set, the turn or the game.

#include "metacmd/token_handlers.h"

namespace quelm::tokens {
// No later pass, no presence check and no built-in verb handles the sentence.
ActionFlow KillPlayer(TokenContext& t) {
  t.state().playerDead = true;
  t.game.parser.continueTurn = false;
  return ActionFlow::EndSet;
}
// The engine follows the redirection: it needs the set it is working through.
ActionFlow RedirectTo(TokenContext&) { return ActionFlow::Redirect; }
// The turn loop ends the game when it next looks at the room's flags.
ActionFlow WinGame(TokenContext& t) {
  t.world().Room(t.state().currentRoom).winsGame = true;
  return ActionFlow::Continue;
}
ActionFlow EndGame(TokenContext& t) {
  t.world().Room(t.state().currentRoom).endsGame = true;
  return ActionFlow::Continue;
}
ActionFlow NextCommand(TokenContext&) { return ActionFlow::EndCommand; }
// The built-in verbs may still act.
ActionFlow StopCommands(TokenContext&) { return ActionFlow::EndSet; }
ActionFlow DoneWithTurn(TokenContext& t) {
  t.game.parser.continueTurn = false;
  return ActionFlow::EndSet;
}

}  // namespace quelm::tokens
