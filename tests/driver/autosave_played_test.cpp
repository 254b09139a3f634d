// A game stopped from outside in the middle of play: hang-up and terminate (and Ctrl-C in the
// plain front end) leave AUTOSAVE.$AV in the game's directory, say so on standard error, and end
// the program as the signal would; RESTORE lists the save and brings the game back as it was.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/played_game.h"
#include "support/temp_dir.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::ReadFile;

json AutosaveDen() {
  return json::parse(R"({
    "name": "DEN",
    "rooms": [
      {"key": "meadow", "name": "Meadow", "description": ["A quiet meadow."], "exits": {"north": "den"}},
      {"key": "den", "name": "Den", "description": ["A smelly den."], "exits": {"south": "meadow"}}
    ],
    "nouns": [
      {"name": "COIN", "adjective": "GOLD", "shortDescription": "a gold coin", "location": "meadow", "points": 5,
       "isMovable": true, "weight": 1, "size": 1}
    ]
  })");
}

struct StoppedRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Plays the typed lines with standard input left open, waits until the screen shows the text,
// then sends the signal.
StoppedRun PlayThenSignal(const PlayedGame& game, const std::string& typed, const std::string& shown, int signal) {
  const std::string outPath = game.dir().str() + "/screen.txt", errPath = game.dir().str() + "/errors.txt";
  int input[2];
  if (::pipe(input) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::close(input[1]);
    std::freopen(outPath.c_str(), "w", stdout);
    std::freopen(errPath.c_str(), "w", stderr);
    const std::string binary = testing::QuelmBinary(), path = game.GamePath();
    ::execl(binary.c_str(), binary.c_str(), "--plain", "--seed", "1", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  if (::write(input[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) ADD_FAILURE();
  for (int i = 0; i < 600 && ReadFile(outPath).find(shown) == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(child, signal);
  StoppedRun run;
  ::waitpid(child, &run.status, 0);
  ::close(input[1]);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  return run;
}

class StoppedGame : public ::testing::TestWithParam<int> {};

TEST_P(StoppedGame, IsSavedAndRestoresAsItWas) {
  const int signal = GetParam();
  PlayedGame game(AutosaveDen().dump());
  const StoppedRun run = PlayThenSignal(game, "get coin\nn\n", "What Now? N\n\nA smelly den.\n\nWhat Now? ", signal);
  if (signal == SIGINT) {
    ASSERT_TRUE(WIFEXITED(run.status)) << run.out;
    EXPECT_EQ(WEXITSTATUS(run.status), 130);
  } else {
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.out;
    EXPECT_EQ(WTERMSIG(run.status), signal);
  }
  const std::string save = game.dir().str() + "/AUTOSAVE.$AV";
  EXPECT_EQ(run.err, "quelm: the game was saved as " + save + "\n");
  ASSERT_TRUE(std::filesystem::exists(save));

  const std::string restored = game.PlayAfterStartUp("restore\nautosave\ni\n");
  EXPECT_NE(restored.find("Saved files on this disk: AUTOSAVE\n\nName saved under (1-8 characters, CR to abort): "
                          "AUTOSAVE\n\nA smelly den.\n" +
                          Prompt("I") + "You are carrying the following:\n  gold coin\n"),
            std::string::npos)
      << restored;
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedGame, ::testing::Values(SIGHUP, SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(StoppedGame, BeforePlayBeginsNothingIsSaved) {
  // At start-up's question the game has not begun.
  json den = AutosaveDen();
  den["instructions"] = json::array({"Type words."});
  PlayedGame game(den.dump());
  const StoppedRun run = PlayThenSignal(game, "", "Would you like to read the instructions ? ", SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(run.status));
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(std::filesystem::exists(game.dir().str() + "/AUTOSAVE.$AV"));
}

}  // namespace
}  // namespace quelm
