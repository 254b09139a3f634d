#pragma once
// What the fuzz targets share: a small game with a little of everything (rooms that need light,
// containers, a locked chest, adjectives and synonyms, creatures friendly and hostile, questions,
// placeholders and meta-commands), compiled once per process into a scratch directory, and a
// game in this process on the plain front end that loads it and plays typed lines through the
// real turn loop.
//
// The ends a run can reach (the end of the typed input, the game's end, a broken game file) all
// end it with the one GameEnd, which the fuzz game catches as main does.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/disk_file_system.h"
#include "console/frontend/plain_console.h"
#include "console/printer.h"
#include "game/game.h"
#include "gamefile/game_writer.h"

namespace quelm::fuzz {

inline constexpr const char* kBaseName = "FUZZ";

// The fixture game's files, compiled once.
const std::vector<gamefile::GameFile>& FixtureFiles();

// A directory of this process, made on first use and removed at exit, holding the fixture game.
const std::string& ScratchDirectory();

// Writes one file into the scratch directory.
void WriteScratchFile(const std::string& name, const std::string& bytes);

// Typed lines from fuzz input: the bytes as they are, each "\n" ending a line, and a last line
// end added when the input lacks one.
std::string TypedLines(const std::uint8_t* data, std::size_t size);

class FuzzGame {
 public:
  // input: the typed lines, each ended by "\n".
  explicit FuzzGame(const std::string& input);
  // Writes the screen text to standard error when QUELM_FUZZ_SHOW is set.
  ~FuzzGame();

  Game& game() { return game_; }
  World& world() { return game_.world; }

  // Reads the game in the scratch directory as start-up does; false when the loader refuses it.
  bool Load();
  // The fixture game as loaded once by this process (the targets that fuzz something other than
  // the game files start from it; reading the files every time would cost most of the run).
  void LoadFixture();
  // Start-up's part after loading: the introduction and the first room description. Then the
  // turn loop until the input or the game ends.
  void PlayFromStart();
  // The whole start-up of the game in the scratch directory (title screen, loading, introduction,
  // instructions, first room description), then the turn loop until the input or the game ends.
  void StartUpAndPlay();
  // The turn loop alone, until the input or the game ends.
  void Play();

 private:
  // What start-up sets around loading.
  void SetStartState();
  // Runs a step of the game; the end of input and a fatal game-file report end it quietly.
  template <class Step>
  void Guarded(Step step);

  std::istringstream input_;
  std::ostringstream output_;
  PlainConsole console_;
  DiskFileSystem disk_;
  FilePrinter printer_;  // no file: never ready
  Game game_;
};

}  // namespace quelm::fuzz
