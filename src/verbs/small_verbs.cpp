// HELP, WAIT, YELL and QUIT.
#include <string>

#include "game/game.h"
#include "verbs/conversation.h"
#include "world/describe/message_printer.h"

namespace quelm {

void ShowHelp(Game& game) {
  const int room = game.world.state.currentRoom;
  if (game.world.TextRef(TextKind::Help, room).Exists()) {
    PrintText(game, TextKind::Help, room);
  } else {
    game.out.WriteLine("Sorry, you're on your own here.");
  }
}

void WaitTurn(Game& game) { game.out.WriteLine("Time passes..."); }

void Yell(Game& game) {
  game.out.BlankLine();
  game.out.WriteLine("YYYYAAAAAAAUUUUUUGGGGGGGHHHHHHH YAI YAI YOW! AAAAUUUUGGGHHHH!!");
  game.out.BlankLine();
  game.out.WriteLine("Your voice echoes loudly through the area, and the volume of ");
  game.out.WriteLine("your shriek causes the very ground to vibrate. You feel much ");
  game.out.WriteLine("better having let out some steam, but nothing else has changed.");
  game.out.BlankLine();
}

void ConfirmQuit(Game& game) {
  game.out.Write("Are you sure you want to quit now? (y/n) ");
  const std::string answer = game.ReadLine();
  if (answer == "YES" || answer == "Y") {
    // verbWord stays QUIT: the turn loop ends the game after this sentence.
    game.out.WriteLine("OK - quitting game.");
  } else {
    // No verb: the turn loop's end test, which reads verbWord, does not fire.
    game.parser.command.verbWord = "qwerty";
  }
}

}  // namespace quelm
