#pragma once
// Author-written texts for tests: a description file made in a temporary directory, whose
// record 0 is a filler and whose texts follow one after the other.

#include <initializer_list>
#include <string>

#include "driver/game.h"
#include "support/temp_dir.h"
#include "world/record_layout.h"

namespace quelm::testing {

class DescriptionTexts {
 public:
  DescriptionTexts() { Append("filler"); }

  // Adds a text of these lines and returns its reference.
  DescriptionRef Add(std::initializer_list<std::string> lines) {
    DescriptionRef ref{static_cast<std::int16_t>(records_), static_cast<std::int16_t>(lines.size())};
    for (const std::string& line : lines) Append(line);
    return ref;
  }

  // Writes the file and opens it as the game's description file.
  void OpenFor(Game& game) {
    dir_.Write("TEST.D$$", bytes_);
    game.descriptions.Open((dir_.path() / "TEST.D$$").string(), "TEST.D$$");
  }

 private:
  void Append(const std::string& line) {
    const auto record = EncodeDescriptionLine(Line(line));
    bytes_.append(record.begin(), record.end());
    ++records_;
  }

  TempDir dir_;
  std::string bytes_;
  int records_ = 0;
};

}  // namespace quelm::testing
