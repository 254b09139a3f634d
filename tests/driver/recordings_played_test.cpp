// Recordings, played: a session recorded with --record and replayed with --replay and the same
// seed gives the same screen, key explanation, pause, function key, undo and death included;
// /RECORD, /REPLAY and /STOP in the game, their names checked like save names.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::ReadFile;

// A meadow with a coin, a den to the north where a troll loses patience after two turns.
json Den() {
  // The hostile troll in the den is what kills the player in the recorded session, and the spare
  // lives with a resurrection room make the game ask about resurrection and go on instead of
  // ending.
  return json::parse(R"({
    "name": "DEN", "lives": 2, "resurrectionRoom": "meadow",
    "rooms": [
      {"key": "meadow", "name": "Meadow", "description": ["A quiet meadow."], "exits": {"north": "den"}},
      {"key": "den", "name": "Den", "description": ["A smelly den."], "exits": {"south": "meadow"}}
    ],
    "nouns": [
      {"name": "COIN", "adjective": "GOLD", "shortDescription": "a gold coin", "location": "meadow", "points": 5,
       "isMovable": true, "weight": 1, "size": 1}
    ],
    "creatures": [
      {"name": "TROLL", "shortDescription": "A troll glowers at you.", "location": "den", "isHostile": true,
       "turnsTolerated": 2, "attacksTolerated": 100}
    ]
  })");
}

// Every run is plain and seeded with 5, the caller's options follow, and the game path comes last,
// so a recording and its replay see the same random choices and differ only in --record or
// --replay.
testing::ProgramRun PlayWith(const PlayedGame& game, const std::vector<std::string>& options, const std::string& input) {
  std::vector<std::string> arguments = {"--plain", "--seed", "5"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(game.GamePath());
  return testing::RunProgram(testing::QuelmBinary(), arguments, input);
}

TEST(Recordings, ARecordingReplayedWithTheSameSeedGivesTheSameSession) {
  PlayedGame game(Den().dump());
  // The recording sits in the game's own directory, so the replay run below reads exactly what the
  // recorded run wrote.
  const std::string recording = game.dir().str() + "/session.txt";
  // "?" explains the keys and pauses; Esc ";" is F1; the troll kills, and the player comes back.
  const std::string typed = "get coin\n?\n\n/undo\n\x1b;coin\nn\nwait\ny\nsave\nback\ni\n";
  const testing::ProgramRun recorded = PlayWith(game, {"--record", recording}, typed);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  ASSERT_NE(recorded.out.find("Would you like me to try to get you resurrected?.... Y\n"), std::string::npos)
      << recorded.out;
  // The file holds the typed bytes exactly, including the Esc key, the empty line that answers the
  // pause and the Y to the resurrection question.
  EXPECT_EQ(ReadFile(recording), typed);

  // The recorded SAVE BACK left a save file behind. Removing it means the replay's SAVE meets the
  // directory as the recording found it, so the two screens can match.
  std::remove((game.dir().str() + "/BACK.$AV").c_str());
  // The replay gets no keyboard input at all, so every line it plays must come from the recording.
  const testing::ProgramRun replayed = PlayWith(game, {"--replay", recording}, "");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_EQ(replayed.out, recorded.out);
}

TEST(Recordings, AReplayHandsBackToTheKeyboard) {
  PlayedGame game(Den().dump());
  const std::string recording = game.dir().str() + "/start.txt";
  // The first line ends in a carriage return and a line feed. The screen shows GET COIN, so the
  // replay takes that ending as a single line end. After the file's two lines, the DROP COIN typed
  // at the keyboard is read.
  std::ofstream(recording) << "get coin\r\ni\n";
  const testing::ProgramRun run = PlayWith(game, {"--replay", recording}, "drop coin\n");
  EXPECT_EQ(testing::AfterStartUp(run.out),
            "\n\nA quiet meadow.\n  a gold coin \n" + Prompt("GET COIN") + "You are now carrying the gold coin.\n" +
                Prompt("I") + "You are carrying the following:\n  gold coin\n" + Prompt("DROP COIN") +
                "You drop the gold coin.\n" + testing::kLastPrompt +
                testing::ScoreReport(1, 2, 3, 5, 5));
}

TEST(Recordings, UnusableRecordingFilesEndTheRunBeforeTheGame) {
  PlayedGame game(Den().dump());
  // A replay file that cannot be read ends the run with exit code 1 and only an error on stderr.
  // Nothing at all reaches the screen.
  const testing::ProgramRun missing = PlayWith(game, {"--replay", game.dir().str() + "/none.txt"}, "");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "quelm: cannot read " + game.dir().str() + "/none.txt\n");
  // A record path whose directory does not exist is refused the same way, before any game text.
  const testing::ProgramRun unwritable = PlayWith(game, {"--record", game.dir().str() + "/no/such/dir.txt"}, "");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_EQ(unwritable.err, "quelm: cannot write " + game.dir().str() + "/no/such/dir.txt\n");
}

TEST(Recordings, RecordReplayAndStopInTheGame) {
  PlayedGame game(Den().dump());
  // /RECORD with no name and /RECORD ../x both get the usage message. /STOP with nothing running
  // only says so. A name keeps its stem and takes .REC, so walk.txt becomes WALK.REC.
  const std::string screen = game.PlayAfterStartUp(
      "/record\n/record ../x\n/stop\n/record walk.txt\nget coin\ni\n/stop\n/replay walk\n/replay nothing\n");
  // The closing /STOP is written to the file too, so replaying WALK later ends by typing it again.
  EXPECT_EQ(game.dir().Read("WALK.REC"), "get coin\ni\n/stop\n");
  EXPECT_EQ(screen,
            "\n\nA quiet meadow.\n  a gold coin \n" + Prompt("/RECORD") + "/RECORD needs a name: /RECORD NAME\n" +
                Prompt("/RECORD ../X") + "/RECORD needs a name: /RECORD NAME\n" +  // cut at the "."
                Prompt("/STOP") + "Nothing is being recorded or replayed.\n" +     //
                Prompt("/RECORD WALK.TXT") + "Recording the lines you type in WALK.REC.\n" +
                Prompt("GET COIN") + "You are now carrying the gold coin.\n" +
                Prompt("I") + "You are carrying the following:\n  gold coin\n" +  //
                Prompt("/STOP") + "Recording stopped.\n" +                         //
                Prompt("/REPLAY WALK") + "Replaying WALK.REC.\n" +                 // typed as if from the keyboard
                Prompt("GET COIN") + "You already have the gold coin!\n" +
                Prompt("I") + "You are carrying the following:\n  gold coin\n" +  //
                Prompt("/STOP") + "Nothing is being recorded or replayed.\n" +     // the replay's last line

                Prompt("/REPLAY NOTHING") + "File not found, can't replay NOTHING.REC\n" + testing::kLastPrompt +
                testing::ScoreReport(1, 2, 4, 5, 5));
}

TEST(Recordings, ANameThatCouldLeaveTheDirectoryIsRefused) {
  PlayedGame game(Den().dump());
  // A slash or a colon in the name gets the bad-name refusal, for /REPLAY just as for /RECORD.
  const std::string screen = game.PlayAfterStartUp("/record a/b\n/replay c:d\n");
  EXPECT_NE(screen.find(Prompt("/RECORD A/B") + "Bad file name - can't use it for a recording\n" +
                        Prompt("/REPLAY C:D") + "Bad file name - can't use it for a recording\n"),
            std::string::npos)
      << screen;
}

}  // namespace
}  // namespace quelm
