#pragma once
// What /UNDO takes back: for each typed line, the game as it stood before it (the game's state,
// the parser's state, the random generator) and the records the line changed, as they were.
// Lines that played no turn are kept too, so that taking back a turn takes back what followed it.

#include <cstddef>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "game/parser_state.h"
#include "world/game_state.h"
#include "world/world.h"
#include "world/world_journal.h"

namespace quelm {

class UndoHistory {
 public:
  static constexpr std::size_t kTurnLinesKept = 100;

  // Watches the world's records from now on; the history starts empty.
  void Attach(World& world);

  // A line is about to be read: the game as it stands is what taking it back returns to.
  void BeginLine(const World& world, const ParserState& parser, const std::mt19937& random);
  // The line read so far, named in the message of its undo.
  void NameLine(const std::string& line);
  // The line is over; whether it played a turn.
  void EndLine(const World& world, bool playedTurn);
  // The line in progress leaves nothing to take back (an interpreter command).
  void ForgetLine(const World& world);

  // Takes back the last line that played a turn (the line in progress first, when there is one
  // and it has played one), with every line after it. Returns the line taken back, or nothing
  // when there is none (and then changes nothing).
  std::optional<std::string> Undo(World& world, ParserState& parser, std::mt19937& random);
  // Whether the line in progress has been taken back (an undo at a question inside it).
  bool LineTakenBack() const { return !pending_ && lineInProgress_; }
  // Forgets every line: after RESTORE there is nothing to go back to.
  void Clear(const World& world);

  // The memory the history takes, for measuring.
  std::size_t Bytes() const;
  std::size_t TurnLines() const { return turnLines_; }

 private:
  struct Step {
    GameState state;
    ParserState parser;
    std::mt19937 random;
    WorldChanges records;
    std::string line;
    bool playedTurn = false;
  };

  void Forget(std::deque<Step>::iterator end);
  void DropOldest();

  WorldJournal journal_;
  std::deque<Step> steps_;
  std::optional<Step> pending_;
  bool lineInProgress_ = false;
  std::size_t turnLines_ = 0;
};

}  // namespace quelm
