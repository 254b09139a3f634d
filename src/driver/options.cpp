/*
 * Separates the program's own options from the game's words: words are read as options while each
 * begins with "--", and the first word that does not starts the game's command line, which is
 * copied unchanged.
 */
#include "driver/options.h"

#include <charconv>

namespace quelm {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  std::size_t i = 0;
  for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
    const std::string& option = arguments[i];
    // An option that takes a value but comes last fails its branch and so sets wrong.
    const bool hasValue = i + 1 < arguments.size();
    if (option == "--plain") {
      options.plain = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--seed" && hasValue) {
      const std::string& text = arguments[++i];
      std::uint32_t seed = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      // The whole value must be digits that fit in 32 bits: "12x" stops at the x and "4294967296"
      // is out of range, so both set wrong and leave seed empty.
      if (error != std::errc() || end != text.data() + text.size()) options.wrong = true;
      else options.seed = seed;
    } else if (option == "--printer" && hasValue) {
      options.printerPath = arguments[++i];
    } else if (option == "--record" && hasValue) {
      options.recordPath = arguments[++i];
    } else if (option == "--replay" && hasValue) {
      options.replayPath = arguments[++i];
    } else {
      options.wrong = true;
    }
  }
  options.game.words.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
  return options;
}

}  // namespace quelm
