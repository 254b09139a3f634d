// Typed lines that are empty, too long, too wordy, full of control characters or only
// separators: each gets its answer and the game goes on unharmed.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::ScoreReport;

// Two linked rooms, a noun with an adjective, and a creature with a name the player can address
// with "bill,".
json HallAndYard() {
  return json::parse(R"({
    "name": "HALL",
    "rooms": [{"key": "hall", "name": "Hall", "description": ["A plain hall."], "exits": {"north": "yard"}},
              {"key": "yard", "name": "Yard", "description": ["A yard."], "exits": {"south": "hall"}}],
    "nouns": [{"name": "LAMP", "adjective": "BRASS", "shortDescription": "a brass lamp", "location": "hall"}],
    "creatures": [{"name": "BILL", "shortDescription": "Bill stands here.", "location": "hall", "gender": "male"}]
  })");
}


// An empty line and a line of only separators and conjunctions both get "Eh?". A long word is
// echoed in full, but the complaint quotes only its start. Thirteen words are reported as too many
// and still parsed from ONE onward. Escape bytes vanish from the echo, and each backspace is
// echoed as backspace, space, backspace. A blank line or a bare address gets the empty-verb
// complaint. Only LOOK counts as a turn.
TEST(HostileInput, OddLinesAreAnsweredAndChangeNothing) {
  PlayedGame game(HallAndYard().dump());
  const std::string hall = "A plain hall.\n  a brass lamp \n  Bill stands here.\n";
  const std::string longLine(200, 'x');
  EXPECT_EQ(game.PlayAfterStartUp("\n" + longLine +
                                  "\none two three four five six seven eight nine ten eleven twelve thirteen\n"
                                  "\x01\x02\x1b\x1b;\x7f\b\bx\n,,,;;; ,; and then and\n   \nbill,\nlook\n"),
            "\n\n" + hall + Prompt("") + "Eh?\n" +                                           //
                Prompt(std::string(200, 'X')) + "I don't understand XXXXXXXXXXXXXXXXXXXXXX as a verb.\n" +
                Prompt("ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN TWELVE THIRTEEN") +
                "Too many words in sentence\nI don't understand ONE as a verb.\n" +  //
                Prompt("\x01\x02;\x7f\b \b\b \bX") + "I don't understand X as a verb.\n" +  //
                Prompt(",,,;;; ,; AND THEN AND") + "Eh?\n" +                           //
                Prompt("   ") + "I don't understand  as a verb.\n" +                   //
                Prompt("BILL,") + "I don't understand  as a verb.\n" +                 //
                Prompt("LOOK") + hall + "\nWhat Now? \n" + ScoreReport(1, 2, 1, 0, 0));
}

// Lines of random characters, separators and game words: the game must answer every one and end
// with its report, whatever they hold.
TEST(HostileInput, RandomLinesNeverCrashOrHang) {
  // The fixed seed makes the 300 generated lines the same on every run.
  PlayedGame game(HallAndYard().dump());
  std::mt19937 random(2024);
  const std::vector<std::string> words = {"N",    "S",  "LOOK", "LAMP", "BILL", "AND",  "THEN", "G",   "AGAIN", "IT",
                                          "PUT",  "IN", "ON",   "THE",  ",",    ";",    "?",    "-",   "+",     "\x1b",
                                          "ALL",  "TO", "ASK",  "TELL", "UNLOCK", "\x1bH", "  ", "BRASS", "QUIT", "'"};
  std::string input;
  for (int line = 0; line < 300; ++line) {
    // Each line holds 0 to 15 tokens.
    const int length = static_cast<int>(random() % 16);
    for (int i = 0; i < length; ++i) {
      // About one token in four is a raw byte from 1 to 126, which can include a newline or
      // carriage return. The other tokens are game words, sometimes run together with no space
      // between them.
      if (random() % 4 == 0) input += static_cast<char>(1 + random() % 126);
      else input += words[random() % words.size()] + (random() % 3 ? " " : "");
    }
    input += "\n";
  }
  auto run = game.Play(input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // This line belongs to the final report, so finding it shows the game played through to its
  // normal end.
  EXPECT_NE(run.out.find("(This game was saved 0 times and restored 0 times.)\n"), std::string::npos);
}

}  // namespace
}  // namespace quelm
