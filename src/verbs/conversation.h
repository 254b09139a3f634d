#pragma once
// Talking and asking, and the small verbs HELP, WAIT, YELL and QUIT.

#include <string_view>

namespace quelm {

struct Game;

void TalkTo(Game& game, std::string_view noun, std::string_view object);
void AskAbout(Game& game, std::string_view noun, std::string_view object);
void ShowHelp(Game& game);
void WaitTurn(Game& game);
void Yell(Game& game);
// Asks for confirmation; a "no" replaces verbWord so that the game goes on.
void ConfirmQuit(Game& game);

}  // namespace quelm
