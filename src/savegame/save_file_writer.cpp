/*
 * Builds a save file's text in memory: the game's identity, the size of the description file in
 * records, then each value that VisitSavedLines hands to a LineWriter, one value per line.
 */
#include "savegame/save_file_writer.h"

#include "console/game_output.h"
#include "savegame/save_file_layout.h"

namespace quelm {
namespace {

// Each value becomes one line ended by kLineEnd, and a flag is written as one of the two words it
// is given.
class LineWriter {
 public:
  void Number(long value) { Line(std::to_string(value)); }
  void Flag(bool value, const FlagWords& words) { Line(value ? words.trueWord : words.falseWord); }
  void Text(const Word& value) { Line(value.view()); }
  void Line(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string SaveFileText(const World& world, std::string_view identity, long descriptionRecords) {
  LineWriter writer;
  writer.Line(identity);
  writer.Number(descriptionRecords);
  VisitSavedLines(world, writer);
  return writer.Take();
}

}  // namespace quelm
