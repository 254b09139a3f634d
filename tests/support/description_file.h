#pragma once
// Author-written texts for tests: a description file whose record 0 is a filler and whose texts
// follow one after the other from record 1.

#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"

namespace quelm::testing {

// Texts added one by one, each giving back its reference, then written and opened for a game.
class DescriptionTexts {
 public:
  DescriptionTexts();

  // Adds a text of these lines and returns its reference.
  DescriptionRef Add(std::initializer_list<std::string> lines);
  // Writes the file as TEST.D$$ into the game's directory, through the game's file system, and
  // opens it as the game's description file.
  void OpenFor(Game& game);

 private:
  void Append(const std::string& line);

  std::string bytes_;
  int records_ = 0;
};

// The lines as one text each from record 1, written and opened.
void OpenDescriptions(Game& game, const std::vector<std::string>& lines);

}  // namespace quelm::testing
