// SAVE and RESTORE played by the quelm program: within one game, and across two runs of it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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

// A save killed before its end left its temporary file; the next save of that name removes it,
// and leaves alone those of other names and of saves still running.
TEST(PlayedSave, TemporaryFilesThatKilledSavesLeftAreRemovedByTheNextSave) {
  PlayedGame game(SaveVault().dump());
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = ".VAULT.$AV." + std::to_string(gone) + ".0.tmp";
  const std::string otherName = ".OTHER.$AV." + std::to_string(gone) + ".0.tmp";
  const std::string running = ".VAULT.$AV." + std::to_string(::getpid()) + ".0.tmp";
  for (const std::string& name : {stale, otherName, running}) game.dir().Write(name, "VAULT.DAT\r\n");
  game.PlayAfterStartUp("save\nvault\n");
  EXPECT_FALSE(std::filesystem::exists(game.dir().path() / stale));
  EXPECT_TRUE(std::filesystem::exists(game.dir().path() / otherName));
  EXPECT_TRUE(std::filesystem::exists(game.dir().path() / running));
  EXPECT_TRUE(std::filesystem::exists(game.dir().path() / "VAULT.$AV"));
}

}  // namespace
}  // namespace quelm
