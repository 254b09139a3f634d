/*
 * Builds a description file in memory, one encoded record per line, with record 0 a filler that
 * the constructor adds. OpenFor writes the bytes as TEST.D$$ and opens them for the game.
 */
#include "support/description_file.h"

#include <gtest/gtest.h>

#include "world/record_layout.h"

namespace quelm::testing {

DescriptionTexts::DescriptionTexts() { Append("(filler)"); }

DescriptionRef DescriptionTexts::Add(std::initializer_list<std::string> lines) {
  // Taken before appending, so the reference names the text's first record and its line count; the
  // first one-line Add after the filler gives {1, 1}.
  DescriptionRef ref{static_cast<std::int16_t>(records_), static_cast<std::int16_t>(lines.size())};
  for (const std::string& line : lines) Append(line);
  return ref;
}

void DescriptionTexts::Append(const std::string& line) {
  const auto record = EncodeDescriptionLine(Line(line));
  bytes_.append(record.begin(), record.end());
  ++records_;
}

void DescriptionTexts::OpenFor(Game& game) {
  const std::string path = JoinPath(game.directory.path(), "TEST.D$$");
  ASSERT_EQ(game.files.WriteFileAtomically(path, bytes_), WriteOutcome::Written) << path;
  game.descriptions.Open(game.files, path, "TEST.D$$");
}

void OpenDescriptions(Game& game, const std::vector<std::string>& lines) {
  DescriptionTexts texts;
  for (const std::string& line : lines) texts.Add({line});
  texts.OpenFor(game);
}

}  // namespace quelm::testing
