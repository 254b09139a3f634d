/*
 * Compiles the fixture game below once into game files, writes them into a scratch directory made
 * on first use and removed at exit, and runs one game per FuzzGame against them. FuzzGame's
 * console reads the typed input from a string and writes into memory, so a run touches the disk
 * only through the scratch directory. A run loads the game, either by reading the files (Load) or
 * by copying a World read once (LoadFixture), and then plays through one of the three play
 * methods. Each play method runs inside Guarded, so the end of the typed input or a fatal report
 * ends the run quietly. The destructor deletes every file the run added, so each run starts from
 * the fixture's files alone.
 */
#include "fuzz_game.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/game_end.h"
#include "driver/startup.h"
#include "driver/turn_loop.h"
#include "gamefile/game_builder.h"
#include "world/describe/message_printer.h"
#include "world/describe/room_description.h"
#include "world/loader.h"

namespace quelm::fuzz {
namespace {

// Thrown in place of ending the program: at the end of the typed input, and by the exit clean-up
// that a fatal game-file report runs before it would exit.

// Rooms: hall 2 (start), cellar 3 (needs any light), tower 4 (needs the lamp), pit 5 (kills),
// throne 6 (wins), garden 7 (a cat and a hostile wolf). Nouns from 300, creatures from
// 500, in list order.
constexpr const char* kFixtureGame = R"({
  "name": "FUZZ",
  "treasureRoom": "throne",
  "lives": 2,
  "intro": ["You are here to be fuzzed. #VAR1# and #CTR2#."],
  "title": ["COLOR LIGHTCYAN YELLOW BLUE RED LIGHTGRAY", "", "F U Z Z", "  a game to be broken  ", "END OF FILE"],
  "instructions": ["Type what you want to do.", "", "END OF FILE", "Never shown."],
  "questions": [
    {"question": "What colour is the sky?", "answer": "BLUE"},
    {"question": "What is six times seven?", "answer": "42"}
  ],
  "messages": {
    "1": ["Welcome, $NAME$. You typed $VERB$ $ADJECTIVE$ $NOUN$ $PREPOSITION$ $OBJECT$."],
    "2": ["Variable one is #VAR1#, counter two is #CTR2#, a broken #VAR99# and #CTR#."],
    "3": ["Bill shrugs."],
    "4": ["The troll snarls."],
    "5": ["Right!"],
    "6": ["Wrong.", "Quite wrong."]
  },
  "verbSynonyms": {"GET": ["GRAB", "SNATCH"], "DUMMY_VERB1": ["RUB", "POLISH"], "DUMMY_VERB2": ["XYZZY"]},
  "rooms": [
    {"key": "hall", "name": "Great Hall", "description": ["A hall with a door north and stairs down."],
     "help": ["Try the cellar."], "special": ["Something special: $NOUN$."],
     "specialVerb": "JUMP", "specialWords": ["JUMP", "LEAP"], "specialDestination": "garden",
     "exits": {"north": "tower", "down": "cellar", "south": "garden", "east": {"message": 6}, "west": "pit",
               "up": "throne", "enter": 999, "exit": -5}},
    {"key": "cellar", "name": "Cellar", "lightRequirement": 1, "points": 5,
     "description": ["A damp cellar."], "exits": {"up": "hall", "southeast": "garden"}},
    {"key": "tower", "name": "Tower", "lightRequirement": "lamp", "hasDoor": true, "specialKeyNoun": "key",
     "description": ["A tall tower."], "exits": {"south": "hall"}},
    {"key": "pit", "name": "Pit", "killsPlayer": true, "description": ["You fall into a pit."]},
    {"key": "throne", "name": "Throne Room", "winsGame": true, "description": ["You have won."]},
    {"key": "garden", "name": "Garden", "description": ["A garden."], "exits": {"north": "hall", "northwest": "hall"}}
  ],
  "nouns": [
    {"key": "lamp", "name": "LAMP", "adjective": "BRASS", "shortDescription": "a brass lamp", "location": "hall",
     "isMovable": true, "isLightSource": true, "weight": 2, "size": 2,
     "description": ["A brass lamp."], "turn": ["Click."]},
    {"key": "box", "name": "BOX", "adjective": "TIN", "shortDescription": "a tin box", "location": "hall",
     "isMovable": true, "isOpenable": true, "isOpen": true, "weight": 1, "size": 5, "description": ["A box."]},
    {"key": "key", "name": "KEY", "adjective": "SMALL", "synonyms": ["KEY", "LATCHKEY"],
     "shortDescription": "a small key", "location": "box", "isMovable": true, "weight": 1, "size": 1},
    {"key": "chest", "name": "CHEST", "adjective": "IRON", "shortDescription": "an iron chest", "location": "hall",
     "isOpenable": true, "isLockable": true, "isLocked": true, "keyNoun": "key", "size": 10},
    {"key": "coin", "name": "COIN", "adjective": "GOLD", "shortDescription": "a gold coin", "location": "chest",
     "isMovable": true, "points": 10, "weight": 1, "size": 1},
    {"key": "coin2", "name": "COIN", "adjective": "SILVER", "shortDescription": "a silver coin", "location": "hall",
     "isMovable": true, "points": 3, "weight": 1, "size": 1},
    {"key": "coin3", "name": "COIN", "adjective": "COPPER", "shortDescription": "a copper coin", "location": "hall",
     "isMovable": true, "weight": 1, "size": 1},
    {"key": "coat", "name": "COAT", "adjective": "RED", "shortDescription": "a red coat", "location": "worn",
     "isMovable": true, "isWearable": true, "weight": 2, "size": 3},
    {"key": "bread", "name": "BREAD", "shortDescription": "some bread", "location": "carried", "isPlural": true,
     "isMovable": true, "isEdible": true, "weight": 1, "size": 1},
    {"key": "wine", "name": "WINE", "shortDescription": "some wine", "location": "cellar", "isMovable": true,
     "isDrinkable": true, "isPoisonous": true, "weight": 1, "size": 1},
    {"key": "gun", "name": "GUN", "shortDescription": "a gun", "location": "carried", "isMovable": true,
     "canShoot": true, "shotsLeft": 2, "weight": 2, "size": 2},
    {"key": "book", "name": "BOOK", "synonyms": ["BOOK", "TOME"], "shortDescription": "a book", "location": "hall",
     "isMovable": true, "isReadable": true, "text": ["It reads: #VAR2#."], "weight": 1, "size": 1},
    {"key": "button", "name": "BUTTON", "shortDescription": "a button", "location": "hall", "positionText": "ON",
     "placedRelativeTo": "chest", "isPushable": true, "isPullable": true, "isTurnable": true, "isPlayable": true,
     "push": ["Push."], "pull": ["Pull."], "play": ["Play."]},
    {"key": "rock", "name": "ROCK", "shortDescription": "a rock", "location": "garden", "hasPlacedThings": true,
     "isMovable": true, "weight": 50, "size": 50}
  ],
  "creatures": [
    {"key": "bill", "name": "BILL", "adjective": "OLD", "synonyms": ["BILL", "MAN"],
     "shortDescription": "Old Bill is here.", "location": "hall", "followsPlayer": true, "gender": "male",
     "description": ["Bill looks at you."]},
    {"key": "troll", "name": "TROLL", "shortDescription": "A troll blocks the way.", "location": "cellar",
     "isHostile": true, "killingNoun": "gun", "turnsTolerated": 2, "attacksTolerated": 1, "points": 5},
    {"key": "cat", "name": "CAT", "shortDescription": "A cat.", "location": "garden", "gender": "female"},
    {"key": "wolf", "name": "WOLF", "adjective": "GREY", "shortDescription": "A grey wolf growls.",
     "location": "garden", "isHostile": true, "killingNoun": "book", "turnsTolerated": 1, "attacksTolerated": 2}
  ],
  "commands": [
    {"tokens": ["IsFirstTurn", ["PrintMessage", 1], ["TurnCounterOn", 2]]},
    {"tokens": [["CounterGT", 2, 3], ["TurnCounterOff", 2], ["PrintMessage", 2]]},
    {"verb": "GET", "noun": "LAMP", "tokens": [["ThingPresent", "lamp"], ["AddToVariable", 1, 5]]},
    {"verb": "WAIT", "tokens": [["AskQuestion", 1], "AnswerIsCorrect", ["PrintMessage", 5], ["PlusScore", 5],
                                 "DoneWithTurn"]},
    {"verb": "WAIT", "tokens": [["RandomMessage", 5, 6], "DoneWithTurn"]},
    {"verb": "YELL", "tokens": [["GetNumberInput", 1, 50], ["NumberEquals", 42], ["GoToRoom", "tower"],
                                 "DoneWithTurn"]},
    {"verb": "SCORE", "tokens": [["ToggleFlag", 0]]},
    {"verb": "PLAY", "noun": "BUTTON", "tokens": ["PromptForYes", ["SendToRoom", "rock", "hall"],
                                                   ["SwapLocations", "box", "chest"], "NOT", "OR",
                                                   ["SendToItem", "key", "coin"], "LookAround"]},
    {"verb": "DUMMY_VERB1", "noun": "ANY", "tokens": ["RedirectTo"],
     "redirect": {"verb": "EXAMINE", "noun": "NOUN", "object": "OBJECT"}},
    {"verb": "DUMMY_VERB2", "tokens": [["SendAllCarriedTo", "box"], ["RelocateAll", "hall", "cellar"],
                                        ["ChangePassage", 1, "garden"], ["ListContents", "box"], "StopCommands"]},
    {"set": "bill", "verb": "ANY", "tokens": [["PrintMessage", 3], "DoneWithTurn"]},
    {"set": "ANYBODY", "verb": "ATTACK", "tokens": [["PrintMessage", 4]]},
    {"set": "EVERYBODY", "verb": "ANY", "tokens": [["PrintMessage", 3], "NextCommand"]}
  ]
})";

