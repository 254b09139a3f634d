// The transcript and the order form, played: what the printer (a file) receives, and the
// whole-line commands PRINT ORDER FORM and COLORS.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::AfterStartUp;
using testing::PlayedGame;
using testing::Prompt;
using testing::ScoreReport;

// A one-room game holding a single noun, so every room display in these tests is the same two
// lines.
json Hall() {
  return json::parse(R"({"name": "HALL",
    "rooms": [{"key": "hall", "name": "Hall", "description": ["A plain hall."]}],
    "nouns": [{"name": "LAMP", "shortDescription": "a brass lamp", "location": "hall"}]})");
}

// The hall as the screen shows it: the description, then the noun's short description indented two
// spaces with a trailing space.
const std::string kHall = "A plain hall.\n  a brass lamp \n";

// Only what passes between SCRIPT and UNSCRIPT reaches the printer. The file begins with the
// prompt that follows SCRIPT and ends after the UNSCRIPT line's own echo, so neither the first
// SCRIPT nor the final WAIT is printed. Every newline is written as a carriage return and line
// feed.
TEST(Transcript, ThePrinterGetsEverythingWrittenWhileItIsOn) {
  PlayedGame game(Hall().dump());
  const std::string printer = game.dir().str() + "/out.prn";
  // The --printer option comes before the game path. The four typed lines are counted as four
  // turns in the final report.
  auto run = testing::RunQuelm({"--printer", printer, game.GamePath()}, "script\nlook\nunscript\nwait\n");
  EXPECT_EQ(AfterStartUp(run.out), "\n\n" + kHall + Prompt("SCRIPT") + Prompt("LOOK") + "<< Hall >>\n" + kHall +
                                       Prompt("UNSCRIPT") + Prompt("WAIT") + "Time passes...\n\nWhat Now? \n" +
                                       ScoreReport(1, 1, 4, 0, 0));
  // Typed lines arrive as they were echoed: the Enter as a carriage return and a blank line.
  EXPECT_EQ(game.dir().Read("out.prn"),
            " \r\nWhat Now? LOOK\r \r\n \r\n<< Hall >>\r\nA plain hall.\r\n  a brass lamp \r\n"
            " \r\nWhat Now? UNSCRIPT\r \r\n \r\n");
}

// The printer path lies in a directory that does not exist, so it cannot be opened. SCRIPT still
// gives its answer and counts as the one turn played.
TEST(Transcript, APrinterThatCannotBeOpenedIsNotReady) {
  PlayedGame game(Hall().dump());
  auto run = testing::RunQuelm({"--printer", game.dir().str() + "/no/such/dir/out.prn", game.GamePath()}, "script\n");
  EXPECT_EQ(AfterStartUp(run.out), "\n\n" + kHall + Prompt("SCRIPT") + " *** Printer is not ready to Print ***\n" +
                                       "\nWhat Now? \n" + ScoreReport(1, 1, 1, 0, 0));
}

// A FIFO with no reader on its other end. The expected screen shows the game reporting the printer
// as not ready rather than waiting for a reader, and play then goes on to LOOK.
TEST(Transcript, APrinterThatIsAPipeNobodyReadsIsNotReady) {
  PlayedGame game(Hall().dump());
  const std::string pipe = game.dir().str() + "/printer-pipe";
  // The test can only mean something if the FIFO exists, so a failed mkfifo stops it here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  auto run = testing::RunQuelm({"--printer", pipe, game.GamePath()}, "script\nlook\n");
  EXPECT_EQ(AfterStartUp(run.out), "\n\n" + kHall + Prompt("SCRIPT") + " *** Printer is not ready to Print ***\n" +
                                       Prompt("LOOK") + kHall + "\nWhat Now? \n" + ScoreReport(1, 1, 2, 0, 0));
}

