// Death answered: the player may be brought back a limited number of times.
#include <optional>
#include <string>

#include "fate/score.h"
#include "game/game.h"
#include "world/describe/message_printer.h"

namespace quelm {
namespace {

enum class Offer { FirstTime, Again, NoneLeft };

// A life number below 1 can only come from an edited save file; it is taken as the first life,
// so that the player is always asked a question before an answer is read.
Offer OfferFor(const GameState& state) {
  if (state.lifeNumber > state.maxLives) return Offer::NoneLeft;
  return state.lifeNumber <= 1 ? Offer::FirstTime : Offer::Again;
}

constexpr const char* kAskFirstTime = "Would you like me to try to get you resurrected?.... ";
constexpr const char* kAskAgain = "Would you like me to try to get you resurrected again?.... ";

void AskFirstTime(Game& game) {
  game.out.WriteLine("Oh dear, you seem to have gotten yourself killed.");
  game.out.BlankLine();
  game.out.Write(kAskFirstTime);
}

void AskAgain(Game& game) {
  game.out.WriteLine("Oh you clumsy oaf, you've gone and done it again!");
  game.out.WriteLine("I don't know how long I can keep patching you up....");
  game.out.Write(kAskAgain);
}

// The answer to the question; interpreter lines typed there are run, and the question asked
// again, unless one of them took back the line that killed the player (then nothing).
std::optional<std::string> ReadAnswer(Game& game, const char* question) {
  std::string answer = game.ReadLine();
  while (game.interpreter && IsInterpreterLine(answer)) {
    game.interpreter->Run(game, answer);
    if (game.undo.LineTakenBack()) return std::nullopt;
    game.out.BlankLine();
    game.out.Write(question);
    answer = game.ReadLine();
  }
  return answer;
}

void ShowPoof(Game& game) {
  game.out.WriteLine("I'll try...but don't blame me if something goes wr@#%&&");
  game.out.BlankLine();
  game.out.WriteLine("                 ---- POOF----");
  game.out.BlankLine();
  game.out.WriteLine("You are engulfed in a cloud of thick orange smoke, and");
  game.out.WriteLine("you emerge coughing and gasping, and find that");
  game.out.WriteLine("you must start all over ...");
  game.out.BlankLine();
}

}  // namespace

void Resurrect(Game& game) {
  GameState& state = game.world.state;
  state.newLifeStarted = false;
  game.out.BlankLine();
  state.playerDead = false;
  // Nothing more of the line that killed the player is run.
  game.parser.moreSentences = false;

  const char* question = kAskFirstTime;
  switch (OfferFor(state)) {
    case Offer::FirstTime: AskFirstTime(game); break;
    case Offer::Again: AskAgain(game); question = kAskAgain; break;
    case Offer::NoneLeft:
      state.playerDead = true;
      game.out.WriteLine("I'm all out of orange smoke, and you've used all of");
      game.out.WriteLine("your available lives. Better luck next time!");
      return;
  }

  const std::optional<std::string> typed = ReadAnswer(game, question);
  if (!typed) return;
  const std::string& answer = *typed;
  game.out.BlankLine();
  if (answer.empty() || answer[0] != 'Y') {
    state.playerDead = true;
    game.out.WriteLine("OKay. If you're so smart, do it yourself! I'm leaving!");
    return;
  }

  state.newLifeStarted = true;
  state.lifeNumber = Add16(state.lifeNumber, 1);
  state.currentRoom = state.resurrectionRoom;
  ShowPoof(game);
  // The room is shown without touching lastDescribedRoom: the next room description takes the
  // room as newly entered.
  game.out.page.Reset(9);
  PrintText(game, TextKind::RoomDescription, state.currentRoom);
}

}  // namespace quelm