// Parses the raw text on every call; in this file only FixtureFiles calls it, and that call runs
// once.
nlohmann::json FixtureGame() { return nlohmann::json::parse(kFixtureGame); }

// Declared ahead because MakeScratchDirectory registers it with atexit before its definition.
void RemoveScratchDirectory();

// mkdtemp overwrites the six X's in the array with a unique name and creates the directory, which
// is why the pattern must be a writable array and not a literal.
std::string MakeScratchDirectory() {
  char pattern[] = "/tmp/quelm-fuzz-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  // Every run needs this directory, so failing to make it stops the process at once.
  if (!made) {
    std::perror("quelm fuzz: cannot make a scratch directory");
    std::abort();
  }
  // Registered only once, since ScratchDirectory's one-time initialiser is the only caller.
  std::atexit(RemoveScratchDirectory);
  return made;
}

void RemoveScratchDirectory() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing while the process is exiting.
  std::filesystem::remove_all(ScratchDirectory(), ignored);
}

}  // namespace

// The function-local static compiles the fixture once, on first use, and later calls return the
// same vector.
const std::vector<gamefile::GameFile>& FixtureFiles() {
  static const std::vector<gamefile::GameFile> files = [] {
    gamefile::CompileResult compiled = gamefile::CompileGame(FixtureGame());
    // A fixture that does not compile makes every fuzz input meaningless, so the process aborts
    // instead of going on.
    if (!compiled.ok()) {
      std::fprintf(stderr, "quelm fuzz: the fixture game does not compile: %s\n", compiled.error.c_str());
      std::abort();
    }
    return compiled.files;
  }();
  return files;
}

