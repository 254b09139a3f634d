#include "support/description_file.h"

#include "world/record_layout.h"

namespace quelm::testing {

void OpenDescriptions(Game& game, const TempDir& dir, const std::vector<std::string>& lines) {
  std::string bytes;
  auto append = [&](const std::string& text) {
    auto record = EncodeDescriptionLine(Line(text));
    bytes.append(record.begin(), record.end());
  };
  append("(filler)");
  for (const auto& line : lines) append(line);
  dir.Write("TEST.D$$", bytes);
  game.descriptions.Open((dir.path() / "TEST.D$$").string(), "TEST.D$$");
}

}  // namespace quelm::testing
