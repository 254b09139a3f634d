// The plain front end's output and input rules.

#include <gtest/gtest.h>

#include <sstream>

#include "console/frontend/plain_console.h"
#include "console/game_output.h"

namespace quelm {
namespace {

// It is never ready and prints nothing, so these tests judge only the screen stream.
class NoPrinter : public Printer {
 public:
  bool Ready() override { return false; }
  int Print(char) override { return 0; }
};

// Expected output traced: the first BlankLine at a line start gives an empty line, the lone CR
// adds nothing, and the bytes 80, DA, C4 and BF come out as the UTF-8 for Ç┌─┐.
TEST(PlainConsole, LineEndsBlankLinesAndCarriageReturns) {
  std::istringstream in;
  std::ostringstream screen;
  PlainConsole console(in, screen, false);
  NoPrinter printer;
  GameOutput out(console, printer);
  out.BlankLine();                  // at the start of a line: an empty line
  out.WriteLine("A plain hall.");
  out.Write("  a brass lamp");
  out.BlankLine();                  // after text: the blank stays
  out.Write("What Now? LOOK\r");    // a lone CR writes nothing
  out.BlankLine();
  out.Write("\x80\xDA\xC4\xBF");    // code page 437 as UTF-8
  out.LineEnd();
  EXPECT_EQ(screen.str(), "\nA plain hall.\n  a brass lamp \nWhat Now? LOOK\nÇ┌─┐\n");
}

// "\r\n" gives one Enter, the bytes of é are dropped, and \x01 is kept as a key.
TEST(PlainConsole, InputLinesBecomeKeysEndedByEnter) {
  std::istringstream in("ab\r\nc\xC3\xA9\x01\n");
  std::ostringstream screen;
  PlainConsole console(in, screen, false);
  std::string keys;
  while (auto key = console.ReadKey()) keys += key->character();
  EXPECT_EQ(keys, "ab\rc\x01\r") << "a trailing CR is dropped, non-ASCII ignored";
}

// Only the rest of the current line goes: after 'x', the next key is the 'n' of the next line.
TEST(PlainConsole, DiscardingDropsTheRestOfTheLineOnly) {
  std::istringstream in("xyz\nnext\n");
  std::ostringstream screen;
  PlainConsole console(in, screen, false);
  EXPECT_EQ(console.ReadKey(), 'x');
  console.DiscardRestOfLine();
  EXPECT_EQ(console.ReadKey(), 'n');
}

// The line is echoed once; a second read at the end of input gives nullopt.
TEST(PlainConsole, PauseInputEchoesTheLineWhenNotATerminal) {
  std::istringstream in("whatever\n");
  std::ostringstream screen;
  PlainConsole console(in, screen, false);
  EXPECT_EQ(console.ReadPauseLine(), "whatever");
  EXPECT_EQ(console.ReadPauseLine(), std::nullopt);
  EXPECT_EQ(screen.str(), "whatever\n");
}

// With terminal input, neither the typed keys nor the echoed line end appear; only BlankLine's
// newline does.
TEST(PlainConsole, ATerminalEchoesForItself) {
  std::istringstream in("look\n");
  std::ostringstream screen;
  PlainConsole console(in, screen, /*inputIsTerminal=*/true);
  NoPrinter printer;
  GameOutput out(console, printer);
  out.Write("What Now? ");
  while (auto key = console.ReadKey()) out.WriteEcho(std::string(1, key->character()));
  out.WriteEcho(" \r\n");
  out.BlankLine();
  EXPECT_EQ(screen.str(), "What Now? \n") << "only the blank line after the typed line shows";
}

}  // namespace
}  // namespace quelm