// The first call also fills the new directory with every fixture file, so a caller never sees it
// empty.
const std::string& ScratchDirectory() {
  // Never freed: the clean-up at exit still needs it after the statics are gone.
  static const std::string* directory = [] {
    auto* made = new std::string(MakeScratchDirectory());
    for (const gamefile::GameFile& file : FixtureFiles()) {
      // Written in binary so the compiled bytes reach the disk unchanged.
      std::ofstream(*made + "/" + file.name, std::ios::binary) << file.bytes;
    }
    return made;
  }();
  return *directory;
}

// Truncates, so writing a name that already exists replaces its whole content.
void WriteScratchFile(const std::string& name, const std::string& bytes) {
  std::ofstream(ScratchDirectory() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

// Keeps the bytes as they are, NULs included, and ends the text with a newline when it lacks one,
// so the last line is always complete: "LOOK" becomes "LOOK\n" and empty input becomes "\n".
std::string TypedLines(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.empty() || text.back() != '\n') text += '\n';
  return text;
}

// The console is given input_ and output_, and game_ is given console_, printer_ and disk_.
// Members are built in declaration order, so all of these must be declared before game_.
FuzzGame::FuzzGame(const std::string& input)
    : input_(input),
      console_(input_, output_, /*inputIsTerminal=*/false),
      printer_(disk_),
      game_(console_, printer_, disk_) {
  // Every file the game opens resolves inside the scratch directory, under the fixture's base
  // name.
  game_.directory = GameDirectory(disk_, ScratchDirectory());
  game_.baseName = kBaseName;
  game_.datFileName = game_.baseName + ".DAT";
}

namespace {

// Save files written during a run would be found by the next one: every run starts from the
// fixture's files alone.
void RemoveFilesOfRun() {
  // The error_code overloads keep a missing directory or a failed removal from throwing.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchDirectory(), ignored)) {
    const std::string name = entry.path().filename().string();
    bool fixture = false;
    // A file is kept only when its name matches one of the fixture's files exactly; anything else,
    // such as a save made during the run, is removed.
    for (const gamefile::GameFile& file : FixtureFiles()) fixture = fixture || file.name == name;
    if (!fixture) std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace

// Cleans up first, so the next run finds only the fixture's files.
FuzzGame::~FuzzGame() {
  RemoveFilesOfRun();
  // For looking at a reproduced input: QUELM_FUZZ_SHOW=1 ./fuzz_typed_lines crash-...
  if (std::getenv("QUELM_FUZZ_SHOW")) std::fputs(output_.str().c_str(), stderr);
}

// Only GameEnd is caught; any other exception leaves the step and reaches the caller.
template <class Step>
void FuzzGame::Guarded(Step step) {
  try {
    step();
  } catch (const GameEnd&) {
  }
}

// Both Load and LoadFixture end here, so either way of loading leaves these three values the same
// before play.
void FuzzGame::SetStartState() {
  GameState& state = game_.world.state;
  state.newLifeStarted = true;
  state.lastDescribedRoom = 1000;
  game_.parser.repeatLine = " ";
}

bool FuzzGame::Load() {
  // Success means ReadGameFiles returned no value.
  const bool loaded = !ReadGameFiles(game_.directory, game_.baseName, game_.world, game_.descriptions).has_value();
  // The start state is set even when loading failed.
  SetStartState();
  return loaded;
}

// The first call builds a throwaway FuzzGame with empty input, loads it from the files and keeps a
// heap copy of its World that is never freed. Every later call copies that World instead of
// reading the files again. A fixture that cannot be loaded aborts the process.
void FuzzGame::LoadFixture() {
  static const World* const fixture = [] {
    FuzzGame first("");
    if (!first.Load()) {
      std::fputs("quelm fuzz: the fixture game does not load\n", stderr);
      std::abort();
    }
    return new World(first.world());
  }();
  game_.world = *fixture;
  // The same scratch-directory path is passed as both path arguments of Open.
  const std::string path = game_.directory.PathFor(game_.baseName + ".D$$");
  game_.descriptions.Open(disk_, path, path);
  SetStartState();
}

// Starts play without StartUp: the intro is printed only when introStart is at least 1, then the
// page is reset, two blank lines are printed and the room is described before the turn loop runs.
void FuzzGame::PlayFromStart() {
  Guarded([&] {
    if (game_.world.state.introStart >= 1) PrintText(game_, TextKind::Intro, 0);
    game_.out.page.Reset();
    game_.out.BlankLine();
    game_.out.BlankLine();
    DescribeRoom(game_);
    RunTurnLoop(game_);
  });
}

// Goes through the full StartUp with a command line that names the fixture's files in the scratch
// directory, then runs the turn loop.
void FuzzGame::StartUpAndPlay() {
  Guarded([&] {
    StartUp(game_, GameCommandLine{{ScratchDirectory() + "/" + kBaseName}});
    RunTurnLoop(game_);
  });
}

// Runs only the turn loop, on whatever state an earlier load or play left behind.
void FuzzGame::Play() {
  Guarded([&] { RunTurnLoop(game_); });
}

}  // namespace quelm::fuzz
