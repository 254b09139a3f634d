#include "verbs/conversation.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the verbs land.
void TalkTo(Game&, std::string_view, std::string_view) {}
void AskAbout(Game&, std::string_view, std::string_view) {}
void ShowHelp(Game&) {}
void WaitTurn(Game&) {}
void Yell(Game&) {}
void ConfirmQuit(Game&) {}
}  // namespace quelm
