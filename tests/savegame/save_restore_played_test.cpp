// SAVE and RESTORE played by the quelm program: within one game, and across two runs of it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::AfterStartUp;
using testing::PlayedGame;
using testing::Prompt;
using testing::ProgramRun;
using testing::RunQuelm;

// A hall with a vault (3 points) to the north.
json SaveVault() {
  return json::parse(R"({"name": "VAULT", "rooms": [
    {"key": "hall", "name": "Hall", "description": ["A plain hall."], "exits": {"north": "vault"}},
    {"key": "vault", "name": "Vault", "description": ["A cold vault."], "points": 3, "exits": {"south": "hall"}}
  ]})");
}

std::string Report(int turns, int saves, int restores) {
  return "You have seen 2 locations (out of 2), in " + std::to_string(turns) + " turns.\n" +
         "Your score is 3 out of a possible 3 points.\n" + "(This game was saved " + std::to_string(saves) +
         " times and restored " + std::to_string(restores) + " times.)\n";
}
const std::string kSaveAsVault = "Name to save under (1-8 characters, CR to abort): VAULT\n";
const std::string kRestoreVault =
    "Saved files on this disk: VAULT\n\nName saved under (1-8 characters, CR to abort): VAULT\n\n";

TEST(PlayedSave, SaveWalkOnRestoreAndTheScoreCountsBoth) {
  PlayedGame game(SaveVault().dump());
  // The restored game had 2 turns (N and SAVE); SCORE is the third.
  EXPECT_EQ(game.PlayAfterStartUp("n\nsave\nvault\ns\nrestore\nvault\nscore\n"),
            "\n\nA plain hall.\n" + Prompt("N") + "A cold vault.\n" + Prompt("SAVE") + kSaveAsVault +  //
                Prompt("S") + "A plain hall.\n" +                                                     //
                Prompt("RESTORE") + kRestoreVault + "A cold vault.\n" +                               //
                Prompt("SCORE") + Report(3, 1, 1) + "\nWhat Now? \n" + Report(3, 1, 1));
  // The SAVE sentence was counted before the file was written.
  EXPECT_EQ(game.dir().Read("VAULT.$AV").substr(0, 23), "VAULT.DAT\r\n3\r\n2\r\n1\r\n0\r\n");
}

TEST(PlayedSave, AGameSavedInOneRunIsRestoredInTheNext) {
  PlayedGame game(SaveVault().dump());
  game.PlayAfterStartUp("n\nsave\nvault\n");
  // The game's name in another case is the same game: its identity is upper case.
  const ProgramRun run = RunQuelm({"--seed", "1", game.dir().str() + "/vault"}, "restore\nvault\nn\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(AfterStartUp(run.out), "\n\nA plain hall.\n" + Prompt("RESTORE") + kRestoreVault + "A cold vault.\n" +
                                       Prompt("N") + "You can't go north from here!\n" + "\nWhat Now? \n" +
                                       Report(3, 1, 1));
}

}  // namespace
}  // namespace quelm