// An order form file that is present but empty still sends one line ending to the printer and one
// blank line to the screen.
TEST(OrderForm, AnEmptyFormPrintsOneEmptyLine) {
  PlayedGame game(Hall().dump());
  game.dir().Write("ORDERFRM.ZOV", "");
  const std::string printer = game.dir().str() + "/out.prn";
  auto run = testing::RunQuelm({"--printer", printer, game.GamePath()}, "print order form\n");
  // The final report shows zero turns and 10 points, so the command scores without taking a turn.
  // The room is shown again after the points message.
  EXPECT_EQ(AfterStartUp(run.out), "\n\n" + kHall + "\nWhat Now? PRINT ORDER FORM\n\n" +
                                       "\nYou just received 10 extra points for printing the order form.\n\n" +
                                       kHall + "\nWhat Now? \n" + ScoreReport(1, 1, 0, 10, 0));
  EXPECT_EQ(game.dir().Read("out.prn"), "\r\n");
}

// The form file is found under a lower-case name. Lines ending in CRLF and in LF are both split
// correctly. Printing stops after the line that contains END OF FILE, so the last line is never
// printed. Each of the two prints adds 10 points, for 20. Because SCRIPT was never typed, the
// printer receives only the form.
TEST(OrderForm, PrintedForTenPointsEachTimeAndTheTranscriptLeftAsItWas) {
  PlayedGame game(Hall().dump());
  game.dir().Write("orderfrm.zov", "ORDER FORM\r\nName: ____\nEND OF FILE here\nnot printed\n");
  const std::string printer = game.dir().str() + "/out.prn";
  auto run = testing::RunQuelm({"--printer", printer, game.GamePath()}, "print order form\nprint order form\n");
  // On screen the form's lines end in a plain newline, whichever ending they had in the file.
  const std::string form = "ORDER FORM\nName: ____\nEND OF FILE here\n";
  const std::string points = "\nYou just received 10 extra points for printing the order form.\n\n" + kHall;
  EXPECT_EQ(AfterStartUp(run.out), "\n\n" + kHall + "\nWhat Now? PRINT ORDER FORM\n" + form + points +
                                       "\nWhat Now? PRINT ORDER FORM\n" + form + points + "\nWhat Now? \n" +
                                       ScoreReport(1, 1, 0, 20, 0));
  // The printer receives each form line with CR LF, twice over, and nothing else between the two
  // copies.
  EXPECT_EQ(game.dir().Read("out.prn"),
            "ORDER FORM\r\nName: ____\r\nEND OF FILE here\r\nORDER FORM\r\nName: ____\r\nEND OF FILE here\r\n");
}

// With no form file, the game prints an explanation in its place, and the 10 points are awarded
// all the same.
TEST(OrderForm, AMissingFormStillGivesThePoints) {
  PlayedGame game(Hall().dump());
  EXPECT_EQ(game.PlayAfterStartUp("print order form\n"),
            "\n\n" + kHall + "\nWhat Now? PRINT ORDER FORM\n" +
                "THE ORDER FORM FILE (ORDERFRM.ZOV) IS NOT ON THE DISK.\n"
                "QUELM and its adventures are free: there is nothing to order,\n"
                "and the README that comes with QUELM tells where to find more.\n"
                "\nYou just received 10 extra points for printing the order form.\n\n" +
                kHall + "\nWhat Now? \n" + ScoreReport(1, 1, 0, 10, 0));
}

// Typed as a whole line, COLORS redraws the room and takes no turn. Inside a compound line, LOOK
// plays and counts as the only turn, while COLORS is not recognised as a word at all.
TEST(Colors, TheCommandRedrawsTheRoomAndPassesNoTurn) {
  PlayedGame game(Hall().dump());
  EXPECT_EQ(game.PlayAfterStartUp("colors white blue\nlook and colors\n"),
            "\n\n" + kHall + "\nWhat Now? COLORS WHITE BLUE\n\n" + kHall + Prompt("LOOK AND COLORS") + kHall +
                "\nI don't understand COLORS as either a verb or a noun.\n\nWhat Now? \n" +
                ScoreReport(1, 1, 1, 0, 0));
}

}  // namespace
}  // namespace quelm
