#include "driver/command_line.h"

#include "base/text.h"
#include "base/text_helpers.h"

namespace quelm {
namespace {

// A command-line word: at most 22 characters, trimmed, upper case.
std::string CommandWord(std::string_view word) { return Normalise(Word(word).view()); }

// Splits "dir/sub\NAME" into the directory as typed (without its last separator) and the name.
void SplitDirectory(std::string_view typed, GameSelection& selection) {
  const std::size_t cut = typed.find_last_of("/\\");
  if (cut == std::string_view::npos) {
    selection.name = CommandWord(typed);
    return;
  }
  selection.directory = std::string(typed.substr(0, cut));
  if (selection.directory.empty()) selection.directory = std::string(typed.substr(0, 1));  // the root
  selection.name = CommandWord(typed.substr(cut + 1));
}

}  // namespace

GameSelection ParseGameCommandLine(const std::vector<std::string>& words) {
  GameSelection selection;
  int count = static_cast<int>(words.size());
  if (count == 0) return selection;
  // Words 2 and 3 may be switches; each one found counts off the words.
  for (std::size_t i = 1; i <= 2 && i < words.size(); ++i) {
    const std::string word = CommandWord(words[i]);
    if (word == "L" || word == "/L") {
      selection.upperCaseEcho = false;
      --count;
    } else if (word == "B" || word == "/B") {
      --count;
    }
  }
  SplitDirectory(words[0], selection);
  const bool askedForHelp = selection.directory.empty() && (selection.name == "HELP" || selection.name == "?");
  selection.valid = count == 1 && !askedForHelp;
  return selection;
}

}  // namespace quelm
