#pragma once
// The game in progress kept after every line, for a front end that can be closed at any moment
// without a word to the game (the browser page): a save file, written whole after each line
// typed at the prompt, brought back at start-up in place of the opening, and removed when the
// game ends. All of it does nothing when Game::keptGameFile is empty.

#include <optional>
#include <string>

namespace quelm {

struct Game;

// The file the browser keeps its game in. Not a NAME.$AV: RESTORE does not list it.
inline constexpr const char* kKeptGameFile = "KEPT.$KG";

// What start-up found of a kept game.
struct KeptGameOutcome {
  bool broughtBack = false;
  std::optional<std::string> refusal;  // a kept game refused as RESTORE refuses a bad save
};

// After loading: brings the kept game back (without counting a restore) and shows its room as
// RESTORE does. A kept game that is refused is removed, so the game starts afresh.
KeptGameOutcome BringBackKeptGame(Game& game);
// Writes the game as it stands to the kept file, replacing it whole.
void KeepGame(Game& game);
// The game has ended: nothing is left to bring back.
void DiscardKeptGame(Game& game);

}  // namespace quelm
