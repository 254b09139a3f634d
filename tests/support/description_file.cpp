#include "support/description_file.h"

#include "world/record_layout.h"

namespace quelm::testing {

DescriptionTexts::DescriptionTexts() { Append("(filler)"); }

DescriptionRef DescriptionTexts::Add(std::initializer_list<std::string> lines) {
  DescriptionRef ref{static_cast<std::int16_t>(records_), static_cast<std::int16_t>(lines.size())};
  for (const std::string& line : lines) Append(line);
  return ref;
}

void DescriptionTexts::Append(const std::string& line) {
  const auto record = EncodeDescriptionLine(Line(line));
  bytes_.append(record.begin(), record.end());
  ++records_;
}

void DescriptionTexts::OpenFor(Game& game, const TempDir* dir) {
  const TempDir& into = dir ? *dir : ownDir_;
  into.Write("TEST.D$$", bytes_);
  game.descriptions.Open(game.files, (into.path() / "TEST.D$$").string(), "TEST.D$$");
}

void OpenDescriptions(Game& game, const TempDir& dir, const std::vector<std::string>& lines) {
  DescriptionTexts texts;
  for (const std::string& line : lines) texts.Add({line});
  texts.OpenFor(game, &dir);
}

}  // namespace quelm::testing
