#pragma once
// Author-written texts for tests: a description file whose record 0 is a filler and whose texts
// follow one after the other from record 1.

#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/temp_dir.h"

namespace quelm::testing {

// Texts added one by one, each giving back its reference, then written and opened for a game.
class DescriptionTexts {
 public:
  DescriptionTexts();

  // Adds a text of these lines and returns its reference.
  DescriptionRef Add(std::initializer_list<std::string> lines);
  // Writes the file into dir (a directory of its own when none is given) and opens it as the
  // game's description file.
  void OpenFor(Game& game, const TempDir* dir = nullptr);

 private:
  void Append(const std::string& line);

  TempDir ownDir_;
  std::string bytes_;
  int records_ = 0;
};

// The lines as one text from record 1, written into dir and opened.
void OpenDescriptions(Game& game, const TempDir& dir, const std::vector<std::string>& lines);

}  // namespace quelm::testing
