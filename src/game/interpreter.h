#pragma once
// Lines that start with "/" at the main prompt or at the resurrection question belong to the
// interpreter, not the game: they take no turn and are never repeated by G or AGAIN. The driver
// provides the commands; the game only hands such lines over.

#include <string_view>

namespace quelm {

struct Game;

inline bool IsInterpreterLine(std::string_view line) { return !line.empty() && line.front() == '/'; }

class Interpreter {
 public:
  virtual ~Interpreter() = default;
  // Runs one interpreter line.
  virtual void Run(Game& game, std::string_view line) = 0;
};

}  // namespace quelm
